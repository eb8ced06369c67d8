#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace eng {

// A sphere in the object's local space; the largest axis of the object's scale scales it.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    Vec3 center;
    float radius = 0.5f;

    Kind kind() const override { return Kind::Sphere; }
    void reflect(Reflector& r) override;
};

}  // namespace eng
