#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/BlockPool.h"
#include "engine/physics/WorldDispatcher.h"
#include "engine/physics/WorldImpl.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng::detail;

namespace {

TEST(BlockPool, GrowsByChunksWithAlignedBlocksAndReusesTheLastGivenBack) {
    BlockPool pool(100);  // not a multiple of 16
    EXPECT_EQ(pool.blockSize(), 112u);
    // More blocks than the small first chunk holds, so that the pool has to grow.
    const size_t count = BlockPool::kFirstChunkBytes / pool.blockSize() * 3;
    std::vector<void*> blocks;
    std::set<uintptr_t> distinct;
    for (size_t i = 0; i < count; ++i) {
        void* b = pool.allocate();
        ASSERT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
        ASSERT_TRUE(pool.owns(b));
        // The whole block is usable: no two overlap.
        auto at = distinct.insert(reinterpret_cast<uintptr_t>(b)).first;
        if (at != distinct.begin()) {
            ASSERT_GE(*at - *std::prev(at), pool.blockSize());
        }
        if (std::next(at) != distinct.end()) {
            ASSERT_GE(*std::next(at) - *at, pool.blockSize());
        }
        blocks.push_back(b);
    }
    EXPECT_GE(pool.chunkCount(), 2u);
    EXPECT_EQ(pool.blocksInUse(), count);
    // Memory of someone else is not the pool's, nor the byte past a chunk's last block.
    std::vector<char> other(256);
    int onStack = 0;
    EXPECT_FALSE(pool.owns(other.data()));
    EXPECT_FALSE(pool.owns(&onStack));

    pool.release(blocks[5]);
    pool.release(blocks[count - 1]);
    EXPECT_EQ(pool.blocksInUse(), count - 2);
    EXPECT_EQ(pool.allocate(), blocks[count - 1]);
    EXPECT_EQ(pool.allocate(), blocks[5]);
    // With none given back, a fresh block that is none of the others.
    void* fresh = pool.allocate();
    EXPECT_EQ(distinct.count(reinterpret_cast<uintptr_t>(fresh)), 0u);
}

TEST(BlockPool, ABlockLargerThanAChunkGetsAChunkOfItsOwn) {
    BlockPool pool(BlockPool::kChunkBytes + 1000);
    void* a = pool.allocate();
    void* b = pool.allocate();
    EXPECT_NE(a, b);
    EXPECT_TRUE(pool.owns(a));
    EXPECT_TRUE(pool.owns(static_cast<char*>(b) + pool.blockSize() - 1));
    EXPECT_EQ(pool.chunkCount(), 2u);
}

// A heap of boxes poured onto a floor and partly taken away while it moves, in a world
// built with Bullet's dispatcher or with ours: manifolds and algorithms come and go by
// the hundred, beyond the pools' first chunks.
template <class Dispatcher>
struct Pour {
    Pour() : config(worldCollisionInfo()), dispatcher(&config) {
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        floorShape = std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30));
        floor = std::make_unique<btCollisionObject>();
        floor->setCollisionShape(floorShape.get());
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world->addCollisionObject(floor.get());
        boxShape = std::make_unique<btBoxShape>(btVector3(0.2f, 0.15f, 0.1f));
        btVector3 inertia;
        boxShape->calculateLocalInertia(1, inertia);
        for (int i = 0; i < 400; ++i) {
            const btVector3 at(static_cast<float>(i % 8) * 0.3f, 0.3f + static_cast<float>(i / 64) * 0.35f,
                               static_cast<float>((i / 8) % 8) * 0.25f);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, boxShape.get(), inertia);
            info.m_startWorldTransform = btTransform(btQuaternion(0.3f * static_cast<float>(i), 0.2f, 0.1f), at);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world->addRigidBody(bodies.back().get());
        }
    }
    ~Pour() {
        for (auto& b : bodies)
            if (b->isInWorld()) world->removeRigidBody(b.get());
        world->removeCollisionObject(floor.get());
    }
    void run(int steps) {
        for (int s = 0; s < steps; ++s) {
            world->stepSimulation(1.f / 60, 0);
            if (s == steps / 2)
                for (size_t i = 0; i < bodies.size(); i += 3) world->removeRigidBody(bodies[i].get());
            manifolds.push_back(dispatcher.getNumManifolds());
        }
    }
    // Each manifold knows its place in the dispatcher's list (Bullet reads it to remove one).
    bool indicesHold() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            if (dispatcher.getInternalManifoldPointer()[i]->m_index1a != i) return false;
        return true;
    }

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btCollisionShape> floorShape, boxShape;
    std::unique_ptr<btCollisionObject> floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<int> manifolds;  // the count after each step
};

