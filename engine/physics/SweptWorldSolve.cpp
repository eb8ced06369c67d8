// The constraint solving of a step, island by island in Bullet's order and batches, with
// the islands whose joints work hard solved and moved in parts.
#include <algorithm>
#include <cmath>

#include "engine/physics/PairManifolds.h"
#include "engine/physics/SweptWorld.h"

namespace eng::detail {

namespace {

struct ByIsland {
    bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const {
        return jointIsland(*l) < jointIsland(*r);
    }
};

}  // namespace

void SweptWorld::cutIslandsBy(const std::vector<JointRates>& rates, const std::vector<JointLink>& links,
                              btScalar projectBeyond, const std::function<void()>* afterPart) {
    rates_ = rates.empty() ? nullptr : &rates;
    afterPart_ = afterPart;
    links_ = &links;
    projectBeyond_ = projectBeyond;
}

void SweptWorld::islandJoints(int island, int& start, int& count) const {
    // Bullet's scan: the first joint of the island, then every one of it to the end.
    const int all = m_sortedConstraints.size();
    start = -1;
    count = 0;
    int i = 0;
    for (; i < all; ++i)
        if (jointIsland(*m_sortedConstraints[i]) == island) {
            start = i;
            break;
        }
    for (; i < all; ++i)
        if (jointIsland(*m_sortedConstraints[i]) == island) ++count;
}

void SweptWorld::solveConstraints(btContactSolverInfo& info) {
    // The same sort of the same list as Bullet's world: the same order of joints.
    const int count = m_constraints.size();
    m_sortedConstraints.resize(count);
    for (int i = 0; i < count; ++i) m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());
    noteJointRuns();

