// The contacts a fast body is predicted to make in a step, as Bullet's world predicts
// them, found without a walk of the whole broadphase for each body.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LeafGrid.h"

namespace eng::detail {

namespace {

// Bullet's own test of what a body's predictive sweep may meet and take: anything but
// itself that the broadphase, the dispatcher and the contact response let it touch, met
// while moving into it by more than the allowed depth.
struct Predicted : btCollisionWorld::ClosestConvexResultCallback {
    Predicted(btCollisionObject* me, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
              btDispatcher& dispatcher)
        : ClosestConvexResultCallback(from, to), me(me), pairs(pairs), dispatcher(dispatcher) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        if (r.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == me) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (pairs.getOverlapFilterCallback() && !pairs.needsBroadphaseCollision(proxy, me->getBroadphaseHandle()))
            return false;
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return dispatcher.needsCollision(me, other) && dispatcher.needsResponse(me, other);
    }

    btCollisionObject* me;
    btOverlappingPairCache& pairs;
    btDispatcher& dispatcher;
    btScalar allowedPenetration = 0;
};

// How far past the box of a sweep's path the grid is searched: the walk's test of a leaf
// against the path, rounded, may pass a leaf that the box only just misses.
constexpr btScalar kSearchMargin = 0.01f;

}  // namespace

void DynamicsWorld::predictContacts() {
    releasePredictiveContacts();
    const bool listed = CandidateSweep::usable(*this);
    bool gridBuilt = false;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1.f);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        // The step's prediction of each awake body's motion (predictUnconstraintMotion,
        // just before) left it in the interpolation transform, from the same pose,
        // velocities and time step: Bullet works it out again here.
        const btTransform& predicted = body->getInterpolationWorldTransform();
        const btScalar squareMotion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        if (!getDispatchInfo().m_useContinuous || body->getCcdSquareMotionThreshold() == 0 ||
            !(body->getCcdSquareMotionThreshold() < squareMotion) || !body->getCollisionShape()->isConvex())
            continue;
        const btTransform& from = body->getWorldTransform();
        Predicted sweep(body, from.getOrigin(), predicted.getOrigin(), *getBroadphase()->getOverlappingPairCache(),
                        *getDispatcher());
        btSphereShape sphere(body->getCcdSweptSphereRadius());
        sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
        sweep.m_collisionFilterGroup = body->getBroadphaseProxy()->m_collisionFilterGroup;
        sweep.m_collisionFilterMask = body->getBroadphaseProxy()->m_collisionFilterMask;
        btTransform to = predicted;
        to.setBasis(from.getBasis());
        // The leaves the walk would meet lie in the grid cells of the path's box.
        btVector3 lo, hi;
        const CandidateSweep::CastBox cast = CandidateSweep::castBox(sphere, from, to);
        CandidateSweep::pathBox(cast, from, to, lo, hi);
        lo -= btVector3(kSearchMargin, kSearchMargin, kSearchMargin);
        hi += btVector3(kSearchMargin, kSearchMargin, kSearchMargin);
        near_.clear();
        if (listed && !gridBuilt) {
            leaves_.build(*this);
            gridBuilt = true;
        }
        if (listed && leaves_.gather(lo, hi, near_))
            candidateSweep_.run(*this, sphere, from, to, cast, near_.data(), static_cast<int>(near_.size()), sweep);
        else
            convexSweepTest(&sphere, from, to, sweep);
        if (!sweep.hasHit() || !(sweep.m_closestHitFraction < 1.f)) continue;
        // The point as Bullet's world makes it: on the surface, where the body's centre
        // meets it, with the gap to it as its distance and no bounce.
        const btVector3 travel = (predicted.getOrigin() - from.getOrigin()) * sweep.m_closestHitFraction;
        const btScalar distance = travel.dot(-sweep.m_hitNormalWorld);
        btPersistentManifold* manifold = getDispatcher()->getNewManifold(body, sweep.m_hitCollisionObject);
        m_predictiveManifolds.push_back(manifold);
        const btVector3 worldPointB = from.getOrigin() + travel;
        const btVector3 localPointB = sweep.m_hitCollisionObject->getWorldTransform().inverse() * worldPointB;
        btManifoldPoint point(btVector3(0, 0, 0), localPointB, sweep.m_hitNormalWorld, distance);
        btManifoldPoint& pt = manifold->getContactPoint(manifold->addManifoldPoint(point, true));
        pt.m_combinedRestitution = 0;
        pt.m_combinedFriction = gCalculateCombinedFrictionCallback(body, sweep.m_hitCollisionObject);
        pt.m_positionWorldOnA = from.getOrigin();
        pt.m_positionWorldOnB = worldPointB;
    }
}

}  // namespace eng::detail
