#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/Harness.h"

using namespace eng;

namespace {

// A 20 x 20 m floor split by a wall along x = 0 from z = -10 to z = 6: the way from
// the left half to the right half goes round its end at z = 6..10.
struct Yard : Harness {
    explicit Yard(Vec3 start)
        : Harness([](Engine& e) {
              PhysicsWorld::install(e);
              NavigationSystem::install(e);
          }) {
        engine.scenes().add("yard", [this, start](Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<BoxCollider>().size = {20, 1, 20};
            auto& wall = s.createObject("Wall");
            wall.transform().setPosition({0, 1, -2});
            wall.addComponent<BoxCollider>().size = {0.4f, 2, 16};
            // A loose crate is no obstacle to the mesh: only static colliders count.
            auto& crate = s.createObject("Crate");
            crate.transform().setPosition({-5, 0.5f, 5});
            crate.addComponent<BoxCollider>();
            crate.addComponent<Rigidbody>();
            auto& walker = s.createObject("Walker");
            walker.transform().setPosition(start);
            agent = &walker.addComponent<NavMeshAgent>();
        });
        engine.loadSceneNow("yard");
    }
    NavMeshAgent* agent = nullptr;
};

}  // namespace

TEST(NavMeshAgentTest, WalksRoundTheWallAtItsSpeedAndStops) {
    Yard y({-4, 0, -6});
    y.agent->speed = 3;
    ASSERT_TRUE(y.agent->setDestination({4, 0, -6}));
    Vec3 last = y.agent->transform().position();
    float maxStep = 0, furthestZ = -100;
    for (int i = 0; i < 60 * 12; ++i) {
        y.frames(1);
        Vec3 p = y.agent->transform().position();
        // Over the ground: the first move also settles it onto the mesh's surface.
        maxStep = std::max(maxStep, distance(Vec3{p.x, 0, p.z}, Vec3{last.x, 0, last.z}));
        furthestZ = std::max(furthestZ, p.z);
        // Never through the wall.
        if (std::abs(p.x) < 0.2f) {
            EXPECT_GT(p.z, 5.5f) << "crossed the wall at z " << p.z;
        }
        last = p;
    }
    EXPECT_TRUE(y.agent->isOnNavMesh());
    EXPECT_LT(distance(y.agent->transform().position(), {4, 0, -6}), 0.5f);
    EXPECT_GT(furthestZ, 6.0f) << "the way is round the wall's end";
    EXPECT_LE(maxStep, 3.0f / 60 * 1.1f) << "faster than its speed";
    EXPECT_LT(y.agent->velocity().length(), 0.3f) << "it should have stopped";
}

TEST(NavMeshAgentTest, DisabledAgentStandsStillAndAnUnreachableTargetIsRefused) {
    Yard y({-4, 0, -6});
    y.agent->setDestination({-4, 0, 6});
    y.frames(30);
    y.agent->setEnabled(false);
    Vec3 held = y.agent->transform().position();
    y.frames(60);
    EXPECT_EQ(y.agent->transform().position(), held);
    y.agent->setEnabled(true);
    y.frames(60 * 6);
    EXPECT_LT(distance(y.agent->transform().position(), {-4, 0, 6}), 0.5f);
    // Far off the mesh: nothing to walk to.
    EXPECT_FALSE(y.agent->setDestination({0, 50, 0}));
}

// Eight walkers on a ring each cross to the opposite point, all through the middle at
// once: the crowd steers them round one another and every one arrives. Without the
// avoidance only the crowd's push apart of overlapping agents is left, and they meet
// 0.63 m apart, centre to centre.
TEST(NavMeshAgentTest, WalkersCrossingAtOnceKeepApartAndAllArrive) {
    Yard y({-5, 0, -9});
    constexpr int kWalkers = 8;
    const Vec3 centre{-5, 0, -2};
    std::vector<NavMeshAgent*> walkers{y.agent};
    for (int i = 1; i < kWalkers; ++i) {
        auto& o = y.scene().createObject("Walker");
        walkers.push_back(&o.addComponent<NavMeshAgent>());
    }
    std::vector<Vec3> goals;
    for (int i = 0; i < kWalkers; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kWalkers;
        const Vec3 offset{3.5f * std::cos(a), 0, 3.5f * std::sin(a)};
        walkers[static_cast<size_t>(i)]->transform().setPosition(centre + offset);
        goals.push_back(centre - offset);
    }
    y.frames(1);
    for (int i = 0; i < kWalkers; ++i)
        ASSERT_TRUE(walkers[static_cast<size_t>(i)]->setDestination(goals[static_cast<size_t>(i)]));
    float closest = 100;
    for (int f = 0; f < 60 * 15; ++f) {
        y.frames(1);
        for (int i = 0; i < kWalkers; ++i)
            for (int j = i + 1; j < kWalkers; ++j) {
                Vec3 a = walkers[static_cast<size_t>(i)]->transform().position();
                Vec3 b = walkers[static_cast<size_t>(j)]->transform().position();
                closest = std::min(closest, distance(Vec3{a.x, 0, a.z}, Vec3{b.x, 0, b.z}));
            }
    }
    EXPECT_GT(closest, 0.75f) << "two walkers of radius 0.4 walked into each other";
    for (int i = 0; i < kWalkers; ++i)
        EXPECT_LT(distance(walkers[static_cast<size_t>(i)]->transform().position(), goals[static_cast<size_t>(i)]),
                  0.5f)
            << "walker " << i;
}
