// A convex sweep over a list of candidates that comes out as Bullet's sweep through the
// whole broadphase.
#include "engine/physics/CandidateSweep.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

namespace eng::detail {

bool CandidateSweep::usable(const btCollisionWorld& world) {
    return dynamic_cast<const btDbvtBroadphase*>(world.getBroadphase()) != nullptr;
}

namespace {

// Well beyond the millimetre within which Bullet's cast counts a hit, and beyond any
// rounding of the boxes.
constexpr btScalar kNear = 0.01f;

}  // namespace

CandidateSweep::CastBox CandidateSweep::castBox(const btConvexShape& shape, const btTransform& from,
                                                const btTransform& to) {
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
    btTransform turn;
    turn.setIdentity();
    turn.setRotation(from.getRotation());
    CastBox box;
    shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, box.lo, box.hi);
    return box;
}

void CandidateSweep::pathBox(const CastBox& cast, const btTransform& from, const btTransform& to, btVector3& lo,
                             btVector3& hi) {
    lo = from.getOrigin();
    hi = from.getOrigin();
    lo.setMin(to.getOrigin());
    hi.setMax(to.getOrigin());
    lo += cast.lo;
    hi += cast.hi;
}

void CandidateSweep::run(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                         const btTransform& to, const CastBox& cast, btCollisionObject* const* candidates, int count,
                         btCollisionWorld::ConvexResultCallback& result, btScalar allowedPenetration) {
    const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
    const btVector3 &castLo = cast.lo, &castHi = cast.hi;
    // The ray the walk follows, worked out as Bullet's sweep callback does.
    const btVector3& rayFrom = from.getOrigin();
    const btVector3 path = to.getOrigin() - from.getOrigin();
    const btVector3 dir = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int k = 0; k < 3; ++k) {
        inverse[k] = dir[k] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[k];
        signs[k] = inverse[k] < 0.0;
    }
    const btScalar lambdaMax = dir.dot(path);

    // The candidates the walk would reach: their leaf meets the ray grown by the cast
    // box. (Every node above a leaf holds the leaf's box, so the walk gets down to it.)
    met_.clear();
    for (int i = 0; i < count; ++i) {
        btCollisionObject* object = candidates[i];
        auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle());
        if (!proxy || !proxy->leaf) continue;
        auto reaches = [&](const btVector3& lo, const btVector3& hi) {
            btVector3 bounds[2] = {lo - castHi, hi - castLo};
            btScalar tmin = 1, lambdaMin = 0;
            return btRayAabb2(rayFrom, inverse, signs, bounds, tmin, lambdaMin, lambdaMax);
        };
        if (!reaches(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs())) continue;
        // A leaf is the object's box grown by a margin, and for a moving object where it
        // was when the broadphase last looked. Where the cast box never comes within
        // kNear of the object's own box on the way, the sweep cannot meet it: Bullet's
        // cast counts a hit only within a millimetre of the shape, margins included, and
        // the boxes hold the shapes with their margins.
        btVector3 lo, hi;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
        if (!reaches(lo - btVector3(kNear, kNear, kNear), hi + btVector3(kNear, kNear, kNear))) continue;
        if (!result.needsCollision(proxy)) continue;
        met_.push_back(object);
    }

    // In the walk's order: the moving set's tree before the fixed one's, each depth first
    // with a node's second child before its first.
    order_.resize(met_.size());
    for (size_t i = 0; i < met_.size(); ++i) order_[i] = static_cast<int>(i);
    if (met_.size() > 1) {
        ways_.clear();
        wayStart_.clear();
        for (btCollisionObject* object : met_) {
            const btDbvtNode* node = static_cast<btDbvtProxy*>(object->getBroadphaseHandle())->leaf;
            const auto start = ways_.size();
            wayStart_.push_back(static_cast<int>(start));
            for (; node->parent; node = node->parent) ways_.push_back(node->parent->childs[1] == node ? 0 : 1);
            ways_.push_back(node == broadphase.m_sets[0].m_root ? 0 : 1);
            std::reverse(ways_.begin() + static_cast<std::ptrdiff_t>(start), ways_.end());
        }
        wayStart_.push_back(static_cast<int>(ways_.size()));
        auto way = [this](int i) {
            return std::make_pair(ways_.begin() + wayStart_[static_cast<size_t>(i)],
                                  ways_.begin() + wayStart_[static_cast<size_t>(i) + 1]);
        };
        std::sort(order_.begin(), order_.end(), [&way](int a, int b) {
            const auto [a0, a1] = way(a);
            const auto [b0, b1] = way(b);
            return std::lexicographical_compare(a0, a1, b0, b1);
        });
    }

    for (const int i : order_) {
        // As the walk does: nothing further once a hit lies at the very start.
        if (result.m_closestHitFraction == btScalar(0.f)) break;
        btCollisionObject* object = met_[static_cast<size_t>(i)];
        world.objectQuerySingle(&shape, from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                result, allowedPenetration);
    }
}

}  // namespace eng::detail
