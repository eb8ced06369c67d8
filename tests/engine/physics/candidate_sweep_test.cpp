#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/CandidateSweep.h"
#include "engine/physics/LeafGrid.h"
#include "tests/engine/physics/SweptFloorWorld.h"

using namespace eng::detail;

namespace {

// Floor tiles meeting at seams, two walls meeting in a corner, a kinematic block and a
// heap of loose boxes: enough objects for a broadphase tree of some depth, surfaces in
// both of its sets (those that stopped moving go to the fixed one), and places where a
// sweep meets two surfaces at the same fraction.
struct Yard : SweptFloorWorld {
    Yard() {
        world->removeCollisionObject(&floor);  // the tiles are the floor here
        world->setForceUpdateAllAabbs(false);
        auto addStatic = [this](btCollisionShape& shape, const btVector3& at, int flags) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            object->setCollisionFlags(flags);
            world->addCollisionObject(object.get());
            statics.push_back(std::move(object));
        };
        for (int x = -2; x < 2; ++x)
            for (int z = -2; z < 2; ++z)
                addStatic(tileShape, btVector3(static_cast<float>(x) + 0.5f, -0.5f, static_cast<float>(z) + 0.5f),
                          btCollisionObject::CF_STATIC_OBJECT);
        addStatic(wallShape, btVector3(2.1f, 1, 0), btCollisionObject::CF_STATIC_OBJECT);
        addStatic(sideShape, btVector3(0, 1, 2.1f), btCollisionObject::CF_STATIC_OBJECT);
        addStatic(blockShape, btVector3(-1, 0.3f, -1), btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < 60; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            info.m_startWorldTransform = btTransform(
                btQuaternion(0.3f * static_cast<float>(i), 0.1f, 0),
                btVector3(-1.5f + 0.5f * static_cast<float>(i % 7), 0.2f + 0.25f * static_cast<float>(i / 14),
                          -1.5f + 0.45f * static_cast<float>(i % 8)));
            boxes.push_back(std::make_unique<btRigidBody>(info));
            world->addRigidBody(boxes.back().get());
        }
        // Settled for a while: the tree is rebuilt, the still surfaces go to the fixed set.
        for (int step = 0; step < 30; ++step) world->stepSimulation(0.02f, 0);
    }
    ~Yard() {
        for (auto& b : boxes) world->removeRigidBody(b.get());
        for (auto& s : statics) world->removeCollisionObject(s.get());
        world->addCollisionObject(&floor);
    }

    btBoxShape tileShape{btVector3(0.5f, 0.5f, 0.5f)}, wallShape{btVector3(0.1f, 1, 2)},
        sideShape{btVector3(2, 1, 0.1f)}, blockShape{btVector3(0.3f, 0.3f, 0.3f)},
        boxShape{btVector3(0.1f, 0.1f, 0.1f)};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> boxes;
};

// Takes whatever it meets but the swept body itself.
struct AnyHit : btCollisionWorld::ClosestConvexResultCallback {
    AnyHit(const btCollisionObject* me, const btTransform& from, const btTransform& to)
        : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()), me(me) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != me && ClosestConvexResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* me;
};

struct Sweep {
    const btConvexShape* shape;
    btTransform from, to;
};

}  // namespace

