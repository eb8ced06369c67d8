// The motion of each step: speeds cut to their caps, fast bodies swept against static
// surfaces, stretched joints projected back, and steps cut into parts while jointed
// bodies move fast.
#include "engine/physics/SweptWorld.h"

#include <algorithm>
#include <cmath>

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

btScalar SweptWorld::freeMotion(btRigidBody& body, const btTransform& predicted) {
    const btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    const btScalar threshold2 = body.getCcdSquareMotionThreshold();
    if (threshold2 == 0 || !(threshold2 < motion2)) return 1;
    // The body's own shape along its whole motion, turning included: a sphere at
    // its centre let the ends of a long limb through a ceiling as it flew end
    // first or spun. A body of several colliders sweeps a sphere a little
    // thinner than itself, turned as it starts the step.
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    const bool own = body.getCollisionShape()->isConvex();
    const btConvexShape* swept =
        own ? static_cast<const btConvexShape*>(body.getCollisionShape()) : static_cast<btConvexShape*>(&sphere);
    StaticSweep sweep(&body, body.getWorldTransform().getOrigin(), predicted.getOrigin(), *getDispatcher());
    sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
    sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    btTransform to = predicted;
    if (!own) to.setBasis(body.getWorldTransform().getBasis());
    convexSweepTest(swept, body.getWorldTransform(), to, sweep);
    return sweep.hasHit() ? sweep.m_closestHitFraction : 1;
}

void SweptWorld::integrateTransforms(btScalar timeStep) {
    // First how far along its step each fast body goes before it would cross a static
    // surface; then the bodies of one island (linked by joints or touching) all go the
    // least of their islands' fractions. A limb stopped at a wall while the rest of its
    // ragdoll flew on for the whole step pulled the joints apart; stopped together they
    // keep their shape, and the solver meets the wall at the next step.
    const int count = m_nonStaticRigidBodies.size();
    fractions_.assign(static_cast<size_t>(count), 1);
    islandFractions_.clear();
    for (int i = 0; i < count; ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        limitSpeeds(body);
        btTransform predicted;
        body.predictIntegratedTransform(timeStep, predicted);
        const btScalar f = freeMotion(body, predicted);
        fractions_[static_cast<size_t>(i)] = f;
        if (f < 1 && body.getIslandTag() >= 0) {
            const auto tag = static_cast<size_t>(body.getIslandTag());
            if (islandFractions_.size() <= tag) islandFractions_.resize(tag + 1, 1);
            islandFractions_[tag] = std::min(islandFractions_[tag], f);
        }
    }
    for (int i = 0; i < count; ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        btScalar f = fractions_[static_cast<size_t>(i)];
        const int tag = body.getIslandTag();
        if (tag >= 0 && static_cast<size_t>(tag) < islandFractions_.size())
            f = std::min(f, islandFractions_[static_cast<size_t>(tag)]);
        btTransform predicted;
        body.predictIntegratedTransform(timeStep * f, predicted);
        if (f < 1) body.setHitFraction(0);
        body.proceedToTransform(predicted);
    }
}

namespace {

// How deep the body lies in a static or kinematic surface right now (0 when it does not).
btScalar deepestIn(btCollisionWorld& world, const btCollisionObject& body) {
    btScalar deepest = 0;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (m.getBody0() == &body) other = m.getBody1();
        if (m.getBody1() == &body) other = m.getBody0();
        if (!other || !other->isStaticOrKinematicObject()) continue;
        for (int k = 0; k < m.getNumContacts(); ++k) deepest = std::min(deepest, m.getContactPoint(k).getDistance());
    }
    return -deepest;
}