TEST(WorldDispatcher, StepsExactlyAsBulletsOwnDispatcherWhileManifoldsComeAndGo) {
    Pour<btCollisionDispatcher> plain;
    Pour<WorldDispatcher> ours;
    plain.run(120);
    ours.run(120);
    EXPECT_EQ(ours.manifolds, plain.manifolds);
    EXPECT_TRUE(ours.indicesHold());
    EXPECT_GE(ours.dispatcher.manifoldPool().chunkCount(), 2u);
    EXPECT_EQ(ours.dispatcher.manifoldPool().blocksInUse(), static_cast<size_t>(ours.dispatcher.getNumManifolds()));
    for (size_t i = 0; i < plain.bodies.size(); ++i) {
        const btTransform& a = plain.bodies[i]->getWorldTransform();
        const btTransform& b = ours.bodies[i]->getWorldTransform();
        ASSERT_EQ(a.getOrigin(), b.getOrigin()) << "body " << i;
        ASSERT_EQ(a.getRotation(), b.getRotation()) << "body " << i;
    }
}

TEST(WorldDispatcher, AnAlgorithmLargerThanThePoolsBlocksIsAllocatedAlone) {
    btDefaultCollisionConfiguration config(worldCollisionInfo());
    WorldDispatcher dispatcher(&config);
    const int block = static_cast<int>(dispatcher.algorithmPool().blockSize());
    void* small = dispatcher.allocateCollisionAlgorithm(block);
    void* large = dispatcher.allocateCollisionAlgorithm(block + 64);
    EXPECT_TRUE(dispatcher.algorithmPool().owns(small));
    EXPECT_FALSE(dispatcher.algorithmPool().owns(large));
    dispatcher.freeCollisionAlgorithm(large);
    dispatcher.freeCollisionAlgorithm(small);
    EXPECT_EQ(dispatcher.algorithmPool().blocksInUse(), 0u);
}

TEST(WorldBody, ItsListOfObjectsNotCollidedWithGrowsBeyondItsOwnMemoryAndShrinksBack) {
    // A body's list starts in the body's own memory and moves out when it outgrows it
    // (a chest held by many joints): nothing may be lost on the way, nor freed twice.
    PhysicsScene scene;
    WorldImpl& world = *scene.physics->impl();
    btSphereShape shape(0.5f);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape);
    PooledBody body = world.makeBody(info);
    std::vector<std::unique_ptr<btCollisionObject>> others;
    for (int i = 0; i < 20; ++i) others.push_back(std::make_unique<btCollisionObject>());
    for (int i = 0; i < 20; ++i) {
        body->setIgnoreCollisionCheck(others[static_cast<size_t>(i)].get(), true);
        for (int k = 0; k <= i; ++k) ASSERT_FALSE(body->checkCollideWith(others[static_cast<size_t>(k)].get())) << i;
        if (i + 1 < 20) {
            ASSERT_TRUE(body->checkCollideWith(others[static_cast<size_t>(i + 1)].get())) << i;
        }
    }
    for (int i = 0; i < 20; i += 2) body->setIgnoreCollisionCheck(others[static_cast<size_t>(i)].get(), false);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(body->checkCollideWith(others[static_cast<size_t>(i)].get()), i % 2 == 0) << i;
    // A second body made in the same memory after the first is gone starts with an empty list.
    body.reset();
    PooledBody next = world.makeBody(info);
    EXPECT_EQ(next->getNumObjectsWithoutCollision(), 0);
    EXPECT_TRUE(next->checkCollideWith(others[1].get()));
}

}  // namespace
