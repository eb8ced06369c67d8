#pragma once

// Internal to engine/physics: a convex sweep that looks only at a list of objects, with
// the outcome Bullet's own sweep through the whole broadphase would have.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace eng::detail {

// btCollisionWorld::convexSweepTest over a btDbvtBroadphase, with the broadphase's walk
// replaced by a list that holds every object `result` may accept. Each listed object is
// met when the broadphase's walk would meet it (the same test of the swept box against
// its leaf of the tree) and in the order of that walk, so the closest hit, and which of
// two hits at the same fraction counts, come out as Bullet's own to the bit. Objects not
// in the list are never looked at: the caller vouches that `result` refuses them.
class CandidateSweep {
public:
    // Whether the sweeps can go this way at all: the broadphase must be a btDbvtBroadphase.
    static bool usable(const btCollisionWorld& world);

    // The cast shape's box over the sweep about its origin, turning included, as
    // convexSweepTest takes it.
    struct CastBox {
        btVector3 lo, hi;
    };
    static CastBox castBox(const btConvexShape& shape, const btTransform& from, const btTransform& to);
    // The box around the whole path that a listed object's leaf must meet to be looked
    // at, for a caller that finds its candidates by place (a superset of the walk's test).
    static void pathBox(const CastBox& cast, const btTransform& from, const btTransform& to, btVector3& lo,
                        btVector3& hi);

    void run(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from, const btTransform& to,
             const CastBox& cast, btCollisionObject* const* candidates, int count,
             btCollisionWorld::ConvexResultCallback& result, btScalar allowedPenetration = 0);
    void run(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionObject* const* candidates, int count, btCollisionWorld::ConvexResultCallback& result,
             btScalar allowedPenetration = 0) {
        run(world, shape, from, to, castBox(shape, from, to), candidates, count, result, allowedPenetration);
    }

private:
    // The objects of the sweep being run that the walk would meet, and for each where the
    // walk meets it: its tree (0 the moving set, 1 the fixed one), then at each node
    // from the root down 0 for the child the walk takes first, 1 for the other.
    std::vector<btCollisionObject*> met_;
    std::vector<unsigned char> ways_;
    std::vector<int> wayStart_, order_;
};

}  // namespace eng::detail
