#pragma once

#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray. The pointers stay valid until the end of the current frame's
// removals (destroying an object is deferred); keep a Handle to hold on longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null for a static collider
    Vec3 point;                      // world space
    Vec3 normal;                     // surface normal at the point, facing the ray's origin
    float distance = 0;              // from the ray's origin to the point

    Transform* transform() const;  // of the body's object if any, else of the collider's
};

}  // namespace eng
