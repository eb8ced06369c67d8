#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/PairManifolds.h"

using namespace eng::detail;

namespace {

// A body whose one sphere sits off its centre, the way our world builds a body whose
// collider is set off from its object: a compound of one child, with no AABB tree.
struct OffsetBall {
    OffsetBall(btCollisionWorld& world, const btVector3& at, bool compound) : sphere(0.1f) {
        shape = compound ? static_cast<btCollisionShape*>(&holder) : &sphere;
        if (compound) holder.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.05f, 0)), &sphere);
        object.setCollisionShape(shape);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addCollisionObject(&object);
    }
    btSphereShape sphere;
    btCompoundShape holder{false, 1};
    btCollisionShape* shape;
    btCollisionObject object;
};

}  // namespace

// Whether two bodies in contact are found touching must not depend on their shapes being
// compounds: Bullet's compound-compound pair lists no manifolds of its own.
TEST(PairManifolds, EveryPairOfOverlappingShapesListsItsContact) {
    for (int kinds = 0; kinds < 4; ++kinds) {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btCollisionWorld world(&dispatcher, &broadphase, &config);
        OffsetBall a(world, {0, 0, 0}, kinds & 1);
        OffsetBall b(world, {0.15f, 0, 0}, kinds & 2);
        world.performDiscreteCollisionDetection();
        btBroadphasePair* pair =
            world.getPairCache()->findPair(a.object.getBroadphaseHandle(), b.object.getBroadphaseHandle());
        ASSERT_TRUE(pair && pair->m_algorithm) << kinds;
        btManifoldArray manifolds;
        manifoldsOf(*pair->m_algorithm, *pair, manifolds);
        int points = 0;
        for (int i = 0; i < manifolds.size(); ++i) points += manifolds[i]->getNumContacts();
        EXPECT_GT(points, 0) << "shapes " << kinds;
    }
}
