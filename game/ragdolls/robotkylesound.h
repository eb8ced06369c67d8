#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A robot's voice on every contact: each contact point plays `robotsound` once on the
// audio source of this object (found when it starts), however slow the contact.
class robotkylesound : public eng::ComponentOf<robotkylesound> {
public:
    eng::Handle<eng::AudioSource> audioSource;
    eng::AudioClipPtr robotsound;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
