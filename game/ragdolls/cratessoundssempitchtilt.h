#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A wooden prop's hit sound at its source's own pitch: every contact point of a contact
// faster than `mag` (relative speed) plays `woodsound` once on the audio source of this
// object (found when it starts). The pitch fields are kept for the scenes but not used.
class cratessoundssempitchtilt : public eng::ComponentOf<cratessoundssempitchtilt> {
public:
    float mag = 8;
    eng::Handle<eng::AudioSource> audioSource;
    eng::AudioClipPtr woodsound;
    float lowPitchRange = 0.65f;
    float highPitchRange = 1.6f;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
