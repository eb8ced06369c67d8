#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace eng {

// An axis-aligned box in the object's local space.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec3 center;
    Vec3 size = Vec3::one();

    Kind kind() const override { return Kind::Box; }
    void reflect(Reflector& r) override;
};

}  // namespace eng
