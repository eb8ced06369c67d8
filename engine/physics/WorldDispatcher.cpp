#include "engine/physics/WorldDispatcher.h"

#include <LinearMath/btPoolAllocator.h>

#include <new>

namespace eng::detail {

btDefaultCollisionConstructionInfo worldCollisionInfo() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
    return info;
}

WorldDispatcher::WorldDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config),
      manifolds_(sizeof(btPersistentManifold)),
      // The block Bullet sized for the largest algorithm its configuration makes.
      algorithms_(static_cast<size_t>(config->getCollisionAlgorithmPool()->getElementSize())) {}

btPersistentManifold* WorldDispatcher::getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) {
    // The same thresholds as Bullet's dispatcher gives a new manifold.
    const btScalar breaking =
        (m_dispatcherFlags & CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD)
            ? btMin(b0->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                    b1->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))
            : gContactBreakingThreshold;
    const btScalar processing = btMin(b0->getContactProcessingThreshold(), b1->getContactProcessingThreshold());
    auto* m = new (manifolds_.allocate()) btPersistentManifold(b0, b1, 0, breaking, processing);
    m->m_index1a = m_manifoldsPtr.size();
    m_manifoldsPtr.push_back(m);
    return m;
}

void WorldDispatcher::releaseManifold(btPersistentManifold* manifold) {
    clearManifold(manifold);
    // The last manifold takes the freed place, as in Bullet's dispatcher: the order the
    // islands and the solver see them in stays Bullet's.
    const int at = manifold->m_index1a;
    m_manifoldsPtr.swap(at, m_manifoldsPtr.size() - 1);
    m_manifoldsPtr[at]->m_index1a = at;
    m_manifoldsPtr.pop_back();
    manifold->~btPersistentManifold();
    manifolds_.release(manifold);
}

void* WorldDispatcher::allocateCollisionAlgorithm(int size) {
    if (static_cast<size_t>(size) <= algorithms_.blockSize()) return algorithms_.allocate();
    return btAlignedAlloc(static_cast<size_t>(size), 16);
}

void WorldDispatcher::freeCollisionAlgorithm(void* ptr) {
    if (algorithms_.owns(ptr))
        algorithms_.release(ptr);
    else
        btAlignedFree(ptr);
}

}  // namespace eng::detail