    islandParts_.clear();
    wholeParts_ = 1;
    linksGathered_ = predictedGathered_ = pairsGathered_ = false;
    mostParts_ = 1;
    batches_.world = this;
    batches_.info = &info;
    batches_.bodies.resize(0);
    batches_.manifolds.resize(0);
    batches_.constraints.resize(0);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    buildAndProcessIslands(batches_);
    batches_.solve();
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

int SweptWorld::partsFor(btCollisionObject** bodies, int count, btScalar dt) const {
    if (!rates_) return 1;
    JointRates island;
    for (int i = 0; i < count; ++i) {
        const int at = bodies[i]->getWorldArrayIndex();
        if (at >= 0 && static_cast<size_t>(at) < rates_->size()) island.add((*rates_)[static_cast<size_t>(at)]);
    }
    return island.parts(dt);
}

void SweptWorld::Batches::processIsland(btCollisionObject** islandBodies, int numBodies,
                                        btPersistentManifold** islandManifolds, int numManifolds, int islandId) {
    btAlignedObjectArray<btTypedConstraint*>& sorted = world->m_sortedConstraints;
    btConstraintSolver& solver = *world->m_constraintSolver;
    btTypedConstraint** all = sorted.size() ? &sorted[0] : nullptr;
    const int parts = world->partsFor(islandBodies, numBodies, info->m_timeStep);
    if (islandId < 0) {
        // Islands not split: everything in one go.
        if (parts > 1)
            world->solveInParts(islandBodies, numBodies, islandManifolds, numManifolds, all, sorted.size(), islandId,
                                parts, *info);
        else
            solver.solveGroup(islandBodies, numBodies, islandManifolds, numManifolds, all, sorted.size(), *info,
                              world->m_debugDrawer, world->getDispatcher());
        return;
    }
    int start = -1, joints = 0;
    world->islandJoints(islandId, start, joints);
    btTypedConstraint** first = start >= 0 ? &sorted[start] : nullptr;
    if (parts > 1) {
        // Alone, so that its parts leave the other islands of a batch alone; the islands
        // do not touch, so which batch solves one changes nothing.
        world->solveInParts(islandBodies, numBodies, islandManifolds, numManifolds, first, joints, islandId, parts,
                            *info);
        return;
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

void SweptWorld::Batches::solve() {
    world->m_constraintSolver->solveGroup(bodies.size() ? &bodies[0] : nullptr, bodies.size(),
                                          manifolds.size() ? &manifolds[0] : nullptr, manifolds.size(),
                                          constraints.size() ? &constraints[0] : nullptr, constraints.size(), *info,
                                          world->m_debugDrawer, world->getDispatcher());
    bodies.resize(0);
    manifolds.resize(0);
    constraints.resize(0);
}

void SweptWorld::solveInParts(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                              int numManifolds, btTypedConstraint** joints, int numJoints, int island, int parts,
                              const btContactSolverInfo& info) {
    // The island's last part is moved with the rest of the world, after the solving.
    if (island >= 0) {
        if (islandParts_.size() <= static_cast<size_t>(island)) islandParts_.resize(static_cast<size_t>(island) + 1, 1);
        islandParts_[static_cast<size_t>(island)] = parts;
    } else {
        wholeParts_ = parts;
    }
    mostParts_ = std::max(mostParts_, parts);
    btContactSolverInfo part = info;
    part.m_timeStep = info.m_timeStep / static_cast<btScalar>(parts);
    part.m_numIterations = std::max(kMinPartIterations, (info.m_numIterations + parts - 1) / parts);
    // A joint's limits mend their error by a fixed share in each step the solver takes,
    // at a speed of that share over the step: over n parts a limit pressed open (a
    // ragdoll lying tangled on the floor) was mended n times as fast, which flung the
    // limbs into the air and cut the next step into more parts still. Each part takes
    // 1/n of the share, so the whole step mends what it mended uncut. The joints' own
    // anchors keep their full share: a blast's gap is what the parts are for.
    biases_.resize(static_cast<size_t>(numJoints));
    for (int i = 0; i < numJoints; ++i) {
        if (joints[i]->getConstraintType() != CONETWIST_CONSTRAINT_TYPE) continue;
        auto& c = static_cast<btConeTwistConstraint&>(*joints[i]);
        biases_[static_cast<size_t>(i)] = c.getBiasFactor();
        c.setLimit(c.getSwingSpan1(), c.getSwingSpan2(), c.getTwistSpan(), c.getLimitSoftness(),
                   c.getBiasFactor() / static_cast<btScalar>(parts), c.getRelaxationFactor());
    }
    const std::vector<JointLink>& links = island >= 0 ? linksOf(island) : *links_;
    gatherPairs(manifolds, numManifolds, island);
    // A predicted point the solver acted on in any part is an impact: it keeps the
    // impulse of all the parts, as it would have from one whole step.
    size_t points = 0;
    for (const btPersistentManifold* m : predictedHere_) points += static_cast<size_t>(m->getNumContacts());
    impulses_.assign(points, 0);
    for (int k = 0; k < parts; ++k) {
        if (k > 0) {
            findContacts();
            manifolds = contacts_.size() ? &contacts_[0] : nullptr;
            numManifolds = contacts_.size();
        }
        m_constraintSolver->solveGroup(bodies, numBodies, manifolds, numManifolds, joints, numJoints, part,
                                       m_debugDrawer, getDispatcher());
        size_t at = 0;
        for (btPersistentManifold* m : predictedHere_)
            for (int p = 0; p < m->getNumContacts(); ++p) {
                btManifoldPoint& pt = m->getContactPoint(p);
                impulses_[at] += pt.m_appliedImpulse;
                if (k + 1 == parts) pt.m_appliedImpulse = impulses_[at];
                ++at;
            }
        if (k + 1 == parts) break;
        // Forces given before the step stay on the bodies until it ends, and act again
        // in each part's solving, for that part's time.
        move(bodies, numBodies, info.m_timeStep);
        if (projectBeyond_ > 0 && !links.empty()) projectJoints(*this, links, projectBeyond_, manifolds, numManifolds);
        if (afterPart_ && *afterPart_) (*afterPart_)();
    }
    for (int i = 0; i < numJoints; ++i) {
        if (joints[i]->getConstraintType() != CONETWIST_CONSTRAINT_TYPE) continue;
        auto& c = static_cast<btConeTwistConstraint&>(*joints[i]);
        c.setLimit(c.getSwingSpan1(), c.getSwingSpan2(), c.getTwistSpan(), c.getLimitSoftness(),
                   biases_[static_cast<size_t>(i)], c.getRelaxationFactor());
    }
}

void SweptWorld::gatherPairs(btPersistentManifold** manifolds, int count, int island) {
    // The broadphase pairs behind the island's contacts, each once, and its predicted
    // contacts, which belong to no pair. Taken before the first part: finding a pair's
    // contacts again may free some of the manifolds (a compound body's child that no
    // longer touches), so the island's list is read only here.
    if (!predictedGathered_) {
        predicted_.resize(static_cast<size_t>(m_predictiveManifolds.size()));
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            predicted_[static_cast<size_t>(i)] = m_predictiveManifolds[i];
        std::sort(predicted_.begin(), predicted_.end());
        predictedGathered_ = true;
    }
    pairs_.clear();
    predictedHere_.clear();
    btOverlappingPairCache& cache = *getPairCache();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = manifolds[i];
        if (std::binary_search(predicted_.begin(), predicted_.end(), m)) {
            predictedHere_.push_back(m);
            continue;
        }
        btBroadphaseProxy* a = const_cast<btCollisionObject*>(m->getBody0())->getBroadphaseHandle();
        btBroadphaseProxy* b = const_cast<btCollisionObject*>(m->getBody1())->getBroadphaseHandle();
        if (btBroadphasePair* pair = a && b ? cache.findPair(a, b) : nullptr) pairs_.push_back(pair);
    }
    // And the pairs of its bodies that had not touched yet: a limb flung against another
    // of its own, or onto the floor, meets it within the step.
    if (island >= 0) {
        if (!pairsGathered_) {
            for (auto& p : islandPairs_) p.clear();
            btBroadphasePairArray& all = cache.getOverlappingPairArray();
            for (int i = 0; i < all.size(); ++i) {
                const auto* x = static_cast<const btCollisionObject*>(all[i].m_pProxy0->m_clientObject);
                const auto* y = static_cast<const btCollisionObject*>(all[i].m_pProxy1->m_clientObject);
                const int tx = x->getIslandTag(), ty = y->getIslandTag();
                for (int tag : {tx, ty == tx ? -1 : ty}) {
                    if (tag < 0) continue;
                    if (islandPairs_.size() <= static_cast<size_t>(tag))
                        islandPairs_.resize(static_cast<size_t>(tag) + 1);
                    islandPairs_[static_cast<size_t>(tag)].push_back(&all[i]);
                }
            }
            pairsGathered_ = true;
        }
        if (static_cast<size_t>(island) < islandPairs_.size()) {
            const auto& own = islandPairs_[static_cast<size_t>(island)];
            pairs_.insert(pairs_.end(), own.begin(), own.end());
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
    island_ = island;
}

void SweptWorld::findContacts() {
    // The island's pairs go through the narrow phase again where the bodies now are, as
    // each step's collision detection does, so that a limb sliding or rolling on the
    // floor keeps touching it; the predicted points, ahead of their bodies, only learn
    // how far they have left to go. Pairs that did not touch at the start of the step are
    // not looked for: the sweeps keep fast bodies out of static surfaces meanwhile.
    auto& dispatcher = static_cast<btCollisionDispatcher&>(*getDispatcher());
    contacts_.resize(0);
    for (btBroadphasePair* pair : pairs_) {
        if (!pair->m_algorithm) {
            dispatcher.getNearCallback()(*pair, dispatcher, getDispatchInfo());
            if (!pair->m_algorithm) continue;
        } else {
            found_.resize(0);
            manifoldsOf(*pair->m_algorithm, *pair, found_);
            if (!staysApart(*pair)) dispatcher.getNearCallback()(*pair, dispatcher, getDispatchInfo());
        }
        found_.resize(0);
        manifoldsOf(*pair->m_algorithm, *pair, found_);
        // Only with the island's own bodies or what does not move: another island's body
        // is solved with its own island, and meets this one at the next step.
        auto ours = [this](const btCollisionObject* o) {
            return o->isStaticOrKinematicObject() || island_ < 0 || o->getIslandTag() == island_;
        };
        for (int i = 0; i < found_.size(); ++i) {
            const btCollisionObject* a = found_[i]->getBody0();
            const btCollisionObject* b = found_[i]->getBody1();
            if (ours(a) && ours(b) && dispatcher.needsResponse(a, b)) contacts_.push_back(found_[i]);
        }
    }
    for (btPersistentManifold* m : predictedHere_) {
        const btTransform& a = m->getBody0()->getWorldTransform();
        const btTransform& b = m->getBody1()->getWorldTransform();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& pt = m->getContactPoint(p);
            pt.m_positionWorldOnA = a(pt.m_localPointA);
            pt.m_positionWorldOnB = b(pt.m_localPointB);
            pt.m_distance1 = (pt.m_positionWorldOnA - pt.m_positionWorldOnB).dot(pt.m_normalWorldOnB);
        }
        contacts_.push_back(m);
    }
}

bool SweptWorld::staysApart(const btBroadphasePair& pair) const {
    // A pair with no contact point whose shapes now lie apart by more than a contact is
    // kept at finds none in the narrow phase, which then leaves it as it is: most pairs
    // of a cut island are limbs whose boxes merely overlapped at the step's start. Not so
    // a compound's pair with any manifold: its narrow phase drops the manifolds of
    // children that no longer overlap, which reorders the world's manifolds.
    for (int i = 0; i < found_.size(); ++i)
        if (found_[i]->getNumContacts() > 0) return false;
    const auto* x = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* y = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionShape& sx = *x->getCollisionShape();
    const btCollisionShape& sy = *y->getCollisionShape();
    if (found_.size() > 0 && (sx.isCompound() || sy.isCompound())) return false;
    btVector3 x0, x1, y0, y1;
    sx.getAabb(x->getWorldTransform(), x0, x1);
    sy.getAabb(y->getWorldTransform(), y0, y1);
    // A contact is kept up to its manifold's breaking threshold, a share of the smaller
    // shape's size (gContactBreakingThreshold of the radius about its centre, which
    // its box's half diagonal bounds); twice that and a centimetre more is well clear.
    const btScalar smaller = btScalar(0.5f) * std::min((x1 - x0).length(), (y1 - y0).length());
    const btScalar clear = btScalar(0.01f) + 2 * gContactBreakingThreshold * smaller;
    const btVector3 by(clear, clear, clear);
    return !TestAabbAgainstAabb2(x0 - by, x1 + by, y0, y1);
}

const std::vector<JointLink>& SweptWorld::linksOf(int island) {
    if (!linksGathered_) {
        for (auto& l : islandLinks_) l.clear();
        for (const JointLink& j : *links_) {
            const btRigidBody& side = j.a->isStaticOrKinematicObject() && j.b ? *j.b : *j.a;
            const int tag = side.getIslandTag();
            if (tag < 0) continue;
            if (islandLinks_.size() <= static_cast<size_t>(tag)) islandLinks_.resize(static_cast<size_t>(tag) + 1);
            islandLinks_[static_cast<size_t>(tag)].push_back(j);
        }
        linksGathered_ = true;
    }
    static const std::vector<JointLink> none;
    return static_cast<size_t>(island) < islandLinks_.size() ? islandLinks_[static_cast<size_t>(island)] : none;
}

}  // namespace eng::detail
