#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// On the stone template: a stone that strikes a robot leaves a blood mark stuck to it.
// On contact with an object tagged "Robot" (the other body's object, or the collider's
// where it has none) a copy of `blood_template` is placed at the first contact point,
// unrotated, and parented to that object keeping its world pose. Other contacts: nothing.
class STONE_COLLISION : public eng::ComponentOf<STONE_COLLISION> {
public:
    eng::Handle<eng::GameObject> blood_template;

    void reflect(eng::Reflector& r) override { r.field("blood_template", blood_template); }

    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
