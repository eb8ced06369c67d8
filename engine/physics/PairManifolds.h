#pragma once

// Internal to engine/physics: the contact manifolds of a broadphase pair.

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace eng::detail {

// The manifolds of a pair's contacts. Bullet's compound-compound algorithm lists only
// those of the child pairs it found through both shapes' AABB trees; without the trees
// (a body's compound has none) it collides through its compound base, whose manifolds it
// then leaves out: two limbs whose shapes are set off from their centres found no contact
// with each other in any part of a cut step but the first, and went into each other.
inline void manifoldsOf(btCollisionAlgorithm& algorithm, const btBroadphasePair& pair, btManifoldArray& out) {
    const btCollisionShape* x =
        static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)->getCollisionShape();
    const btCollisionShape* y =
        static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)->getCollisionShape();
    if (x->isCompound() && y->isCompound() &&
        !(static_cast<const btCompoundShape*>(x)->getDynamicAabbTree() &&
          static_cast<const btCompoundShape*>(y)->getDynamicAabbTree()))
        if (auto* both = dynamic_cast<btCompoundCompoundCollisionAlgorithm*>(&algorithm)) {
            both->btCompoundCollisionAlgorithm::getAllContactManifolds(out);
            return;
        }
    algorithm.getAllContactManifolds(out);
}

}  // namespace eng::detail
