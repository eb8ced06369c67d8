#pragma once

// Internal to engine/physics: the constraint solving of a step, island by island, with
// each island's joints found once instead of by a scan of every joint of the world, and
// the islands gathered without Bullet's reads of every body in island order.

#include <vector>

#include "engine/physics/SweptWorld.h"

namespace eng::detail {

// Finds each island's joints as Bullet's world does, in the same order, so the poses come
// out the same to the bit. Bullet finds an island's joints by walking the sorted list of every
// joint from its start for each island, which makes a step grow with the square of the
// number of ragdolls awake; here the runs of the sorted list are noted once per step.
class IslandWorld : public SweptWorld {
public:
    IslandWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c);

    // Bullet's collision detection; while its narrow phase walks the pairs, each pair's
    // bodies are fetched some pairs ahead (the pairs lie side by side, their bodies are
    // scattered over the heap). The same pairs in the same order.
    void performDiscreteCollisionDetection() override;

    // Bullet's boxes of every collision object, recomputed only for those that moved: a
    // sleeping or static object's box is the one it was last given while its shape and
    // poses stay the same to the bit. Call forgetBoxes after a shape may have changed in
    // place or been rebuilt at the same address.
    void updateAabbs() override;
    void forgetBoxes() { boxes_.clear(); }

protected:
    void noteJointRuns() override;
    void islandJoints(int island, int& start, int& count) const override;
    // Bullet predicts every body's motion, the sleeping ones too; theirs is where they
    // are, which they already hold.
    void predictUnconstraintMotion(btScalar timeStep) override;
    // Bullet's island building and processing, with the same results in the same order:
    // every body's island and activation state read once in the order the bodies lie in
    // memory (Bullet reads each body in island order, a cache miss each, and at rest that
    // was a fifth of the step), no walk over the contacts when every body sleeps, and the
    // contacts sorted by an island number read once each instead of at every comparison.
    void buildAndProcessIslands(btSimulationIslandManager::IslandCallback& callback) override;
    // Bullet's, with each joint's bodies fetched ahead of the reads: the same unions in
    // the same order.
    void calculateSimulationIslands() override;

private:
    // Fetches ahead from the pairs being dispatched, then Bullet's own near callback.
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // The pairs whose narrow phase is running (one world steps at a time, as Bullet's
    // global contact callbacks already require), or null.
    static btOverlappingPairCache* dispatching_;

    // Per island tag: where its joints begin in the sorted list, and how many there are.
    std::vector<int> runStart_, runLength_;

    struct IslandContact {
        int island;
        btPersistentManifold* manifold;
    };
    // Wakes and puts to sleep whole islands and gathers the contacts of the awake ones.
    void buildIslands();
    std::vector<int> tags_, states_;  // per collision object, as read at the start of buildIslands
    btAlignedObjectArray<IslandContact> contacts_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;  // contacts_' manifolds, sorted by island
    btAlignedObjectArray<btCollisionObject*> islandBodies_;

    // The box an object not awake was last given, and what it was made from.
    struct Box {
        const btCollisionObject* object = nullptr;
        const btCollisionShape* shape = nullptr;
        bool both = false;  // covering the interpolation pose too
        btTransform world, interpolation;
        btVector3 min, max;
    };
    std::vector<Box> boxes_;  // by world array index
    btScalar boxThreshold_ = 0;
    bool boxContinuous_ = false;
};

}  // namespace eng::detail
