#pragma once

// Internal to engine/physics: Bullet's world, noting the contacts that swept bodies predict.

#include "engine/physics/WorldImpl.h"

namespace eng::detail {

// The sweep that stops a fast body at the first static or kinematic surface it would
// cross in a step. Moving bodies are left to the predictive contacts the solver has
// already met: a sweep against where another moving body was at the start of the step
// stopped the swept one short of it, where it trailed it at a small gap, never touching.
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(btCollisionObject* me, const btVector3& from, const btVector3& to, btDispatcher& dispatcher,
                btOverlappingPairCache& pairs)
        : ClosestConvexResultCallback(from, to), me(me), dispatcher(dispatcher), pairs(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == me || !other->isStaticOrKinematicObject() || !other->hasContactResponse()) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (!dispatcher.needsCollision(me, other)) return false;
        // Already touching: the contact holds it, and a sweep would only make it stick.
        if (!skipTouching) return true;
        if (btBroadphasePair* pair = pairs.findPair(me->getBroadphaseHandle(), proxy); pair && pair->m_algorithm) {
            manifolds.resize(0);
            pair->m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                if (manifolds[i]->getNumContacts() > 0) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Moving away from the surface, or into it by less than the allowed depth.
        if (r.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    btCollisionObject* me;
    btDispatcher& dispatcher;
    btOverlappingPairCache& pairs;
    btScalar allowedPenetration = 0;
    bool skipTouching = true;
    mutable btManifoldArray manifolds;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

    // The contacts swept bodies predicted in the last step (alive until the next one).
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const { return m_predictiveManifolds; }

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
    void limitSpeeds(btRigidBody& b);

private:
    WorldImpl& owner_;
};

}  // namespace eng::detail
