#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/IslandWorld.h"

using namespace eng::detail;

namespace {

// Chains of jointed boxes dropped in a heap on a floor, some hung from a fixed point, in
// a world of type W: plain Bullet solving (SweptWorld) or our island solving.
template <class W>
struct Heap {
    explicit Heap(int minimumBatch, bool splitIslands) {
        world = std::make_unique<W>(&dispatcher, &broadphase, &solver, &config);
        world->getSolverInfo().m_minimumSolverBatchSize = minimumBatch;
        world->getSimulationIslandManager()->setSplitIslands(splitIslands);
        floorShape = std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20));
        floor = std::make_unique<btCollisionObject>();
        floor->setCollisionShape(floorShape.get());
        floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world->addCollisionObject(floor.get());
        boxShape = std::make_unique<btBoxShape>(btVector3(0.2f, 0.1f, 0.15f));
        btVector3 inertia;
        boxShape->calculateLocalInertia(2, inertia);
        for (int chain = 0; chain < 14; ++chain) {
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 4; ++link) {
                // Chains overlap each other's path as they fall, so islands merge and split.
                const btVector3 at(static_cast<float>(chain % 4) * 0.5f + static_cast<float>(link) * 0.45f,
                                   1.f + static_cast<float>(chain) * 0.35f, static_cast<float>(chain / 4) * 0.4f);
                btRigidBody::btRigidBodyConstructionInfo info(2, nullptr, boxShape.get(), inertia);
                info.m_startWorldTransform = btTransform(btQuaternion(0.1f * chain, 0.2f, 0.05f * link), at);
                auto body = std::make_unique<btRigidBody>(info);
                world->addRigidBody(body.get());
                if (previous) {
                    btTransform inA(btQuaternion::getIdentity(), btVector3(0.225f, 0, 0));
                    btTransform inB(btQuaternion::getIdentity(), btVector3(-0.225f, 0, 0));
                    joints.push_back(std::make_unique<btConeTwistConstraint>(*previous, *body, inA, inB));
                    joints.back()->setLimit(0.6f, 0.6f, 0.3f);
                    world->addConstraint(joints.back().get(), true);
                } else if (chain % 5 == 0) {
                    // Hung from a fixed point: the joint's island is that of its second body.
                    joints.push_back(std::make_unique<btConeTwistConstraint>(
                        btTypedConstraint::getFixedBody(), *body,
                        btTransform(btQuaternion::getIdentity(), at + btVector3(0, 0.3f, 0)),
                        btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0))));
                    world->addConstraint(joints.back().get(), true);
                }
                previous = body.get();
                bodies.push_back(std::move(body));
            }
        }
    }
    ~Heap() {
        for (auto& j : joints) world->removeConstraint(j.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
        world->removeCollisionObject(floor.get());
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btCollisionShape> floorShape, boxShape;
    std::unique_ptr<btCollisionObject> floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
};

// The same pose to the bit: every entry of the origin and the basis.
bool samePose(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r) {
        if (a.getOrigin()[r] != b.getOrigin()[r]) return false;
        for (int c = 0; c < 3; ++c)
            if (a.getBasis()[r][c] != b.getBasis()[r][c]) return false;
    }
    return true;
}

}  // namespace

// Solving island by island from the table of joint runs gives Bullet's own result to the
// bit, with islands solved one by one, in batches, or not split at all, and as bodies fall
// asleep and islands merge.
TEST(IslandWorld, SolvesToTheSamePosesAsBulletsWorld) {
    struct Case {
        int minimumBatch;
        bool split;
    };
    for (Case c : {Case{1, true}, Case{128, true}, Case{20, true}, Case{128, false}}) {
        Heap<SweptWorld> plain(c.minimumBatch, c.split);
        Heap<IslandWorld> ours(c.minimumBatch, c.split);
        int awakeAtEnd = 0;
        for (int step = 0; step < 600; ++step) {
            plain.world->stepSimulation(0.02f, 0);
            ours.world->stepSimulation(0.02f, 0);
        }
        for (size_t i = 0; i < plain.bodies.size(); ++i) {
            const btTransform& a = plain.bodies[i]->getWorldTransform();
            const btTransform& b = ours.bodies[i]->getWorldTransform();
            ASSERT_TRUE(samePose(a, b)) << "body " << i << ", batch " << c.minimumBatch;
            awakeAtEnd += ours.bodies[i]->isActive() ? 1 : 0;
        }
        // The heap really came to rest on the floor, part of it asleep.
        EXPECT_LT(awakeAtEnd, static_cast<int>(ours.bodies.size())) << "batch " << c.minimumBatch;
    }
}
