// The motion of each step: speeds cut to their caps, fast bodies swept against static
// surfaces, and stretched joints projected back.
#include "engine/physics/SweptWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/WorldImpl.h"

namespace eng::detail {

namespace {

// Whether a loose body of several colliders is swept collider by collider: all of them
// convex, and few enough that a fast chair or pan costs a handful of sweeps.
bool sweepsEveryChild(const btCompoundShape& compound) {
    constexpr int kMostSwept = 8;
    if (compound.getNumChildShapes() < 2 || compound.getNumChildShapes() > kMostSwept) return false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!compound.getChildShape(i)->isConvex()) return false;
    return true;
}

}  // namespace

void SweptWorld::limitSpeeds(btRigidBody& b) const {
    // After the solver, before the motion: the spin a blast or a joint gave the body is
    // cut to its cap, and a speed beyond any the game uses to the engine's limit.
    const btScalar cap = spinCap(b);
    const btVector3& w = b.getAngularVelocity();
    if (cap >= 0 && w.length2() > cap * cap) b.setAngularVelocity(w * (cap / w.length()));
    const btVector3& v = b.getLinearVelocity();
    if (v.length2() > kMaxSpeed * kMaxSpeed) b.setLinearVelocity(v * (kMaxSpeed / v.length()));
}

btScalar SweptWorld::freeMotion(btRigidBody& body, const btTransform& predicted, btScalar parts, bool jointed,
                                const btCollisionObject* skip) {
    // In a step cut into parts, no contact is found between the parts: a body that would
    // go further than its threshold over the whole step is swept in every part, else it
    // went into a wall a little each part, deeper than a whole step takes it.
    const btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2() * parts * parts;
    const btScalar threshold2 = body.getCcdSquareMotionThreshold();
    if (threshold2 == 0 || !(threshold2 < motion2)) return 1;
    // The body's own shape along its whole motion, turning included: a sphere at
    // its centre let the ends of a long limb through a ceiling as it flew end
    // first or spun. A loose body of several colliders sweeps each of them, the closest
    // crossing counting: a sphere as thin as the body let the rim of a flat pan (its
    // handle a second box) flung at a wall 15 cm into it before its centre met the
    // wall. A limb held by a joint, and any other shape, sweeps a sphere a little
    // thinner than itself, turned as it starts the step: its ragdoll stops with it.
    const btTransform& from = body.getWorldTransform();
    StaticSweep sweep(&body, from.getOrigin(), predicted.getOrigin(), *getDispatcher());
    sweep.skip = skip;
    // The depth a step may go into a surface, shared among its parts.
    sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration / parts;
    sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    const btCollisionShape* shape = body.getCollisionShape();
    if (shape->isConvex()) {
        sweepStatic(*static_cast<const btConvexShape*>(shape), from, predicted, sweep);
    } else if (shape->isCompound() && !jointed && sweepsEveryChild(*static_cast<const btCompoundShape*>(shape))) {
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btTransform& local = compound.getChildTransform(i);
            sweepStatic(*static_cast<const btConvexShape*>(compound.getChildShape(i)), from * local, predicted * local,
                        sweep);
        }
    } else {
        btSphereShape sphere(body.getCcdSweptSphereRadius());
        btTransform to = predicted;
        to.setBasis(from.getBasis());
        sweepStatic(sphere, from, to, sweep);
    }
    if (!sweep.hasHit()) return 1;
    hitNormal_ = sweep.m_hitNormalWorld;
    hitPoint_ = sweep.m_hitPointWorld;
    hitObject_ = sweep.m_hitCollisionObject;
    return sweep.m_closestHitFraction;
}

void SweptWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    partnersGathered_ = jointedGathered_ = false;
}

void SweptWorld::gatherPartners() {
    const int count = getNumCollisionObjects();
    partnerStart_.assign(static_cast<size_t>(count) + 1, 0);
    btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
    auto each = [&pairs](auto&& note) {
        for (int i = 0; i < pairs.size(); ++i) {
            auto* x = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* y = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            if (y->isStaticOrKinematicObject() && !x->isStaticOrKinematicObject()) note(*x, y);
            if (x->isStaticOrKinematicObject() && !y->isStaticOrKinematicObject()) note(*y, x);
        }
    };
    each([&](const btCollisionObject& body, btCollisionObject*) {
        ++partnerStart_[static_cast<size_t>(body.getWorldArrayIndex()) + 1];
    });
    for (size_t i = 1; i < partnerStart_.size(); ++i) partnerStart_[i] += partnerStart_[i - 1];
    partners_.resize(static_cast<size_t>(partnerStart_.back()));
    std::vector<int> filled(partnerStart_.begin(), partnerStart_.end() - 1);
    each([&](const btCollisionObject& body, btCollisionObject* other) {
        partners_[static_cast<size_t>(filled[static_cast<size_t>(body.getWorldArrayIndex())]++)] = other;
    });
    partnersGathered_ = true;
}

