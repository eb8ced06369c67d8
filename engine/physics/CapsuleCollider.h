#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along one local axis. `height` is the full length, caps included (a height
// below 2 * radius gives a sphere).
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0, 1, 2: along x, y, z

    Kind kind() const override { return Kind::Capsule; }
    void reflect(Reflector& r) override;
};

}  // namespace eng
