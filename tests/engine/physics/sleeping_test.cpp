#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/physics/ClassicRagdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

bool allAsleep(const ragdoll::Built& r) {
    return std::all_of(r.bodies.begin(), r.bodies.end(), [](const Rigidbody* b) { return b->isSleeping(); });
}

float highestLimb(const ragdoll::Built& r) {
    float y = -1e9f;
    for (const Rigidbody* b : r.bodies) y = std::max(y, b->transform().position().y);
    return y;
}

// Four ragdolls dropped lying across each other, each turned and shifted at random from
// `seed`, a little apart in height so that none starts inside another.
std::vector<ragdoll::Built> dropHeap(Scene& s, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<ragdoll::Built> men;
    for (int m = 0; m < 4; ++m) {
        const Quat lying = Quat::angleAxis(180 * u(rng), {0, 1, 0}) *
                           Quat::angleAxis((u(rng) < 0 ? 90.f : -90.f) + 20 * u(rng), {1, 0, 0}) *
                           Quat::angleAxis(20 * u(rng), {0, 0, 1});
        const Vec3 at{0.4f * u(rng), 0.35f + 0.45f * static_cast<float>(m), 0.4f * u(rng)};
        // The ragdoll's origin is at its feet: its middle, a metre up, goes to `at`.
        men.push_back(ragdoll::build(s, at - lying * Vec3{0, 1, 0}, lying));
    }
    return men;
}

}  // namespace

// Ragdolls dropped in a heap, left alone, come to rest lying down and sleep; nothing
// forces them. Once asleep, one thrown by code and one hit by a falling ball both wake
// and move as a whole.
TEST(Sleeping, RagdollsLyingStillSleepAndWakeWhenThrownOrHit) {
    std::array<ragdoll::Built, 4> men;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        // Two apart, two dropped across each other, so that limbs rest on limbs.
        men[0] = ragdoll::build(s, {-4, 0.05f, 0});
        men[1] = ragdoll::build(s, {4, 0.05f, 0}, Quat::angleAxis(80, {1, 0, 0}));
        men[2] = ragdoll::build(s, {0, 0.6f, 0}, Quat::angleAxis(90, {1, 0, 0}));
        men[3] = ragdoll::build(s, {0, 1.2f, 0.2f}, Quat::angleAxis(90, {0, 0, 1}) * Quat::angleAxis(90, {1, 0, 0}));
    });
    const bool slept = ps.framesUntil(
        [&] { return std::all_of(men.begin(), men.end(), [](const auto& m) { return allAsleep(m); }); }, 30 * 60);
    ASSERT_TRUE(slept) << "ragdolls lying still should fall asleep within 30 s";
    // Asleep lying down or on each other, not held up in the air.
    for (const auto& m : men) EXPECT_LT(highestLimb(m), 0.9f);

    // Thrown by its pelvis: every limb wakes and the body goes, the head with it.
    const Vec3 pelvisFrom = men[0].bodies[0]->transform().position();
    const Vec3 headFrom = men[0].bodies[2]->transform().position();
    men[0].bodies[0]->setVelocity({0, 8, 6});
    ps.frames(30);
    for (const Rigidbody* b : men[0].bodies) EXPECT_FALSE(b->isSleeping());
    EXPECT_GT((men[0].bodies[0]->transform().position() - pelvisFrom).length(), 0.1f);
    EXPECT_GT((men[0].bodies[2]->transform().position() - headFrom).length(), 0.05f) << "the head follows";

    // Hit: a heavy ball dropped on the second one's pelvis wakes him and shoves him.
    const Vec3 hitAt = men[1].bodies[0]->transform().position();
    std::array<Vec3, ragdoll::kLimbs> before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = men[1].bodies[i]->transform().position();
    Rigidbody& ball = addBall(ps.engine.scene(), hitAt + Vec3{0, 2, 0}, 0.3f);
    ball.mass = 20;
    ps.frames(45);
    EXPECT_FALSE(allAsleep(men[1]));
    float moved = 0;
    for (size_t i = 0; i < before.size(); ++i)
        moved = std::max(moved, (men[1].bodies[i]->transform().position() - before[i]).length());
    EXPECT_GT(moved, 0.05f);
}

// Heaps of ragdolls come to rest and sleep, however they fell. Limbs lying tangled hold
// some joint limits open, and a limit mends its error with a push each step: a forearm
// that could roll freely about its own length on the floor took that push into the roll
// and rocked for good, 4 mm to and fro at 5 rad/s, keeping its heap awake. Most heaps
// sleep within 11 s; the slowest of sixty seeds took 21 s.
TEST(Sleeping, HeapsOfRagdollsDroppedAnyWayComeToRestAndSleep) {
    std::vector<unsigned> awake;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::vector<ragdoll::Built> men;
        PhysicsScene ps([&](Scene& s) {
            addFloor(s);
            men = dropHeap(s, seed);
        });
        const bool slept = ps.framesUntil(
            [&] { return std::all_of(men.begin(), men.end(), [](const auto& m) { return allAsleep(m); }); }, 30 * 60);
        if (!slept) awake.push_back(seed);
        for (const auto& m : men) EXPECT_LT(highestLimb(m), 0.9f) << "heap " << seed << " is held up in the air";
    }
    EXPECT_EQ(awake, std::vector<unsigned>{}) << "seeds of the heaps still awake after 30 s";
}

