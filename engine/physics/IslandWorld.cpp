// The constraint solving of a step: each island's joints found from a table built once
// per step, and the islands gathered from one pass over the bodies.
#include "engine/physics/IslandWorld.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng::detail {

namespace {

// Where a collision object keeps its activation state, to fetch that line ahead of the reads.
struct StatePlace : btCollisionObject {
    std::ptrdiff_t offset() const {
        return reinterpret_cast<const char*>(&m_activationState1) -
               reinterpret_cast<const char*>(static_cast<const btCollisionObject*>(this));
    }
};

uint32_t bitsOf(btScalar v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

bool sameBits(const btVector3& a, const btVector3& b) {
    return bitsOf(a.x()) == bitsOf(b.x()) && bitsOf(a.y()) == bitsOf(b.y()) && bitsOf(a.z()) == bitsOf(b.z());
}

// The same pose to the last bit (a zero's sign included), which gives the same box.
bool sameBits(const btTransform& a, const btTransform& b) {
    return sameBits(a.getOrigin(), b.getOrigin()) && sameBits(a.getBasis()[0], b.getBasis()[0]) &&
           sameBits(a.getBasis()[1], b.getBasis()[1]) && sameBits(a.getBasis()[2], b.getBasis()[2]);
}

// The island a contact is solved with, as Bullet's island manager takes it.
int islandOf(const btPersistentManifold& m) {
    const int a = m.getBody0()->getIslandTag();
    return a >= 0 ? a : m.getBody1()->getIslandTag();
}

const std::ptrdiff_t stateAt = StatePlace{}.offset();

// The bodies a collision object is not checked against (those it shares a joint with):
// a list of its own, elsewhere on the heap, searched for every pair it is in.
struct IgnoreList : btCollisionObject {
    using List = btAlignedObjectArray<const btCollisionObject*>;
    static List btCollisionObject::*list() { return &IgnoreList::m_objectsWithoutCollisionCheck; }
    std::ptrdiff_t offset() const {
        return reinterpret_cast<const char*>(&m_objectsWithoutCollisionCheck) -
               reinterpret_cast<const char*>(static_cast<const btCollisionObject*>(this));
    }
};

const std::ptrdiff_t ignoreAt = IgnoreList{}.offset();

// Where a manifold's bodies and point count lie: right after its cache of points, if the
// first manifold seen says so (0: not known to be so, nothing fetched there).
std::ptrdiff_t manifoldTail(const btPersistentManifold& m) {
    static const std::ptrdiff_t at = [&m] {
        // The points begin at the first 16-byte boundary after the manifold's type.
        const auto tail = static_cast<std::ptrdiff_t>(16 + MANIFOLD_CACHE_SIZE * sizeof(btManifoldPoint));
        std::uintptr_t body = 0;
        std::memcpy(&body, reinterpret_cast<const char*>(&m) + tail, sizeof body);
        return body == reinterpret_cast<std::uintptr_t>(m.getBody0()) ? tail : std::ptrdiff_t{0};
    }();
    return at;
}

struct ByIsland {
    template <class C>
    bool operator()(const C& l, const C& r) const {
        return l.island < r.island;
    }
};

}  // namespace

btOverlappingPairCache* IslandWorld::dispatching_ = nullptr;

IslandWorld::IslandWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c)
    : SweptWorld(d, b, s, c) {
    // Only in place of Bullet's own callback: one set by someone else is kept.
    if (auto* dispatcher = dynamic_cast<btCollisionDispatcher*>(d);
        dispatcher && dispatcher->getNearCallback() == &btCollisionDispatcher::defaultNearCallback)
        dispatcher->setNearCallback(&IslandWorld::nearCallback);
}

void IslandWorld::performDiscreteCollisionDetection() {
    dispatching_ = getPairCache();
    SweptWorld::performDiscreteCollisionDetection();
    dispatching_ = nullptr;
}

