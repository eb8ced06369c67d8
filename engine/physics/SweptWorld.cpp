// The motion of each step: speeds cut to their caps, fast bodies swept against static
// surfaces, and stretched joints projected back.
#include "engine/physics/SweptWorld.h"

#include "engine/physics/WorldImpl.h"

namespace eng::detail {

void SweptWorld::limitSpeeds(btRigidBody& b) const {
    // After the solver, before the motion: the spin a blast or a joint gave the body is
    // cut to its cap, and a speed beyond any the game uses to the engine's limit.
    const btScalar cap = spinCap(b);
    const btVector3& w = b.getAngularVelocity();
    if (cap >= 0 && w.length2() > cap * cap) b.setAngularVelocity(w * (cap / w.length()));
    const btVector3& v = b.getLinearVelocity();
    if (v.length2() > kMaxSpeed * kMaxSpeed) b.setLinearVelocity(v * (kMaxSpeed / v.length()));
}

void SweptWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        limitSpeeds(body);
        btTransform predicted;
        body.predictIntegratedTransform(timeStep, predicted);
        const btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
        const btScalar threshold2 = body.getCcdSquareMotionThreshold();
        if (threshold2 != 0 && threshold2 < motion2) {
            // The body's own shape along its whole motion, turning included: a sphere at
            // its centre let the ends of a long limb through a ceiling as it flew end
            // first or spun. A body of several colliders sweeps a sphere a little
            // thinner than itself, turned as it starts the step.
            btSphereShape sphere(body.getCcdSweptSphereRadius());
            const bool own = body.getCollisionShape()->isConvex();
            const btConvexShape* swept = own ? static_cast<const btConvexShape*>(body.getCollisionShape())
                                             : static_cast<btConvexShape*>(&sphere);
            StaticSweep sweep(&body, body.getWorldTransform().getOrigin(), predicted.getOrigin(), *getDispatcher(),
                              *getBroadphase()->getOverlappingPairCache());
            sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
            sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
            sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
            btTransform to = predicted;
            if (!own) to.setBasis(body.getWorldTransform().getBasis());
            convexSweepTest(swept, body.getWorldTransform(), to, sweep);
            if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
                body.setHitFraction(sweep.m_closestHitFraction);
                body.predictIntegratedTransform(timeStep * body.getHitFraction(), predicted);
                body.setHitFraction(0);
            }
        }
        body.proceedToTransform(predicted);
    }
}

namespace {

// How far along `shift` the body's shape goes before it would enter a static surface
// (a wall, the floor): 0 to 1.
btScalar freeFraction(btCollisionWorld& world, btRigidBody& body, const btVector3& shift) {
    const btCollisionShape* shape = body.getCollisionShape();
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    if (!shape->isConvex() && body.getCcdSweptSphereRadius() <= 0) return 1;
    const btConvexShape* swept =
        shape->isConvex() ? static_cast<const btConvexShape*>(shape) : static_cast<btConvexShape*>(&sphere);
    const btTransform from = body.getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + shift);
    StaticSweep sweep(&body, from.getOrigin(), to.getOrigin(), *world.getDispatcher(),
                      *world.getBroadphase()->getOverlappingPairCache());
    sweep.skipTouching = false;
    // Along or slightly into a surface it rests on is no crossing.
    sweep.allowedPenetration = 0.04f;
    sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    world.convexSweepTest(swept, from, to, sweep);
    return sweep.hasHit() ? sweep.m_closestHitFraction : 1;
}

}  // namespace

void projectJoints(btCollisionWorld& world, const std::vector<JointLink>& links, btScalar beyond) {
    // The solver lets a joint stretch when a blast flings one side much faster than the
    // other can follow; left alone the limbs drift metres apart. A limb whose anchor is
    // further than `beyond` from its parent's is moved back onto it, and the two
    // share one velocity at the anchor. Joints were added parents first, so one pass
    // mostly suffices; a limb moved back may have pulled its own children's anchors
    // away, which the next pass mends.
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (const JointLink& j : links) {
            btRigidBody& ra = *j.a;
            if (ra.isStaticOrKinematicObject()) continue;
            btRigidBody* rb = j.b;
            btVector3 pa = ra.getWorldTransform() * j.anchorA;
            btVector3 pb = rb ? rb->getWorldTransform() * j.anchorB : j.anchorB;
            const btVector3 gap = pb - pa;
            if (!(gap.length2() > beyond * beyond)) continue;
            // Never into a wall or the floor: the limb goes back only as far as it can,
            // and its parent comes the rest of the way toward it, as far as it can.
            const btScalar fraction = freeFraction(world, ra, gap);
            btTransform tr = ra.getWorldTransform();
            tr.setOrigin(tr.getOrigin() + gap * fraction);
            ra.setWorldTransform(tr);
            ra.setInterpolationWorldTransform(tr);
            if (fraction < 1 && rb && !rb->isStaticOrKinematicObject()) {
                const btVector3 rest = -gap * (1 - fraction);
                btTransform tb = rb->getWorldTransform();
                tb.setOrigin(tb.getOrigin() + rest * freeFraction(world, *rb, rest));
                rb->setWorldTransform(tb);
                rb->setInterpolationWorldTransform(tb);
                pb = rb->getWorldTransform() * j.anchorB;
            }
            btVector3 va = ra.getVelocityInLocalPoint(pb - tr.getOrigin());
            btVector3 vb = rb ? rb->getVelocityInLocalPoint(pb - rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
            // The two anchors are given one velocity, momentum kept: the heavier side
            // changes less.
            const btVector3 dv = vb - va;
            if (rb && !rb->isStaticOrKinematicObject() && rb->getInvMass() > 0) {
                const btScalar wa = ra.getInvMass(), wb = rb->getInvMass();
                ra.setLinearVelocity(ra.getLinearVelocity() + dv * (wa / (wa + wb)));
                rb->setLinearVelocity(rb->getLinearVelocity() - dv * (wb / (wa + wb)));
                rb->activate(true);
            } else {
                ra.setLinearVelocity(ra.getLinearVelocity() + dv);
            }
            ra.activate(true);
            moved = true;
        }
        if (!moved) break;
    }
}

}  // namespace eng::detail
