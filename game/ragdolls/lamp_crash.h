#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A lamp that crashes when hit: on every contact, with v its relative speed, the source
// takes a random pitch in [lowPitchRange, highPitchRange]; below `magnitute` the soft crash
// plays at volume v x `velToVol`, above it the hard crash at the same volume and the
// light on this object goes out; at exactly `magnitute` nothing plays. The audio source is
// that of this object, found when the component is created.
class lamp_crash : public eng::ComponentOf<lamp_crash> {
public:
    eng::AudioClipPtr crashSoft;
    eng::AudioClipPtr crashHard;
    eng::Handle<eng::AudioSource> source;
    float lowPitchRange = 0.85f;
    float highPitchRange = 1.2f;
    float velToVol = 0.2f;
    float magnitute = 10;

    void reflect(eng::Reflector& r) override;
    void awake() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