void IslandWorld::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    if (btOverlappingPairCache* cache = dispatching_) {
        const btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
        const std::ptrdiff_t count = cache->getNumOverlappingPairs();
        const std::ptrdiff_t at = &pair - pairs;
        constexpr std::ptrdiff_t kFar = 12, kMid = 8, kNear = 4;
        if (at >= 0 && at + kFar < count) {
            // The broadphase records that name the bodies and the pair's algorithm (which
            // keeps its manifold past its first line), then the bodies: their pose and
            // shape, flags and activation state, and the list of bodies they are not
            // checked against (those they share a joint with).
            const btBroadphasePair& far = pairs[at + kFar];
            __builtin_prefetch(far.m_pProxy0);
            __builtin_prefetch(far.m_pProxy1);
            __builtin_prefetch(far.m_algorithm);
            __builtin_prefetch(reinterpret_cast<const char*>(far.m_algorithm) + 64);
            for (const btBroadphaseProxy* proxy : {pairs[at + kMid].m_pProxy0, pairs[at + kMid].m_pProxy1}) {
                const auto* body = static_cast<const char*>(proxy->m_clientObject);
                __builtin_prefetch(body);
                __builtin_prefetch(body + 64);
                __builtin_prefetch(body + stateAt);
                __builtin_prefetch(body + ignoreAt);
            }
            // What is read only of a pair with a body awake (the others are passed over
            // at their first check): the ignore lists and the contact manifolds.
            const btBroadphasePair& near = pairs[at + kNear];
            const auto* a = static_cast<const btCollisionObject*>(near.m_pProxy0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(near.m_pProxy1->m_clientObject);
            if (a->isActive() || b->isActive()) {
                for (const btCollisionObject* body : {a, b}) {
                    const auto& ignored = body->*IgnoreList::list();
                    if (ignored.size() > 0) __builtin_prefetch(&ignored[0]);
                }
                if (btCollisionAlgorithm* algorithm = near.m_algorithm) {
                    // Their first point, and their bodies and counts after the points.
                    static btManifoldArray found;
                    found.resize(0);
                    algorithm->getAllContactManifolds(found);
                    for (int m = 0; m < found.size(); ++m) {
                        const auto* manifold = reinterpret_cast<const char*>(found[m]);
                        __builtin_prefetch(manifold);
                        __builtin_prefetch(manifold + 64);
                        if (manifoldTail(*found[m]) > 0) __builtin_prefetch(manifold + manifoldTail(*found[m]));
                    }
                }
            }
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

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

void IslandWorld::buildIslands() {
    btCollisionObjectArray& objects = getCollisionObjectArray();
    btUnionFind& find = m_islandManager->getUnionFind();
    find.sortIslands();
    const int numElem = find.getNumElements();
    const int numObjects = objects.size();
    tags_.resize(static_cast<size_t>(numObjects));
    states_.resize(static_cast<size_t>(numObjects));
    for (int i = 0; i < numObjects; ++i) {
        if (i + 16 < numObjects) __builtin_prefetch(reinterpret_cast<const char*>(objects[i + 16]) + stateAt);
        tags_[static_cast<size_t>(i)] = objects[i]->getIslandTag();
        states_[static_cast<size_t>(i)] = objects[i]->getActivationState();
    }
    // An island with any body awake wakes its sleeping ones; one with none falls asleep
    // whole. setActivationState leaves bodies whose state is switched off alone.
    for (int start = 0, end = 0; start < numElem; start = end) {
        const int island = find.getElement(start).m_id;
        for (end = start + 1; end < numElem && find.getElement(end).m_id == island; ++end) {
        }
        bool allSleeping = true;
        for (int k = start; k < end && allSleeping; ++k) {
            const auto i = static_cast<size_t>(find.getElement(k).m_sz);
            if (tags_[i] == island && (states_[i] == ACTIVE_TAG || states_[i] == DISABLE_DEACTIVATION))
                allSleeping = false;
        }
        for (int k = start; k < end; ++k) {
            const int i = find.getElement(k).m_sz;
            const auto at = static_cast<size_t>(i);
            int& state = states_[at];
            if (tags_[at] != island || state == DISABLE_DEACTIVATION || state == DISABLE_SIMULATION) continue;
            if (allSleeping) {
                if (state != ISLAND_SLEEPING) {
                    objects[i]->setActivationState(ISLAND_SLEEPING);
                    state = ISLAND_SLEEPING;
                }
            } else if (state == ISLAND_SLEEPING) {
                objects[i]->setActivationState(WANTS_DEACTIVATION);
                objects[i]->setDeactivationTime(0);
                state = WANTS_DEACTIVATION;
            }
        }
    }
    contacts_.resize(0);
    // A contact is solved when either side is not asleep: with every body asleep, none is.
    if (std::all_of(states_.begin(), states_.end(), [](int s) { return s == ISLAND_SLEEPING; })) return;
    btDispatcher& dispatcher = *getDispatcher();
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if ((!a || a->getActivationState() == ISLAND_SLEEPING) && (!b || b->getActivationState() == ISLAND_SLEEPING))
            continue;
        // A kinematic body does not join islands but wakes what it touches.
        if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse())
            b->activate();
        if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse())
            a->activate();
        if (dispatcher.needsResponse(a, b)) contacts_.push_back({islandOf(*manifold), manifold});
    }
}

