#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A big crate's thud: every contact point of a contact faster than 5 (relative speed)
// restarts the clip of the audio source on this object (found when it starts).
class BIGcratessounds : public eng::ComponentOf<BIGcratessounds> {
public:
    static constexpr float kThreshold = 5;

    eng::Handle<eng::AudioSource> audioSource;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
