// The constraint solving of a step: Bullet's order and batches, each island's joints
// found from a table built once per step.
#include "engine/physics/IslandWorld.h"

namespace eng::detail {

namespace {

// The island of a joint: that of its first body unless that one is static or kinematic.
int islandOf(const btTypedConstraint* c) {
    const int a = c->getRigidBodyA().getIslandTag();
    return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}

struct ByIsland {
    bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const { return islandOf(l) < islandOf(r); }
};

}  // namespace

void IslandWorld::solveConstraints(btContactSolverInfo& info) {
    // The same sort of the same list as Bullet's world: the same order of joints.
    const int count = m_constraints.size();
    m_sortedConstraints.resize(count);
    for (int i = 0; i < count; ++i) m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());

    // The sorted list holds each island's joints in one run.
    runStart_.clear();
    runLength_.clear();
    for (int i = 0; i < count;) {
        const int island = islandOf(m_sortedConstraints[i]);
        int end = i + 1;
        while (end < count && islandOf(m_sortedConstraints[end]) == island) ++end;
        if (island >= 0) {
            const auto at = static_cast<size_t>(island);
            if (runStart_.size() <= at) {
                runStart_.resize(at + 1, -1);
                runLength_.resize(at + 1, 0);
            }
            runStart_[at] = i;
            runLength_[at] = end - i;
        }
        i = end;
    }

    batches_.world = this;
    batches_.info = &info;
    batches_.bodies.resize(0);
    batches_.manifolds.resize(0);
    batches_.constraints.resize(0);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &batches_);
    batches_.solve();
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

void IslandWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

void IslandWorld::Batches::processIsland(btCollisionObject** islandBodies, int numBodies,
                                         btPersistentManifold** islandManifolds, int numManifolds, int islandId) {
    btAlignedObjectArray<btTypedConstraint*>& sorted = world->m_sortedConstraints;
    btConstraintSolver& solver = *world->m_constraintSolver;
    if (islandId < 0) {
        // Islands not split: everything in one go.
        solver.solveGroup(islandBodies, numBodies, islandManifolds, numManifolds, sorted.size() ? &sorted[0] : nullptr,
                          sorted.size(), *info, world->m_debugDrawer, world->getDispatcher());
        return;
    }
    btTypedConstraint** first = nullptr;
    int joints = 0;
    if (const auto at = static_cast<size_t>(islandId); at < world->runStart_.size() && world->runStart_[at] >= 0) {
        first = &sorted[world->runStart_[at]];
        joints = world->runLength_[at];
    }
    if (info->m_minimumSolverBatchSize <= 1) {
        solver.solveGroup(islandBodies, numBodies, islandManifolds, numManifolds, first, joints, *info,
                          world->m_debugDrawer, world->getDispatcher());
        return;
    }
    for (int i = 0; i < numBodies; ++i) bodies.push_back(islandBodies[i]);
    for (int i = 0; i < numManifolds; ++i) manifolds.push_back(islandManifolds[i]);
    for (int i = 0; i < joints; ++i) constraints.push_back(first[i]);
    if (constraints.size() + manifolds.size() > info->m_minimumSolverBatchSize) solve();
}

void IslandWorld::Batches::solve() {
    world->m_constraintSolver->solveGroup(bodies.size() ? &bodies[0] : nullptr, bodies.size(),
                                          manifolds.size() ? &manifolds[0] : nullptr, manifolds.size(),
                                          constraints.size() ? &constraints[0] : nullptr, constraints.size(), *info,
                                          world->m_debugDrawer, world->getDispatcher());
    bodies.resize(0);
    manifolds.resize(0);
    constraints.resize(0);
}

}  // namespace eng::detail
