#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A grenade thrown from a control without aiming: granadainstantiate creates a copy of
// `granadaprojectile` at the camera, turned as `instantiateposition`, and pushes it along
// the camera's forward axis with a force of 30000 for one physics step (so its speed
// depends on the template's mass). The copy's own fuse bursts it; nothing removes it here.
class granada : public eng::ComponentOf<granada> {
public:
    static constexpr float kThrowForce = 30000;

    eng::Handle<eng::GameObject> granadaprojectile;
    eng::Handle<eng::Rigidbody> granadaRB;  // of the grenade thrown last
    eng::Handle<eng::GameObject> maincamera;
    eng::Handle<eng::GameObject> instantiateposition;

    void reflect(eng::Reflector& r) override;

    void granadainstantiate();
};

}  // namespace game