// How far the body's shape can be moved along `shift` without entering a static surface
// (a wall, the floor): what it meets stops the part of the move into it, and the rest
// slides along it, so a limb in a corner still goes the way it can.
btVector3 freeShift(btCollisionWorld& world, btRigidBody& body, const btVector3& shift) {
    const btCollisionShape* shape = body.getCollisionShape();
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    if (!shape->isConvex() && body.getCcdSweptSphereRadius() <= 0) return shift;
    const btConvexShape* swept =
        shape->isConvex() ? static_cast<const btConvexShape*>(shape) : static_cast<btConvexShape*>(&sphere);
    const btTransform start = body.getWorldTransform();
    const btScalar allowed = deepestIn(world, body) > btScalar(0.03f) ? btScalar(0) : btScalar(0.03f);
    btVector3 done(0, 0, 0), rest = shift;
    for (int surface = 0; surface < 3 && rest.length2() > btScalar(1e-8f); ++surface) {
        btTransform from = start, to = start;
        from.setOrigin(start.getOrigin() + done);
        to.setOrigin(from.getOrigin() + rest);
        StaticSweep sweep(&body, from.getOrigin(), to.getOrigin(), *world.getDispatcher());
        // Along or slightly into a surface it rests on is no crossing, unless it is
        // in deeper already: a limb projected a little into the floor step after step
        // sank through it.
        sweep.allowedPenetration = allowed;
        sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
        sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
        world.convexSweepTest(swept, from, to, sweep);
        if (!sweep.hasHit()) return done + rest;
        done += rest * sweep.m_closestHitFraction;
        rest *= 1 - sweep.m_closestHitFraction;
        const btVector3 n = sweep.m_hitNormalWorld;
        const btScalar into = rest.dot(n);
        if (into < 0) rest -= n * into;
    }
    return done;
}

// A body moved back onto its joint is woken if it slept, but an awake one keeps the time
// it has spent slow: a resting limb nudged back a centimetre each step would otherwise
// never let its ragdoll sleep. A nudge that leaves it fast shows at the next step's
// sleeping check anyway.
void wake(btRigidBody& body) {
    if (!body.isActive()) body.activate(true);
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
            btTransform tr = ra.getWorldTransform();
            tr.setOrigin(tr.getOrigin() + freeShift(world, ra, gap));
            ra.setWorldTransform(tr);
            ra.setInterpolationWorldTransform(tr);
            const btVector3 rest = (tr * j.anchorA) - pb;
            if (rest.length2() > btScalar(1e-8f) && rb && !rb->isStaticOrKinematicObject()) {
                btTransform tb = rb->getWorldTransform();
                tb.setOrigin(tb.getOrigin() + freeShift(world, *rb, rest));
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
                wake(*rb);
            } else {
                ra.setLinearVelocity(ra.getLinearVelocity() + dv);
            }
            wake(ra);
            moved = true;
        }
        if (!moved) break;
    }
}

int stepPartsFor(const std::vector<JointLink>& links, btScalar dt) {
    // How fast each side of a joint swings its anchor about its centre (a limb spinning
    // about its own length barely moves the anchor), and how fast the two sides part at
    // the anchor (a blast flinging them apart), which the joint closes by turning the
    // limb at that speed over the lever from its centre.
    auto swing = [](const btVector3& w, const btVector3& arm, btScalar lever) { return w.cross(arm).length() / lever; };
    btScalar fastest = 0;   // radians per second
    btScalar swinging = 0;  // radians per second
    btScalar parting = 0;   // metres per second
    for (const JointLink& j : links) {
        const btRigidBody& a = *j.a;
        if (!a.isActive()) continue;
        const btVector3 armA = a.getWorldTransform().getBasis() * j.anchorA;
        const btScalar leverA = std::max(armA.length(), btScalar(0.1f));
        btScalar rate = swing(a.getAngularVelocity(), armA, leverA);
        btVector3 va = a.getVelocityInLocalPoint(armA), vb(0, 0, 0);
        if (j.b) {
            const btVector3 armB = j.b->getWorldTransform().getBasis() * j.anchorB;
            vb = j.b->getVelocityInLocalPoint(armB);
            rate = std::max(rate, swing(j.b->getAngularVelocity(), armB, std::max(armB.length(), btScalar(0.1f))));
        }
        const btScalar apart = (vb - va).length();
        swinging = std::max(swinging, rate);
        parting = std::max(parting, apart);
        fastest = std::max(fastest, std::max(rate, apart / leverA));
    }
    if (!(parting > kPartingToCut) && !(swinging * dt > kSwingToCut)) return 1;
    const btScalar turn = fastest * dt;
    if (!(turn > kMaxTurnPerPart)) return 1;
    return std::min(kMaxStepParts, static_cast<int>(std::ceil(turn / kMaxTurnPerPart)));
}