void SweptWorld::sweepStatic(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                             StaticSweep& sweep) {
    // The shape's bounds as it turns, which the broadphase's own sweep grows its path by.
    const CandidateSweep::CastBox cast = CandidateSweep::castBox(shape, from, to);
    const btBroadphaseProxy* proxy = sweep.me->getBroadphaseHandle();
    const int at = sweep.me->getWorldArrayIndex();
    if (proxy && at >= 0 && at < getNumCollisionObjects()) {
        btVector3 lo, hi;
        CandidateSweep::pathBox(cast, from, to, lo, hi);
        const btVector3 &inMin = proxy->m_aabbMin, &inMax = proxy->m_aabbMax;
        if (inMin.x() <= lo.x() && inMin.y() <= lo.y() && inMin.z() <= lo.z() && hi.x() <= inMax.x() &&
            hi.y() <= inMax.y() && hi.z() <= inMax.z()) {
            if (!partnersGathered_) gatherPartners();
            for (int k = partnerStart_[static_cast<size_t>(at)]; k < partnerStart_[static_cast<size_t>(at) + 1]; ++k) {
                if (sweep.m_closestHitFraction == 0) break;
                btCollisionObject* other = partners_[static_cast<size_t>(k)];
                btBroadphaseProxy* handle = other->getBroadphaseHandle();
                if (!handle || !sweep.needsCollision(handle)) continue;
                if (!TestAabbAgainstAabb2(lo, hi, handle->m_aabbMin, handle->m_aabbMax)) continue;
                objectQuerySingle(&shape, from, to, other, other->getCollisionShape(), other->getWorldTransform(),
                                  sweep, 0);
            }
            return;
        }
    }
    sweepWorld(shape, from, to, cast, sweep);
}

namespace {

// The fraction of its motion below which a swept body counts as touching the surface at
// the start.
constexpr btScalar kAlreadyTouching = 0.01f;

}  // namespace

btScalar SweptWorld::depthAt(btRigidBody& body, const btTransform& pose, const btCollisionObject& surface) {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        btScalar deepest = 0;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            deepest = std::min(deepest, point.getDistance());
            return 0;
        }
    } result;
    const btTransform start = body.getWorldTransform();
    body.setWorldTransform(pose);
    contactPairTest(&body, const_cast<btCollisionObject*>(&surface), result);
    body.setWorldTransform(start);
    return -result.deepest;
}

