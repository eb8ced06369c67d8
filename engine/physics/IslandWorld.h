#pragma once

// Internal to engine/physics: the constraint solving of a step, island by island, with
// each island's joints found once instead of by a scan of every joint of the world.

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <vector>

#include "engine/physics/SweptWorld.h"

namespace eng::detail {

// Solves the islands' contacts and joints exactly as Bullet's world does: the joints in
// the same order, the islands gathered into the same batches, so the poses come out the
// same to the bit. Bullet finds an island's joints by walking the sorted list of every
// joint from its start for each island, which makes a step grow with the square of the
// number of ragdolls awake; here the runs of the sorted list are noted once per step.
class IslandWorld : public SweptWorld {
public:
    using SweptWorld::SweptWorld;

protected:
    void solveConstraints(btContactSolverInfo& info) override;
    // Bullet predicts every body's motion, the sleeping ones too; theirs is where they
    // are, which they already hold.
    void predictUnconstraintMotion(btScalar timeStep) override;

private:
    // Gathers islands into batches of at least the solver's minimum size, as Bullet's
    // world does, and solves each batch.
    struct Batches : btSimulationIslandManager::IslandCallback {
        void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                           int numManifolds, int islandId) override;
        void solve();

        IslandWorld* world = nullptr;
        btContactSolverInfo* info = nullptr;
        btAlignedObjectArray<btCollisionObject*> bodies;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        btAlignedObjectArray<btTypedConstraint*> constraints;
    };

    Batches batches_;
    // Per island tag: where its joints begin in the sorted list, and how many there are.
    std::vector<int> runStart_, runLength_;
};

}  // namespace eng::detail
