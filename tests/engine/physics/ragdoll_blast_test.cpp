#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/physics/ClassicRagdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// The kitchen's inside: 8 m wide, 9 m deep, 3 m high, walled by 0.3 m slabs.
constexpr Vec3 kRoomMin{-4, 0, -4.5f}, kRoomMax{4, 3, 4.5f};

void buildRoom(Scene& s) {
    const float t = 0.3f;
    const Vec3 size = kRoomMax - kRoomMin, mid = (kRoomMax + kRoomMin) * 0.5f;
    addBox(s, {mid.x, kRoomMin.y - t / 2, mid.z}, {size.x + 2 * t, t, size.z + 2 * t}, "Floor");
    addBox(s, {mid.x, kRoomMax.y + t / 2, mid.z}, {size.x + 2 * t, t, size.z + 2 * t}, "Ceiling");
    addBox(s, {kRoomMin.x - t / 2, mid.y, mid.z}, {t, size.y, size.z}, "WallW");
    addBox(s, {kRoomMax.x + t / 2, mid.y, mid.z}, {t, size.y, size.z}, "WallE");
    addBox(s, {mid.x, mid.y, kRoomMin.z - t / 2}, {size.x, size.y, t}, "WallS");
    addBox(s, {mid.x, mid.y, kRoomMax.z + t / 2}, {size.x, size.y, t}, "WallN");
}

// A small fixed-seed generator: the same blasts on every run.
struct Dice {
    uint32_t state;
    float range(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// A point blast: every limb in reach is sent away from the centre at the blast's speed.
// The game's strongest (the top level at the slider's top step) sends at 45 m/s within
// 4 m; the harsher kind also gives each limb a tumbling torque impulse of 50 to 90 about
// each axis, as an older blast did (it spun light limbs at thousands of rad/s).
struct Blast {
    float speed, radius;
    bool tumbling;
};
constexpr Blast kStrongest{45, 4, false}, kTumbling{58.5f, 4.5f, true};

void blast(const ragdoll::Built& man, Vec3 centre, const Blast& kind, Dice& dice) {
    for (Rigidbody* rb : man.bodies) {
        Vec3 away = rb->transform().position() - centre;
        if (away.length() > kind.radius) continue;
        rb->setVelocity(away.normalized() * kind.speed);
        if (kind.tumbling)
            rb->addRelativeTorque({dice.range(50, 90), dice.range(50, 90), dice.range(50, 90)}, ForceMode::Impulse);
    }
}

struct Figures {
    float widestGap = 0;      // at any step
    float widestSettled = 0;  // one second after a blast
    float deepest = -1;       // the deepest a limb's axis went into a wall, floor or ceiling
};

Figures fiftyBlasts(const Blast& kind, float projection, float maxAngular, int iterations = 0, uint32_t seed = 12345) {
    ragdoll::Built man;
    PhysicsScene ps([&](Scene& s) {
        if (iterations > 0) PhysicsWorld::of(s.engine())->setSolverIterations(iterations);
        buildRoom(s);
        man = ragdoll::build(s, {0, 0.05f, 0});  // feet just above the floor
        for (Rigidbody* rb : man.bodies) {
            rb->mass = 6;
            rb->maxAngularVelocity = maxAngular;
        }
        PhysicsWorld::of(s.engine())->setJointProjection(projection);
    });
    Dice dice{seed};
    Figures f;
    ps.frames(30);
    for (int b = 0; b < 50; ++b) {
        // Where a tap on him would land: near his pelvis, a little off to one side.
        Vec3 centre = man.bodies[0]->transform().position() +
                      Vec3{dice.range(-0.3f, 0.3f), dice.range(-0.3f, 0.1f), dice.range(-0.3f, 0.3f)};
        blast(man, centre, kind, dice);
        for (int i = 0; i < 75; ++i) {  // 1.25 s between blasts
            ps.frames(1);
            float gap = ps.physics->largestJointGap();
            f.widestGap = std::max(f.widestGap, gap);
            if (i == 60) f.widestSettled = std::max(f.widestSettled, gap);
            for (GameObject* limb : man.limbs) {
                // How far the limb's axis has gone past a face of the room, into a wall.
                const Vec3 p = limb->transform().position();
                const float depth = std::max({kRoomMin.x - p.x, kRoomMin.y - p.y, kRoomMin.z - p.z, p.x - kRoomMax.x,
                                              p.y - kRoomMax.y, p.z - kRoomMax.z});
                f.deepest = std::max(f.deepest, depth);
            }
        }
    }
    return f;
}

}  // namespace

// Fifty of the strongest point blasts in a row at a ragdoll of heavy limbs in a closed
// room lower than the kitchen: no joint ever opens by 20 cm, a second after each blast
// every one is closed to within 5 cm, and no limb goes as far as the middle of a wall,
// floor or ceiling (beyond which it would come out on the other side). Uncut steps let
// the limbs part by half a metre in the blast's step, and a limb stopped at a wall while
// the rest flew on opened its joint. (The game's own man in the kitchen is held to 10 cm
// by tests/game/ragdolls/blast_hold_test.cpp.)
TEST(RagdollBlast, LimbsHoldTogetherAndStayInTheRoomThroughFiftyBlasts) {
    Figures f = fiftyBlasts(kStrongest, PhysicsWorld::kDefaultJointProjection, Rigidbody::kDefaultMaxAngularVelocity);
    EXPECT_LT(f.widestGap, 0.20f);
    EXPECT_LT(f.widestSettled, 0.05f);
    EXPECT_LT(f.deepest, 0.15f);
}

// The figures behind the choice of projection, over twenty series of blasts (run with
// --gtest_also_run_disabled_tests).
TEST(RagdollBlast, DISABLED_FiguresForEachSetting) {
    for (const Blast& kind : {kStrongest, kTumbling})
        for (float projection : {0.f, 0.01f, 0.02f, 0.05f}) {
            Figures worst;
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                Figures f = fiftyBlasts(kind, projection, Rigidbody::kDefaultMaxAngularVelocity, 0, seed * 7919);
                worst.widestGap = std::max(worst.widestGap, f.widestGap);
                worst.widestSettled = std::max(worst.widestSettled, f.widestSettled);
                worst.deepest = std::max(worst.deepest, f.deepest);
            }
            std::printf("%s projection %.2f, worst of 20: widest gap %.3f m, one second after %.3f m, deepest %.3f m\n",
                        kind.tumbling ? "tumbling" : "strongest", static_cast<double>(projection),
                        static_cast<double>(worst.widestGap), static_cast<double>(worst.widestSettled),
                        static_cast<double>(worst.deepest));
        }
}