template <class Body>
void SweptWorld::move(Body* const* bodies, int count, btScalar timeStep) {
    // First how far along its step each fast body goes before it would cross a static
    // surface; then the bodies of one island (linked by joints or touching) all go the
    // least of their islands' fractions. A limb stopped at a wall while the rest of its
    // ragdoll flew on for the whole step pulled the joints apart; stopped together they
    // keep their shape, and the solver meets the wall at the next step. A body of an
    // island cut into parts goes one part of the step.
    fractions_.assign(static_cast<size_t>(count), 1);
    if (moves_.size() < static_cast<size_t>(count)) moves_.resize(static_cast<size_t>(count));
    swept_.assign(static_cast<size_t>(count), 0);
    islandFractions_.clear();
    // Which bodies a joint holds, once a step: found again for every island's every part,
    // a walk over every joint and body of the world, it made a cut step grow with the
    // square of the ragdolls awake.
    if (!jointedGathered_) {
        jointed_.assign(static_cast<size_t>(getNumCollisionObjects()), 0);
        for (int i = 0; i < getNumConstraints(); ++i) {
            const btTypedConstraint& joint = *getConstraint(i);
            for (const btRigidBody* side : {&joint.getRigidBodyA(), &joint.getRigidBodyB()}) {
                const int at = side->getWorldArrayIndex();
                if (at >= 0 && at < getNumCollisionObjects()) jointed_[static_cast<size_t>(at)] = 1;
            }
        }
        jointedGathered_ = true;
    }
    for (int i = 0; i < count; ++i) {
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body) continue;
        body->setHitFraction(1);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        limitSpeeds(*body);
        btTransform& predicted = moves_[static_cast<size_t>(i)];
        const auto parts = static_cast<btScalar>(partsOf(body->getIslandTag()));
        body->predictIntegratedTransform(timeStep / parts, predicted);
        const int at = body->getWorldArrayIndex();
        const bool jointed = at >= 0 && static_cast<size_t>(at) < jointed_.size() && jointed_[static_cast<size_t>(at)];
        btScalar f = freeMotion(*body, predicted, parts, jointed);
        bool kept = true;  // the velocity `predicted` came from
        // A body stopped at the very start of its motion lies against the surface
        // already. Where its point on it goes in no deeper than a part may (a limb
        // rolling or lifting off the floor while its centre still goes down), it crosses
        // nothing: it goes on, and the contact there holds it. Where that point goes in
        // faster, that speed goes, as a contact without bounce would take it, and it
        // stops there this once. Stopped by its centre's motion alone, step after step,
        // a limb rolling on the floor held its whole ragdoll in the air, and a missile
        // that had come close to it, while gravity piled up speed in every limb.
        if (f < kAlreadyTouching) {
            const btVector3 at = hitPoint_ - body->getCenterOfMassPosition();
            const btScalar into = body->getVelocityInLocalPoint(at).dot(hitNormal_);
            // (Unless the whole step would take it deeper into that surface than a step
            // may go: a flat pan spinning against a wall touches it at one corner moving
            // slowly while its far corner swings in, 27 cm in two steps.)
            const btScalar allowed = getDispatchInfo().m_allowedCcdPenetration;
            // Going on along the surface it touches, it still stops at any other on its
            // way: a chair held against a wall in the air, 60 m/s downward, went on
            // through the floor below in one step.
            if (into * timeStep / parts >= -allowed / parts &&
                !(hitObject_ && depthAt(*body, predicted, *hitObject_) > allowed))
                f = freeMotion(*body, predicted, parts, jointed, hitObject_);
            else {
                body->applyImpulse(hitNormal_ * (-into / body->computeImpulseDenominator(hitPoint_, hitNormal_)), at);
                kept = false;
            }
        }
        fractions_[static_cast<size_t>(i)] = f;
        swept_[static_cast<size_t>(i)] = kept ? 1 : 0;
        if (f < 1 && body->getIslandTag() >= 0) {
            const auto tag = static_cast<size_t>(body->getIslandTag());
            if (islandFractions_.size() <= tag) islandFractions_.resize(tag + 1, 1);
            islandFractions_[tag] = std::min(islandFractions_[tag], f);
        }
    }
    for (int i = 0; i < count; ++i) {
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body || !body->isActive() || body->isStaticOrKinematicObject()) continue;
        btScalar f = fractions_[static_cast<size_t>(i)];
        // A body going its whole part with the velocity it was swept with goes where the
        // sweep took it: that motion is not worked out again.
        const bool kept = swept_[static_cast<size_t>(i)] != 0;
        const int tag = body->getIslandTag();
        if (tag >= 0 && static_cast<size_t>(tag) < islandFractions_.size())
            f = std::min(f, islandFractions_[static_cast<size_t>(tag)]);
        btTransform& predicted = moves_[static_cast<size_t>(i)];
        if (!kept || f != 1)
            body->predictIntegratedTransform(timeStep / static_cast<btScalar>(partsOf(tag)) * f, predicted);
        if (f < 1) body->setHitFraction(0);
        body->proceedToTransform(predicted);
    }
}

template void SweptWorld::move(btCollisionObject* const*, int, btScalar);

