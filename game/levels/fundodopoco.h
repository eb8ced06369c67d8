#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

// A pit: a collider tagged "Enemy" that falls into its trigger volume is worth 1000 on
// the damage sum, sounds, splashes and shows the pit caption for 3.1 s. The collider's
// object and all its ancestors are retagged `kSwallowedTag`, so that a second contact of
// the same chain adds nothing and nothing else takes them for the player or an enemy,
// and are removed 2 s later.
class fundodopoco : public eng::ComponentOf<fundodopoco> {
public:
    static constexpr float kBonus = 1000;
    static constexpr float kCaptionTime = 3.1f;
    static constexpr float kRemoveDelay = 2;
    // A tag no component reacts to.
    static constexpr const char* kSwallowedTag = "swallowed";

    eng::Handle<eng::AudioSource> pitfallaudio;
    eng::Handle<eng::ParticleSystem> particlepitfall;
    std::vector<eng::Handle<eng::GameObject>> enemychain;  // the last swallowed chain, collider first
    eng::Handle<somadasmagnitudes> somadasmagnitudesvarr;
    eng::Handle<eng::GameObject> pocotext;

    void reflect(eng::Reflector& r) override;
    void onTriggerEnter(eng::Collider& other) override;
    eng::Routine disableaudiosource();
};

}  // namespace game
