#pragma once

// Internal to engine/physics: the constraint solving of a step, island by island, with
// each island's joints found once instead of by a scan of every joint of the world.

#include <vector>

#include "engine/physics/SweptWorld.h"

namespace eng::detail {

// Finds each island's joints as Bullet's world does, in the same order, so the poses come
// out the same to the bit. Bullet finds an island's joints by walking the sorted list of every
// joint from its start for each island, which makes a step grow with the square of the
// number of ragdolls awake; here the runs of the sorted list are noted once per step.
class IslandWorld : public SweptWorld {
public:
    using SweptWorld::SweptWorld;

protected:
    void noteJointRuns() override;
    void islandJoints(int island, int& start, int& count) const override;
    // Bullet predicts every body's motion, the sleeping ones too; theirs is where they
    // are, which they already hold.
    void predictUnconstraintMotion(btScalar timeStep) override;

private:
    // Per island tag: where its joints begin in the sorted list, and how many there are.
    std::vector<int> runStart_, runLength_;
};

}  // namespace eng::detail