void SweptWorld::integrateTransforms(btScalar timeStep) {
    if (m_nonStaticRigidBodies.size() > 0) move(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
}

namespace {

// How deep bodies lie in static or kinematic surfaces, from a set of contacts. Gathered
// once, the first time a projection moves a limb: a search of every contact of the world
// for each limb moved made the projection grow with the square of the ragdolls awake.
class StaticDepths {
public:
    StaticDepths(btPersistentManifold* const* manifolds, int count) : manifolds_(manifolds), count_(count) {}

    // How deep the body lies right now (0 when it does not).
    btScalar of(const btCollisionObject& body) {
        if (!gathered_) gather();
        auto at = std::lower_bound(depths_.begin(), depths_.end(), &body,
                                   [](const Depth& d, const btCollisionObject* b) { return d.body < b; });
        return at != depths_.end() && at->body == &body ? -at->deepest : 0;
    }

private:
    struct Depth {
        const btCollisionObject* body;
        btScalar deepest;
    };
    void gather() {
        gathered_ = true;
        for (int i = 0; i < count_; ++i) {
            const btPersistentManifold& m = *manifolds_[i];
            btScalar deepest = 0;
            for (int k = 0; k < m.getNumContacts(); ++k)
                deepest = std::min(deepest, m.getContactPoint(k).getDistance());
            if (deepest == 0) continue;
            if (m.getBody1()->isStaticOrKinematicObject()) depths_.push_back({m.getBody0(), deepest});
            if (m.getBody0()->isStaticOrKinematicObject()) depths_.push_back({m.getBody1(), deepest});
        }
        std::sort(depths_.begin(), depths_.end(), [](const Depth& x, const Depth& y) {
            return x.body < y.body || (x.body == y.body && x.deepest < y.deepest);
        });
    }

    btPersistentManifold* const* manifolds_;
    int count_;
    bool gathered_ = false;
    std::vector<Depth> depths_;  // by body, its deepest first
};

// How far the body's shape can be moved along `shift` without entering a static surface
// (a wall, the floor): what it meets stops the part of the move into it, and the rest
// slides along it, so a limb in a corner still goes the way it can.
btVector3 freeShift(SweptWorld& world, btRigidBody& body, const btVector3& shift, StaticDepths& depths) {
    const btCollisionShape* shape = body.getCollisionShape();
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    if (!shape->isConvex() && body.getCcdSweptSphereRadius() <= 0) return shift;
    const btConvexShape* swept =
        shape->isConvex() ? static_cast<const btConvexShape*>(shape) : static_cast<btConvexShape*>(&sphere);
    const btTransform start = body.getWorldTransform();
    const btScalar allowed = depths.of(body) > btScalar(0.03f) ? btScalar(0) : btScalar(0.03f);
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
        world.sweepStatic(*swept, from, to, sweep);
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

void projectJoints(SweptWorld& world, const std::vector<JointLink>& links, btScalar beyond) {
    btDispatcher& dispatcher = *world.getDispatcher();
    projectJoints(world, links, beyond, dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds());
}

void projectJoints(SweptWorld& world, const std::vector<JointLink>& links, btScalar beyond,
                   btPersistentManifold* const* contacts, int numContacts) {
    StaticDepths depths(contacts, numContacts);
    // The solver lets a joint stretch when a blast flings one side much faster than the
    // other can follow; left alone the limbs drift metres apart. A limb whose anchor is
    // further than `beyond` from its parent's is moved back onto it, and the two
    // share one velocity at the anchor. Joints were added parents first, so one pass
    // mostly suffices; a limb moved back may have pulled its own children's anchors
    // away, which the next pass mends. A limb that cannot go back (lying in the floor)
    // holds its parent, which came to it, where it came: else the parent's own joint
    // pulled it back down in the next pass and the two joints took turns being open,
    // 5 cm, for as long as the man lay so. Its parent's parent comes to it instead.
    std::vector<const btRigidBody*> held;
    auto isHeld = [&held](const btRigidBody& b) { return std::find(held.begin(), held.end(), &b) != held.end(); };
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
            if (!isHeld(ra)) {
                tr.setOrigin(tr.getOrigin() + freeShift(world, ra, gap, depths));
                ra.setWorldTransform(tr);
                ra.setInterpolationWorldTransform(tr);
            }
            const btVector3 rest = (tr * j.anchorA) - pb;
            if (rest.length2() > btScalar(1e-8f) && rb && !rb->isStaticOrKinematicObject()) {
                // A parent that already came to another held limb meets this one
                // halfway: pulled fully to each in turn it left the other's joint open.
                btTransform tb = rb->getWorldTransform();
                tb.setOrigin(tb.getOrigin() +
                             freeShift(world, *rb, isHeld(*rb) ? rest * btScalar(0.5f) : rest, depths));
                rb->setWorldTransform(tb);
                rb->setInterpolationWorldTransform(tb);
                pb = rb->getWorldTransform() * j.anchorB;
                if (rest.length2() > btScalar(1e-6f) && !isHeld(*rb)) held.push_back(rb);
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

}  // namespace eng::detail
