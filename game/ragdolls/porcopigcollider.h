#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The pig's squeal: a collider of an object tagged "Enemy" entering this object's trigger
// volume plays `woodsound` once on `audioSource` at a random pitch in
// [lowPitchRange, highPitchRange].
class porcopigcollider : public eng::ComponentOf<porcopigcollider> {
public:
    eng::Handle<eng::AudioSource> audioSource;
    eng::AudioClipPtr woodsound;
    float lowPitchRange = 0.8f;
    float highPitchRange = 1.2f;

    void reflect(eng::Reflector& r) override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
