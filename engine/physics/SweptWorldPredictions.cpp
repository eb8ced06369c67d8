// The contacts fast bodies are predicted to make in a step: Bullet's for bodies of one
// convex shape, and the same for the compound bodies it leaves out.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/SweptWorld.h"

namespace eng::detail {

void SweptWorld::createPredictiveContacts(btScalar timeStep) {
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    predictCompoundContacts();
}

void SweptWorld::predictCompoundContacts() {
    if (!getDispatchInfo().m_useContinuous) return;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject() || !body->getCollisionShape()->isCompound())
            continue;
        // The step's prediction of the body's motion (predictUnconstraintMotion, before
        // the contacts are predicted), as Bullet's own prediction works it out.
        const btTransform& predicted = body->getInterpolationWorldTransform();
        const btScalar squareMotion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        if (body->getCcdSquareMotionThreshold() == 0 || !(body->getCcdSquareMotionThreshold() < squareMotion)) continue;
        predictContact(*body, predicted, true);
    }
}

void SweptWorld::predictContact(btRigidBody& body, const btTransform& predicted, bool movingOnly) {
    const btTransform& from = body.getWorldTransform();
    PredictedSweep sweep(&body, from.getOrigin(), predicted.getOrigin(), *getBroadphase()->getOverlappingPairCache(),
                         *getDispatcher());
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
    sweep.movingOnly = movingOnly;
    sweep.m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    sweep.m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
    btTransform to = predicted;
    to.setBasis(from.getBasis());
    sweepPredicted(sphere, from, to, sweep);
    if (!sweep.hasHit() || !(sweep.m_closestHitFraction < 1.f)) return;
    // The point as Bullet's world makes it: on the surface, where the body's centre
    // meets it, with the gap to it as its distance and no bounce.
    const btVector3 travel = (predicted.getOrigin() - from.getOrigin()) * sweep.m_closestHitFraction;
    const btScalar distance = travel.dot(-sweep.m_hitNormalWorld);
    btPersistentManifold* manifold = getDispatcher()->getNewManifold(&body, sweep.m_hitCollisionObject);
    m_predictiveManifolds.push_back(manifold);
    const btVector3 worldPointB = from.getOrigin() + travel;
    const btVector3 localPointB = sweep.m_hitCollisionObject->getWorldTransform().inverse() * worldPointB;
    btManifoldPoint point(btVector3(0, 0, 0), localPointB, sweep.m_hitNormalWorld, distance);
    btManifoldPoint& pt = manifold->getContactPoint(manifold->addManifoldPoint(point, true));
    pt.m_combinedRestitution = 0;
    pt.m_combinedFriction = gCalculateCombinedFrictionCallback(&body, sweep.m_hitCollisionObject);
    pt.m_positionWorldOnA = from.getOrigin();
    pt.m_positionWorldOnB = worldPointB;
    // The colliders the contact is told for: the one that was hit, and of a compound
    // body's own the one nearest the point (the sphere stands for them all).
    pt.m_index1 = sweep.hitChild;
    if (body.getCollisionShape()->isCompound()) {
        const auto& compound = *static_cast<const btCompoundShape*>(body.getCollisionShape());
        const btVector3 local = from.invXform(worldPointB);
        btScalar nearest = BT_LARGE_FLOAT;
        for (int k = 0; k < compound.getNumChildShapes(); ++k) {
            const btScalar d = (compound.getChildTransform(k).getOrigin() - local).length2();
            if (d < nearest) {
                nearest = d;
                pt.m_index0 = k;
            }
        }
    }
}

}  // namespace eng::detail
