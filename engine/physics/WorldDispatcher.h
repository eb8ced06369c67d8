#pragma once

// Internal to engine/physics: the collision dispatcher of our world. It does exactly what
// Bullet's does, but keeps its contact manifolds and collision algorithms in pools that
// grow with the world (BlockPool) instead of Bullet's fixed pools of 4096, beyond which
// every new one was allocated alone: a world of hundreds of ragdolls holds some 27
// manifolds and 37 algorithms per ragdoll, and the narrow phase, the islands and the
// solver walk all of them every step.

#include <btBulletCollisionCommon.h>

#include "engine/physics/BlockPool.h"

namespace eng::detail {

class WorldDispatcher : public btCollisionDispatcher {
public:
    explicit WorldDispatcher(btCollisionConfiguration* config);

    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void* allocateCollisionAlgorithm(int size) override;
    void freeCollisionAlgorithm(void* ptr) override;

    const BlockPool& manifoldPool() const { return manifolds_; }
    const BlockPool& algorithmPool() const { return algorithms_; }

private:
    BlockPool manifolds_;
    BlockPool algorithms_;
};

// The collision configuration our world is built with: Bullet's default one, with its
// own pools cut to a single entry each since WorldDispatcher never draws on them.
btDefaultCollisionConstructionInfo worldCollisionInfo();

}  // namespace eng::detail
