#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"

namespace eng {

namespace detail {
struct BodyState;
class WorldImpl;
}  // namespace detail

// A body moved by the physics world. Its colliders are those on its object and on
// children without a body of their own; without any collider it still falls but touches
// nothing.
//
// Fields are configuration; writing them at run time (game code, the console) takes
// effect at the next physics step: the world re-reads them before every step of an
// awake body (a sleeping body picks them up when it wakes; isKinematic is read even
// while it sleeps). setKinematic switches at once.
//
// Poses: after each step the body's pose is written to its object's transform. A
// dynamic body whose transform was set by code between steps is teleported there; a
// kinematic body follows its transform, moved by the physics (it pushes what it meets,
// with the velocity of its motion), or goes where movePosition/moveRotation send it.
// A kinematic body under a moving parent (a dynamic limb, an animated bone) therefore
// moves with that parent; a dynamic body keeps its own pose in the world.
//
// Velocities and forces given to a sleeping body wake it; nothing is lost to sleep.
// Non-finite inputs (NaN, infinity) are ignored and logged.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    // Kilograms, from 1e-4 to 1e5: values outside are clamped, zero, negative and
    // non-finite ones refused (the last good value is kept), each with a log line.
    float mass = 1;
    float drag = 0;  // linear damping per second: 0 none, 10 stops a body quickly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // The fastest the body may spin, radians per second, applied every step. 100 (about
    // sixteen turns a second, the default of common rigid-body engines today) lets a limb
    // swing round its joint as fast as a thrown body drags it, while the blasts' tumbling
    // pushes, which spin light limbs at thousands, are cut to something joints can
    // follow. Lower caps make limbs lag their joints: at 50 a limb of a creature thrown at
    // 39 m/s could not swing after it; at the old game-engine default of 7 a flung limb
    // turns in slow motion.
    static constexpr float kDefaultMaxAngularVelocity = 100;
    float maxAngularVelocity = kDefaultMaxAngularVelocity;

    Rigidbody() = default;
    // Copies the settings, the velocities and any pending force; never the physics objects.
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    Vec3 velocity() const;
    // Speeds above 1000 units/s are cut to it (logged once per body).
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world space
    void setAngularVelocity(Vec3 w);
    float speed() const { return velocity().length(); }

    // A Force or Acceleration acts over the next physics step (from fixedUpdate: this
    // step), then is gone. Impulse and VelocityChange change the velocity at once.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Torque in the body's local axes.
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly with the distance to the body's
    // centre of mass, zero at `radius` and beyond (radius <= 0: no fall-off).
    // upwardsModifier lowers the apparent centre of the blast by that much, lifting bodies.
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void setKinematic(bool kinematic);
    // Kinematic: the body travels there during the next step (pushing what it meets).
    // Dynamic: the body is placed there at the next step.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    // Centre of mass in the object's local space. By default the volume-weighted centre
    // of the colliders; setCenterOfMass overrides it until resetCenterOfMass.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    // World pose of the body's object as the physics sees it.
    Vec3 position() const;
    Quat rotation() const;

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void reflect(Reflector& r) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- physics side ----
    detail::BodyState* state() const { return state_; }
    void setState(detail::BodyState* s) { state_ = s; }

private:
    friend class detail::WorldImpl;
    bool finiteOrLog(Vec3 v, const char* what) const;

    detail::BodyState* state_ = nullptr;  // owned by the physics world
    // Values kept while the body is outside a world (not yet enabled, or a copy).
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 centerOfMass_;
    bool customCenterOfMass_ = false;
    bool speedLogged_ = false;
};

}  // namespace eng
