// The constraint solving of a step: each island's joints found from a table built once
// per step.
#include "engine/physics/IslandWorld.h"

namespace eng::detail {

void IslandWorld::noteJointRuns() {
    // The sorted list holds each island's joints in one run.
    const int count = m_sortedConstraints.size();
    runStart_.clear();
    runLength_.clear();
    for (int i = 0; i < count;) {
        const int island = jointIsland(*m_sortedConstraints[i]);
        int end = i + 1;
        while (end < count && jointIsland(*m_sortedConstraints[end]) == island) ++end;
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
}

void IslandWorld::islandJoints(int island, int& start, int& count) const {
    start = -1;
    count = 0;
    if (const auto at = static_cast<size_t>(island); island >= 0 && at < runStart_.size() && runStart_[at] >= 0) {
        start = runStart_[at];
        count = runLength_[at];
    }
}

void IslandWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

}  // namespace eng::detail
