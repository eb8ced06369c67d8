#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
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

// The same vector to the bit (a zero's sign included).
bool sameBits(const btVector3& a, const btVector3& b) {
    for (int i = 0; i < 3; ++i) {
        uint32_t x = 0, y = 0;
        std::memcpy(&x, &a[i], sizeof x);
        std::memcpy(&y, &b[i], sizeof y);
        if (x != y) return false;
    }
    return true;
}

// The same pose to the bit: every entry of the origin and the basis.
bool samePose(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r) {
        if (a.getOrigin()[r] != b.getOrigin()[r]) return false;
        for (int c = 0; c < 3; ++c)
            if (a.getBasis()[r][c] != b.getBasis()[r][c]) return false;
    }
    return true;
}

// Stops every body of a heap and puts it to sleep, as if the heap had come to rest.
template <class H>
void putToSleep(H& heap) {
    for (auto& b : heap.bodies) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(ISLAND_SLEEPING);
    }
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

// Islands falling asleep, all of them asleep, and woken again, by a kinematic paddle
// pushed through the heap (it wakes what it touches without joining their islands) and by
// a box dropped on it: the same poses and the same sleeping bodies as Bullet's world.
TEST(IslandWorld, SleepsAndWakesAsBulletsWorldDoes) {
    Heap<SweptWorld> plain(128, true);
    Heap<IslandWorld> ours(128, true);
    struct Extra {
        btBoxShape shape{btVector3(0.3f, 0.3f, 0.3f)};
        std::unique_ptr<btRigidBody> paddle, box;
    };
    Extra extras[2];
    btDiscreteDynamicsWorld* worlds[2] = {plain.world.get(), ours.world.get()};
    auto awake = [](const auto& heap) {
        int n = 0;
        for (const auto& b : heap.bodies) n += b->isActive() ? 1 : 0;
        return n;
    };
    auto same = [&](const char* when) {
        for (size_t i = 0; i < plain.bodies.size(); ++i) {
            ASSERT_TRUE(samePose(plain.bodies[i]->getWorldTransform(), ours.bodies[i]->getWorldTransform()))
                << "body " << i << " " << when;
            ASSERT_EQ(plain.bodies[i]->getActivationState(), ours.bodies[i]->getActivationState())
                << "body " << i << " " << when;
        }
    };
    auto run = [&](int steps) {
        for (int s = 0; s < steps; ++s) {
            for (int w = 0; w < 2; ++w) {
                if (btRigidBody* p = extras[w].paddle.get()) {
                    btTransform t = p->getWorldTransform();
                    t.setOrigin(t.getOrigin() + btVector3(0.02f, 0, 0));
                    p->setWorldTransform(t);
                }
                worlds[w]->stepSimulation(0.02f, 0);
            }
        }
    };
    run(600);
    same("as the heap falls asleep");
    // The chains hung from a point swing on for long: everything is put to sleep, so that
    // steps with every body asleep are met.
    putToSleep(plain);
    putToSleep(ours);
    run(20);
    same("asleep");
    ASSERT_EQ(awake(ours), 0);
    for (int w = 0; w < 2; ++w) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &extras[w].shape);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(-1, 0.3f, 0.4f));
        extras[w].paddle = std::make_unique<btRigidBody>(info);
        extras[w].paddle->setCollisionFlags(extras[w].paddle->getCollisionFlags() |
                                            btCollisionObject::CF_KINEMATIC_OBJECT);
        extras[w].paddle->setActivationState(DISABLE_DEACTIVATION);
        worlds[w]->addRigidBody(extras[w].paddle.get());
    }
    run(150);
    same("pushed by the paddle");
    EXPECT_GT(awake(ours), 0);
    for (int w = 0; w < 2; ++w) {
        worlds[w]->removeRigidBody(extras[w].paddle.get());
        extras[w].paddle.reset();
    }
    run(300);
    same("settling again");
    for (int w = 0; w < 2; ++w) {
        btVector3 inertia;
        extras[w].shape.calculateLocalInertia(5, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(5, nullptr, &extras[w].shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(0.8f, 3, 0.6f));
        extras[w].box = std::make_unique<btRigidBody>(info);
        worlds[w]->addRigidBody(extras[w].box.get());
    }
    run(100);
    same("hit by the box");
    EXPECT_GT(awake(ours), 0);
    for (int w = 0; w < 2; ++w) worlds[w]->removeRigidBody(extras[w].box.get());
}

