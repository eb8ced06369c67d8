#pragma once

// Internal to engine/physics: the sweep that predicts a fast body's contacts in a step.

#include <btBulletCollisionCommon.h>

namespace eng::detail {

// Bullet's own test of what a body's predictive sweep may meet and take: anything but
// itself that the broadphase, the dispatcher and the contact response let it touch, met
// while moving into it by more than the allowed depth. It also keeps which child of a
// compound it met, so that the contact names the collider that was hit.
struct PredictedSweep : btCollisionWorld::ClosestConvexResultCallback {
    PredictedSweep(btCollisionObject* me, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
                   btDispatcher& dispatcher)
        : ClosestConvexResultCallback(from, to), me(me), pairs(pairs), dispatcher(dispatcher) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        if (r.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        // A sweep that starts inside the other body tells nothing of the step ahead: the
        // two touch already and have their contact, or the sphere pokes out of a shape
        // whose centre lies outside it (a pan between its pan and its handle) and would
        // stop the body at something it does not touch.
        if (movingOnly && !(r.m_hitFraction > 0)) return 1;
        const btScalar fraction = ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
        const btCollisionShape* shape = r.m_hitCollisionObject->getCollisionShape();
        hitChild = -1;
        if (shape->isCompound() && r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1) {
            const auto& compound = *static_cast<const btCompoundShape*>(shape);
            const int child = r.m_localShapeInfo->m_triangleIndex;
            if (child >= 0 && child < compound.getNumChildShapes() && compound.getChildShape(child)->isConvex())
                hitChild = child;
        }
        return fraction;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == me) return false;
        if (movingOnly && static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject())
            return false;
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
    // Only other moving bodies, met ahead of the start: the sweep of a body Bullet does
    // not predict contacts for, whose own sweep already stops it at static surfaces.
    bool movingOnly = false;
    int hitChild = -1;  // of the closest hit, when it is a compound's child
};

}  // namespace eng::detail
