#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Makes a rig weightless and bouncy when the scene starts: every body of its object and
// descendants loses gravity and gets continuous collision; box limbs rebound at full
// speed (bounciness 1), capsule limbs at 0.97, both grip hard (friction 5), bounce
// combined by maximum and friction by minimum. Spheres and meshes stay as they are.
class desligarrigidbodies : public eng::ComponentOf<desligarrigidbodies> {
public:
    std::vector<eng::Handle<eng::Rigidbody>> rigies;
    std::vector<eng::Handle<eng::BoxCollider>> boxcolliders;
    std::vector<eng::Handle<eng::CapsuleCollider>> capsules;

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