// A sleeping body is left out of the work of each step, yet each way it changes place
// must reach the physics, or rays and falling bodies pass through it, and come back to
// its transform: put to sleep by code in flight, moved by code while asleep, and woken
// and pushed by a body falling on it.
TEST(Sleeping, ASleepingBodyIsFoundWhereItIs) {
    Rigidbody* flyer = nullptr;
    Rigidbody* moved = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        auto& f = addBall(s, {0, 20, 0}, 0.25f, "Flyer");
        f.useGravity = false;
        flyer = &f;
        moved = &addBall(s, {-10, 0.5f, 0}, 0.5f, "Moved");
    });
    flyer->setVelocity({40, 0, 0});  // 0.8 m a step: far beyond the box's slack
    ps.frames(6);
    flyer->sleep();
    ps.frames(3);
    ASSERT_TRUE(flyer->isSleeping());
    const Vec3 at = flyer->transform().position();
    ASSERT_GT(at.x, 3.f);
    RaycastHit hit;
    ASSERT_TRUE(ps.physics->raycast({{at.x + 0.2f, 30, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.rigidbody, flyer) << "the ray passed where the sleeping ball lies";

    ps.frames(300);
    ASSERT_TRUE(moved->isSleeping());
    moved->transform().setPosition({-10, 0.5f, 8});
    ps.frames(1);
    ASSERT_TRUE(ps.physics->raycast({{-10, 30, 8}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.rigidbody, moved);
    ASSERT_TRUE(ps.physics->raycast({{-10, 30, 0}, {0, -1, 0}}, hit));
    EXPECT_NE(hit.rigidbody, moved) << "the box stayed where the ball was";

    ps.frames(300);
    ASSERT_TRUE(moved->isSleeping());
    Rigidbody* dropped = &addBall(ps.scene(), {-10.3f, 3, 8}, 0.5f, "Dropped");
    dropped->mass = 20;
    const Vec3 before = moved->transform().position();
    ps.frames(60);
    EXPECT_GT((moved->transform().position() - before).length(), 0.1f) << "the ball hit was not pushed";
    EXPECT_LT(dropped->transform().position().x, -10.6f) << "the falling ball went through the sleeping one";
}

// Each way code touches a sleeping body between steps takes effect at the next step,
// though the step looks only at the bodies awake after the last one and those touched.
TEST(Sleeping, CodeTouchingASleepingBodyActsAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> touch;
        Vec3 expected;       // where the ball is a few frames later
        bool rolls = false;  // or only how far along z it has rolled at least
    };
    const Case cases[] = {
        {"transform set",
         [](Rigidbody& b) {
             b.transform().setPosition({3, 0.5f, 0});
         },
         {3, 0.5f, 0}},
        {"local position set",
         [](Rigidbody& b) {
             b.transform().setLocalPosition({0, 0.5f, 4});
         },
         {0, 0.5f, 4}},
        {"move position",
         [](Rigidbody& b) {
             b.movePosition({-2, 0.5f, 0});
         },
         {-2, 0.5f, 0}},
        {"kinematic field, then moved",
         [](Rigidbody& b) {
             b.isKinematic = true;
             b.transform().setPosition({0, 3, 0});
         },
         {0, 3, 0}},
        {"set kinematic, then moved",
         [](Rigidbody& b) {
             b.setKinematic(true);
             b.transform().setPosition({0, 2, 0});
         },
         {0, 2, 0}},
        {"velocity",
         [](Rigidbody& b) {
             b.setVelocity({0, 0, 3});
         },
         {0, 0.5f, 0.2f},
         true},
    };
    for (const Case& c : cases) {
        Rigidbody* ball = nullptr;
        PhysicsScene ps([&](Scene& s) {
            addFloor(s);
            ball = &addBall(s, {0, 0.5f, 0});
        });
        ps.frames(300);
        ASSERT_TRUE(ball->isSleeping()) << c.name;
        c.touch(*ball);
        ps.frames(10);
        const Vec3 at = ball->transform().position();
        if (c.rolls)
            EXPECT_GT(at.z, c.expected.z) << c.name;
        else
            EXPECT_LT((at - c.expected).length(), 0.02f) << c.name << ": at " << at.x << " " << at.y << " " << at.z;
        EXPECT_LT((ball->position() - at).length(), 1e-4f) << c.name << ": the body and its object disagree";
    }
}
