#pragma once

// Internal to engine/physics: the motion of a step as the game wants it, on top of
// Bullet's world. Fast bodies are swept against static surfaces only, spins and speeds
// are cut to their caps, and stretched joints are projected back after the step. The
// benchmark's plain-Bullet world uses the same pieces so that both compute the same.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace eng::detail {

// The sweep that stops a fast body at the first static or kinematic surface it would
// cross in a step. Moving bodies are left to the predictive contacts the solver has
// already met: a sweep against where another moving body was at the start of the step
// stopped the swept one short of it, where it trailed it at a small gap, never touching.
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(btCollisionObject* me, const btVector3& from, const btVector3& to, btDispatcher& dispatcher)
        : ClosestConvexResultCallback(from, to), me(me), dispatcher(dispatcher) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == me || !other->isStaticOrKinematicObject() || !other->hasContactResponse()) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        // A surface already touched is swept against too: a limb flung along the floor
        // that touched the wall it was thrown at went on into it, 27 cm deep. Sliding
        // along a touched surface is no crossing (addSingleResult).
        return dispatcher.needsCollision(me, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Moving away from the surface, or into it by less than the allowed depth.
        if (r.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    btCollisionObject* me;
    btDispatcher& dispatcher;
    btScalar allowedPenetration = 0;
};

class SweptWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;
    // The fastest a body may spin, radians per second.
    virtual btScalar spinCap(const btRigidBody&) const { return Rigidbody::kDefaultMaxAngularVelocity; }

private:
    void limitSpeeds(btRigidBody& b) const;
    // The fraction of its step's motion a body goes before crossing a static surface.
    btScalar freeMotion(btRigidBody& body, const btTransform& predicted);
    std::vector<btScalar> fractions_, islandFractions_;  // per body, per island
};

// A character joint as the projection sees it: anchors in the two centre-of-mass frames
// (b's in world space when b is null).
struct JointLink {
    btRigidBody* a;
    btRigidBody* b;
    btVector3 anchorA, anchorB;
};

// The most parts a step is cut into, and how far a jointed body may turn in one part.
// A step is cut only while a joint is being pulled apart or a limb swings hard (a blast
// and the tumble after it): limbs flopping as a body falls or settles are left to the
// projection, and cut steps left a creature lying on the grass rocking for seconds.
inline constexpr int kMaxStepParts = 16;
inline constexpr btScalar kMaxTurnPerPart = 0.15f;  // radians
inline constexpr btScalar kPartingToCut = 2;        // metres per second between a joint's sides
inline constexpr btScalar kSwingToCut = 0.5f;       // radians in one step

// Into how many equal parts a step of `dt` is cut so that no awake jointed body turns
// further than kMaxTurnPerPart in one part, counting the turn a joint will give a limb
// whose side of it moves away from the other (a blast).
int stepPartsFor(const std::vector<JointLink>& links, btScalar dt);

// Steps a world by `dt` in the parts stepPartsFor asks for. A velocity-level solver keeps
// the anchors' speeds together but not their paths: a limb turning a radian in a step
// swings its anchor off the straight line the solver assumed, and a blast's limbs came
// apart by half a metre in one step even in free space. Cut into parts the drift falls
// with the square of the part. Forces given before the step act through every part,
// kinematic bodies move evenly from where they were to where they were put, stretched
// joints are projected after each part, and `afterPart` runs after each.
class PartedStep {
public:
    int step(btDiscreteDynamicsWorld& world, const std::vector<JointLink>& links, btScalar dt, btScalar projectBeyond,
             const std::function<void()>& afterPart = {});

private:
    struct Held {
        btRigidBody* body;
        btVector3 force{0, 0, 0}, torque{0, 0, 0};
        btTransform from = btTransform::getIdentity(), to = btTransform::getIdentity();
    };
    std::vector<Held> held_;
    struct Cone {
        btConeTwistConstraint* constraint;
        btScalar bias;  // its limits' share of error mended per step
    };
    std::vector<Cone> cones_;
};

// Moves the first body of each link whose anchors are further apart than `beyond` back
// onto the joint, as far as it goes without entering a static surface of `world`, the
// two sharing one velocity at the anchor.
void projectJoints(btCollisionWorld& world, const std::vector<JointLink>& links, btScalar beyond);

}  // namespace eng::detail
