#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Green blood of a blocky creature: a contact from a body moving at `mag` or faster (that
// body's own speed as the world reports it after the step, not the relative one) creates
// `green_blood_template` at the first contact point, unrotated, and removes it 1 s later.
// Bodies tagged "Robot" never do.
class collision_minecraft : public eng::ComponentOf<collision_minecraft> {
public:
    float mag = 8;
    eng::Handle<eng::GameObject> green_blood_template;

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
