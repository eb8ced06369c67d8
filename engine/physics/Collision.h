#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;

// One point of a contact, as seen from the side that receives the report.
struct ContactPoint {
    Vec3 point;   // world space, between the two surfaces
    Vec3 normal;  // unit, pointing from the other collider toward this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0;  // distance between the surfaces; negative when overlapping
};

// A contact that began during the last physics step, reported to the receiving side
// through Component::onCollisionEnter. Every field describes the OTHER side.
// Lives only for the duration of the callback: copy what you need.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, or null for a static collider
    GameObject* gameObject = nullptr;  // the other body's object, or the collider's without one
    // Velocity of the other body minus this one's (a static side counts as at rest),
    // taken before the solver resolved the contact: its length is the impact speed.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;  // at least one
};

}  // namespace eng
