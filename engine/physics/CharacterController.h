#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CollisionFlags.h"

namespace eng {

namespace detail {
struct MoverState;
}

// A capsule that moves only when told to, by move(): it slides along what it meets,
// climbs steps up to stepOffset and slopes up to slopeLimit, and never passes through
// colliders. Bodies bump into it as into a kinematic body; it doesn't push them.
// Gravity is the caller's job (add it to the displacement). height and radius are read
// when the mover is enabled; the rest at every move. Triggers and contact reports don't
// see the mover (it is not a collider); raycasts pass through it.
class CharacterController : public ComponentOf<CharacterController> {
public:
    float height = 2;  // full length, caps included
    float radius = 0.5f;
    Vec3 center;            // in the object's local space
    float slopeLimit = 45;  // degrees; steeper ground counts as wall
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;         // gap kept to surfaces
    float minMoveDistance = 0.001f;  // shorter moves are skipped

    CharacterController() = default;
    CharacterController(const CharacterController& o);
    ~CharacterController() override;

    // Moves the object by `displacement` (world space) at once, as far as it can go.
    CollisionFlags move(Vec3 displacement);
    // Whether the capsule stood on ground at the end of its last move.
    bool isGrounded() const { return grounded_; }
    // The velocity of the last move: how far it really went over the frame time.
    Vec3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    void reflect(Reflector& r) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- physics side ----
    detail::MoverState* state() const { return state_; }
    void setState(detail::MoverState* s) { state_ = s; }

private:
    detail::MoverState* state_ = nullptr;  // owned by the physics world
    bool grounded_ = false;
    Vec3 velocity_;
    CollisionFlags flags_ = kCollisionNone;
};

}  // namespace eng