// The sweep over a list meets what Bullet's sweep through the whole broadphase meets: the
// same object at the same fraction, normal and point, to the bit, whatever order the list
// is in, and with the list the grid of leaves finds about the path. Random sweeps over the heap and the surfaces, and
// sweeps that start touching two surfaces at once (a ball on a seam of the floor, in the corner of the walls, at a
// tile's edge by the block), where the walk's order alone says which of the two counts.
TEST(CandidateSweep, MeetsWhatTheWholeBroadphaseMeetsInItsOrder) {
    Yard y;
    ASSERT_TRUE(CandidateSweep::usable(*y.world));
    btSphereShape ball(0.08f);
    btCapsuleShape limb(0.05f, 0.4f);
    const btQuaternion level = btQuaternion::getIdentity();
    std::vector<Sweep> sweeps = {
        // On a seam (x = 0) and on a corner of four tiles, pressed down into them.
        {&ball, btTransform(level, btVector3(0, 0.075f, 0.3f)), btTransform(level, btVector3(0.05f, -0.2f, 0.3f))},
        {&ball, btTransform(level, btVector3(1, 0.07f, 1)), btTransform(level, btVector3(1.1f, -0.1f, 0.9f))},
        {&ball, btTransform(level, btVector3(-1, 0.075f, 0)), btTransform(level, btVector3(-1, -0.3f, 0))},
        // In the corner of the two walls, and against the wall and the floor at once.
        {&ball, btTransform(level, btVector3(1.925f, 0.5f, 1.925f)), btTransform(level, btVector3(2.3f, 0.4f, 2.3f))},
        {&ball, btTransform(level, btVector3(1.925f, 0.075f, 0.5f)), btTransform(level, btVector3(2.2f, -0.2f, 0.5f))},
        // Coming down while rolling about its length to lie half a millimetre above a
        // tile: Bullet's cast, stepping short for the turn, counts that as meeting it.
        {&limb, btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(1.6f, 0.3f, -1.85f)),
         btTransform(btQuaternion(btVector3(1, 0, 0), 2.f) * btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI),
                     btVector3(1.6f, 0.0505f, -1.85f))},
        // Along the seam, falling across a tile's edge beside the kinematic block.
        {&limb, btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, 0.04f, -1.5f)),
         btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, -0.1f, 1.5f))},
        {&ball, btTransform(level, btVector3(-0.62f, 0.2f, -0.5f)), btTransform(level, btVector3(-0.8f, -0.1f, -0.5f))},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-2.2f, 2.2f), height(-0.1f, 1.2f), move(-1.5f, 1.5f),
        turn(-1.5f, 1.5f);
    for (int i = 0; i < 300; ++i) {
        const btVector3 at(across(random), height(random), across(random));
        const btQuaternion start(turn(random), turn(random), turn(random));
        sweeps.push_back({i % 2 ? static_cast<const btConvexShape*>(&ball) : &limb, btTransform(start, at),
                          btTransform(start * btQuaternion(turn(random), 0, turn(random)),
                                      at + btVector3(move(random), move(random), move(random)))});
    }

    // Every object of the world, first in reverse, then shuffled; then those the grid finds.
    std::vector<btCollisionObject*> objects(y.world->getCollisionObjectArray().size());
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i] = y.world->getCollisionObjectArray()[static_cast<int>(objects.size() - 1 - i)];
    LeafGrid grid;
    grid.build(*y.world);
    CandidateSweep candidates;
    int hits = 0, atStart = 0, fromGrid = 0;
    for (int order = 0; order < 3; ++order) {
        if (order == 1) std::shuffle(objects.begin(), objects.end(), random);
        for (size_t i = 0; i < sweeps.size(); ++i) {
            const Sweep& s = sweeps[i];
            if (order == 2) {
                btVector3 lo, hi;
                CandidateSweep::pathBox(CandidateSweep::castBox(*s.shape, s.from, s.to), s.from, s.to, lo, hi);
                objects.clear();
                if (!grid.gather(lo - btVector3(0.01f, 0.01f, 0.01f), hi + btVector3(0.01f, 0.01f, 0.01f), objects))
                    continue;
                ++fromGrid;
            }
            AnyHit whole(nullptr, s.from, s.to), listed(nullptr, s.from, s.to);
            y.world->convexSweepTest(s.shape, s.from, s.to, whole);
            candidates.run(*y.world, *s.shape, s.from, s.to, objects.data(), static_cast<int>(objects.size()), listed);
            ASSERT_EQ(listed.hasHit(), whole.hasHit()) << "sweep " << i;
            if (!whole.hasHit()) continue;
            hits += order == 0;
            atStart += order == 0 && whole.m_closestHitFraction == 0;
            EXPECT_EQ(listed.m_closestHitFraction, whole.m_closestHitFraction) << "sweep " << i;
            EXPECT_EQ(listed.m_hitCollisionObject, whole.m_hitCollisionObject) << "sweep " << i;
            EXPECT_TRUE(listed.m_hitNormalWorld == whole.m_hitNormalWorld) << "sweep " << i;
            EXPECT_TRUE(listed.m_hitPointWorld == whole.m_hitPointWorld) << "sweep " << i;
        }
    }
    EXPECT_GT(hits, 100) << "the sweeps reach the heap and the surfaces";
    EXPECT_GE(atStart, 6) << "the sweeps that start touching two surfaces";
    EXPECT_GT(fromGrid, 250) << "sweeps short enough for the grid";
}