// Our world with Bullet's own boxes: every object's recomputed at every step.
struct EveryBoxWorld : IslandWorld {
    using IslandWorld::IslandWorld;
    // Bullet's own, past our world's: the reference.
    void updateAabbs() override { btCollisionWorld::updateAabbs(); }  // NOLINT(bugprone-parent-virtual-call)
};

// The broadphase boxes of sleeping and static objects, which our world recomputes only
// when something they are made of changed: the same boxes to the bit as Bullet's
// recomputed ones, with the floor moved, a sleeping body moved without waking it, given
// another shape, and its shape scaled in place.
TEST(IslandWorld, BoxesOfSleepingObjectsFollowWhatMovesThem) {
    Heap<EveryBoxWorld> plain(128, true);
    Heap<IslandWorld> ours(128, true);
    auto& island = static_cast<IslandWorld&>(*ours.world);
    for (int s = 0; s < 300; ++s) {
        plain.world->stepSimulation(0.02f, 0);
        ours.world->stepSimulation(0.02f, 0);
    }
    putToSleep(plain);
    putToSleep(ours);
    btBoxShape bigger(btVector3(0.4f, 0.2f, 0.3f)), scaled(btVector3(0.2f, 0.1f, 0.15f));
    btBoxShape scaledToo(btVector3(0.2f, 0.1f, 0.15f));
    btBoxShape* scaledIn[2] = {&scaled, &scaledToo};
    // What each stage does to a world (0: plain, 1: ours) before it steps.
    struct Stage {
        const char* name;
        void (*change)(btDiscreteDynamicsWorld&, btCollisionObject& floor, btRigidBody& body, btBoxShape& bigger,
                       btBoxShape& scaled);
    };
    const Stage stages[] = {
        {"asleep", [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody&, btBoxShape&, btBoxShape&) {}},
        {"floor moved",
         [](btDiscreteDynamicsWorld&, btCollisionObject& floor, btRigidBody&, btBoxShape&, btBoxShape&) {
             floor.setWorldTransform(btTransform(btQuaternion(0.01f, 0, 0), btVector3(0.1f, -0.52f, 0)));
         }},
        {"body moved asleep",
         [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody& body, btBoxShape&, btBoxShape&) {
             btTransform t = body.getWorldTransform();
             t.setOrigin(t.getOrigin() + btVector3(0, 0.5f, 0.25f));
             body.setWorldTransform(t);
         }},
        {"body's interpolation pose moved",
         [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody& body, btBoxShape&, btBoxShape&) {
             btTransform t = body.getInterpolationWorldTransform();
             t.setOrigin(t.getOrigin() + btVector3(0.3f, 0, 0));
             body.setInterpolationWorldTransform(t);
         }},
        {"another shape", [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody& body, btBoxShape& big,
                             btBoxShape&) { body.setCollisionShape(&big); }},
        {"shape given", [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody& body, btBoxShape&,
                           btBoxShape& sc) { body.setCollisionShape(&sc); }},
        {"shape scaled in place", [](btDiscreteDynamicsWorld&, btCollisionObject&, btRigidBody&, btBoxShape&,
                                     btBoxShape& sc) { sc.setLocalScaling(btVector3(2, 2, 2)); }},
    };
    for (const Stage& stage : stages) {
        stage.change(*plain.world, *plain.floor, *plain.bodies[9], bigger, *scaledIn[0]);
        stage.change(*ours.world, *ours.floor, *ours.bodies[9], bigger, *scaledIn[1]);
        // A shape changed in place is told (our world does it whenever it builds shapes).
        if (std::string(stage.name) == "shape scaled in place") island.forgetBoxes();
        plain.world->stepSimulation(0.02f, 0);
        ours.world->stepSimulation(0.02f, 0);
        ASSERT_EQ(plain.world->getNumCollisionObjects(), ours.world->getNumCollisionObjects());
        for (int i = 0; i < plain.world->getNumCollisionObjects(); ++i) {
            const btBroadphaseProxy& a = *plain.world->getCollisionObjectArray()[i]->getBroadphaseHandle();
            const btBroadphaseProxy& b = *ours.world->getCollisionObjectArray()[i]->getBroadphaseHandle();
            ASSERT_TRUE(sameBits(a.m_aabbMin, b.m_aabbMin)) << stage.name << ", object " << i;
            ASSERT_TRUE(sameBits(a.m_aabbMax, b.m_aabbMax)) << stage.name << ", object " << i;
        }
        EXPECT_FALSE(ours.bodies[9]->isActive()) << stage.name << ": the body was to stay asleep";
    }
}
