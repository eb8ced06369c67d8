#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A metal prop's clang: every contact point of a contact faster than `mag` (relative
// speed) plays `metalsound` once on the audio source of this object (found when it
// starts), each at its own random pitch in [lowPitchRange, highPitchRange].
class metalhit : public eng::ComponentOf<metalhit> {
public:
    float mag = 8;
    eng::AudioClipPtr metalsound;
    eng::Handle<eng::AudioSource> audioSource;
    float lowPitchRange = 0.65f;
    float highPitchRange = 1.6f;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

// `metalhit` at the source's own pitch: the pitch fields are kept but not used.
class metalhitsemtilt : public eng::ComponentOf<metalhitsemtilt> {
public:
    float mag = 8;
    eng::AudioClipPtr metalsound;
    eng::Handle<eng::AudioSource> audioSource;
    float lowPitchRange = 0.65f;
    float highPitchRange = 1.6f;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
