#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A projectile that shoves what it hits: a contact with an object tagged "Enemy" adds to
// that object's rigid body, in the body's own axes, a force equal to the object's world
// position, then plays `collisionsound` once on `source` at a random pitch and volume.
class projectileparticlescollision : public eng::ComponentOf<projectileparticlescollision> {
public:
    eng::Handle<eng::AudioSource> source;
    float volLowRange = 0.9f;
    float volHighRange = 1;
    eng::AudioClipPtr collisionsound;
    float lowPitchRange = 0.8f;
    float highPitchRange = 1.2f;
    eng::Handle<eng::Rigidbody> projectileRB;

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
