// The contacts a fast body is predicted to make in a step, as Bullet's world predicts
// them, found without a walk of the whole broadphase for each body.
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LeafGrid.h"

namespace eng::detail {

namespace {

// How far past the box of a sweep's path the grid is searched: the walk's test of a leaf
// against the path, rounded, may pass a leaf that the box only just misses.
constexpr btScalar kSearchMargin = 0.01f;

}  // namespace

void DynamicsWorld::predictContacts() {
    releasePredictiveContacts();
    listed_ = CandidateSweep::usable(*this);
    gridBuilt_ = false;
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
        predictContact(*body, predicted, false);
    }
    predictCompoundContacts();
}

void DynamicsWorld::sweepPredicted(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                   PredictedSweep& sweep) {
    // The leaves the walk would meet lie in the grid cells of the path's box.
    btVector3 lo, hi;
    const CandidateSweep::CastBox cast = CandidateSweep::castBox(shape, from, to);
    CandidateSweep::pathBox(cast, from, to, lo, hi);
    lo -= btVector3(kSearchMargin, kSearchMargin, kSearchMargin);
    hi += btVector3(kSearchMargin, kSearchMargin, kSearchMargin);
    near_.clear();
    if (listed_ && !gridBuilt_) {
        leaves_.build(*this);
        gridBuilt_ = true;
    }
    if (listed_ && leaves_.gather(lo, hi, near_))
        candidateSweep_.run(*this, shape, from, to, cast, near_.data(), static_cast<int>(near_.size()), sweep);
    else
        convexSweepTest(&shape, from, to, sweep);
}

}  // namespace eng::detail