int PartedStep::step(btDiscreteDynamicsWorld& world, const std::vector<JointLink>& links, btScalar dt,
                     btScalar projectBeyond, const std::function<void()>& afterPart) {
    const int parts = stepPartsFor(links, dt);
    held_.clear();
    if (parts > 1) {
        // Bullet clears the forces after each step it takes, and takes a kinematic body's
        // velocity from its move over one step: both are held for the whole step here.
        // Kinematic bodies of no mass count as static to Bullet: all objects are looked at.
        btCollisionObjectArray& objects = world.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btRigidBody* b = btRigidBody::upcast(objects[i]);
            if (!b) continue;
            if (b->isKinematicObject()) {
                if (!(b->getWorldTransform() == b->getInterpolationWorldTransform()))
                    held_.push_back({b, btVector3(0, 0, 0), btVector3(0, 0, 0), b->getInterpolationWorldTransform(),
                                     b->getWorldTransform()});
            } else if (!b->isStaticObject() && b->isActive() &&
                       !(b->getTotalForce().isZero() && b->getTotalTorque().isZero())) {
                held_.push_back({b, b->getTotalForce(), b->getTotalTorque(), btTransform::getIdentity(),
                                 btTransform::getIdentity()});
            }
        }
    }
    const btScalar part = dt / static_cast<btScalar>(parts);
    // A joint's limits mend their error by a fixed share in each step the solver takes,
    // at a speed of that share over the step: over n parts a limit pressed open (a
    // ragdoll lying tangled on the floor) was mended n times as fast, which flung the
    // limbs into the air and cut the next step into more parts still. Each part takes
    // 1/n of the share, so the whole step mends what it mended uncut. The joints' own
    // anchors keep their full share: a blast's gap is what the parts are for.
    cones_.clear();
    if (parts > 1)
        for (int i = 0; i < world.getNumConstraints(); ++i)
            if (auto* c = dynamic_cast<btConeTwistConstraint*>(world.getConstraint(i))) {
                cones_.push_back({c, c->getBiasFactor()});
                c->setLimit(c->getSwingSpan1(), c->getSwingSpan2(), c->getTwistSpan(), c->getLimitSoftness(),
                            c->getBiasFactor() / static_cast<btScalar>(parts), c->getRelaxationFactor());
            }
    for (int k = 0; k < parts; ++k) {
        for (const Held& h : held_) {
            if (h.body->isKinematicObject()) {
                const btScalar t = static_cast<btScalar>(k + 1) / static_cast<btScalar>(parts);
                btTransform at(h.from.getRotation().slerp(h.to.getRotation(), t),
                               h.from.getOrigin().lerp(h.to.getOrigin(), t));
                h.body->setWorldTransform(k + 1 == parts ? h.to : at);
            } else if (k > 0) {
                h.body->applyCentralForce(h.force);
                h.body->applyTorque(h.torque);
            }
        }
        world.stepSimulation(part, 0);
        if (projectBeyond > 0 && !links.empty()) projectJoints(world, links, projectBeyond);
        if (afterPart) afterPart();
    }
    for (const Cone& c : cones_)
        c.constraint->setLimit(c.constraint->getSwingSpan1(), c.constraint->getSwingSpan2(),
                               c.constraint->getTwistSpan(), c.constraint->getLimitSoftness(), c.bias,
                               c.constraint->getRelaxationFactor());
    return parts;
}

}  // namespace eng::detail