void IslandWorld::buildAndProcessIslands(btSimulationIslandManager::IslandCallback& callback) {
    if (!m_islandManager->getSplitIslands() || getDispatchInfo().m_deterministicOverlappingPairs) {
        SweptWorld::buildAndProcessIslands(callback);
        return;
    }
    buildIslands();
    // The same quicksort on the same keys as Bullet's: the same order, ties included.
    contacts_.quickSort(ByIsland());
    const int numManifolds = contacts_.size();
    manifolds_.resize(numManifolds);
    for (int m = 0; m < numManifolds; ++m) manifolds_[m] = contacts_[m].manifold;

    btCollisionObjectArray& objects = getCollisionObjectArray();
    btUnionFind& find = m_islandManager->getUnionFind();
    const int numElem = find.getNumElements();
    int startManifold = 0;
    for (int start = 0, end = 0; start < numElem; start = end) {
        const int island = find.getElement(start).m_id;
        bool sleeping = true;
        for (end = start; end < numElem && find.getElement(end).m_id == island; ++end) {
            btCollisionObject* o = objects[find.getElement(end).m_sz];
            islandBodies_.push_back(o);
            if (o->isActive()) sleeping = false;
        }
        int islandManifolds = 0;
        if (startManifold < numManifolds && contacts_[startManifold].island == island) {
            int endManifold = startManifold + 1;
            while (endManifold < numManifolds && contacts_[endManifold].island == island) ++endManifold;
            islandManifolds = endManifold - startManifold;
        }
        if (!sleeping)
            callback.processIsland(&islandBodies_[0], islandBodies_.size(),
                                   islandManifolds ? &manifolds_[startManifold] : nullptr, islandManifolds, island);
        startManifold += islandManifolds;
        islandBodies_.resize(0);
    }
}

void IslandWorld::updateAabbs() {
    const bool continuous = getDispatchInfo().m_useContinuous;
    if (gContactBreakingThreshold != boxThreshold_ || continuous != boxContinuous_) {
        boxes_.clear();
        boxThreshold_ = gContactBreakingThreshold;
        boxContinuous_ = continuous;
    }
    const int count = m_collisionObjects.size();
    boxes_.resize(static_cast<size_t>(count));
    const btVector3 threshold(boxThreshold_, boxThreshold_, boxThreshold_);
    for (int i = 0; i < count; ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (o->isActive()) {
            updateSingleAabb(o);
            continue;
        }
        if (!m_forceUpdateAllAabbs) continue;
        Box& box = boxes_[static_cast<size_t>(i)];
        const btCollisionShape* shape = o->getCollisionShape();
        // A moving rigid body's box covers its interpolation pose too.
        const bool both =
            continuous && o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject();
        if (box.object == o && box.shape == shape && box.both == both && sameBits(box.world, o->getWorldTransform()) &&
            sameBits(box.interpolation, o->getInterpolationWorldTransform())) {
            m_broadphasePairCache->setAabb(o->getBroadphaseHandle(), box.min, box.max, m_dispatcher1);
            continue;
        }
        // As updateSingleAabb makes it, widened by the contact threshold.
        btVector3 min, max;
        shape->getAabb(o->getWorldTransform(), min, max);
        min -= threshold;
        max += threshold;
        if (both) {
            btVector3 min2, max2;
            shape->getAabb(o->getInterpolationWorldTransform(), min2, max2);
            min.setMin(min2 - threshold);
            max.setMax(max2 + threshold);
        }
        if (!o->isStaticObject() && (max - min).length2() >= btScalar(1e12)) {
            // Bullet takes such a body out of the simulation and says so.
            box.object = nullptr;
            updateSingleAabb(o);
            continue;
        }
        box = {o, shape, both, o->getWorldTransform(), o->getInterpolationWorldTransform(), min, max};
        m_broadphasePairCache->setAabb(o->getBroadphaseHandle(), min, max, m_dispatcher1);
    }
}

void IslandWorld::calculateSimulationIslands() {
    btSimulationIslandManager& manager = *m_islandManager;
    manager.updateActivationState(this, m_dispatcher1);
    btUnionFind& find = manager.getUnionFind();
    auto joins = [](const btCollisionObject* o) { return o && !o->isStaticOrKinematicObject(); };
    // Contacts predicted for swept bodies join islands too.
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        const btPersistentManifold& m = *m_predictiveManifolds[i];
        if (joins(m.getBody0()) && joins(m.getBody1()))
            find.unite(m.getBody0()->getIslandTag(), m.getBody1()->getIslandTag());
    }
    const int count = m_constraints.size();
    for (int i = 0; i < count; ++i) {
        // The joints lie side by side; their bodies are scattered: each body's island tag
        // is fetched a few joints ahead.
        if (i + 16 < count) __builtin_prefetch(m_constraints[i + 16]);
        if (i + 8 < count) {
            const btTypedConstraint& ahead = *m_constraints[i + 8];
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead.getRigidBodyA()) + stateAt);
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead.getRigidBodyB()) + stateAt);
        }
        const btTypedConstraint& c = *m_constraints[i];
        if (!c.isEnabled()) continue;
        const btRigidBody& a = c.getRigidBodyA();
        const btRigidBody& b = c.getRigidBodyB();
        if (joins(&a) && joins(&b)) find.unite(a.getIslandTag(), b.getIslandTag());
    }
    manager.storeIslandActivationState(this);
}

}  // namespace eng::detail
