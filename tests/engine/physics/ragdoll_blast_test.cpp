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
    uint32_t state = 12345;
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

Figures fiftyBlasts(const Blast& kind, float projection, float maxAngular, int iterations = 0) {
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
    Dice dice;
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
    if (std::getenv("RAGDOLL_BLAST_FIGURES"))
        std::printf(
            "%s projection %.3f cap %.0f iterations %d: widest gap %.3f m, one second after %.3f m, deepest into a "
            "wall %.3f m\n",
            kind.tumbling ? "tumbling" : "strongest", static_cast<double>(projection), static_cast<double>(maxAngular),
            ps.physics->solverIterations(), static_cast<double>(f.widestGap), static_cast<double>(f.widestSettled),
            static_cast<double>(f.deepest));
    return f;
}

}  // namespace

// Fifty of the strongest point blasts in a row at a ragdoll in a closed room: a second
// after each, its joints are closed again to within 15 cm (without the projection limbs
// end metres apart and stay 25 cm and more apart), and no limb ever goes as far as the
// middle of a wall, floor or ceiling (beyond which it would come out on the other side).
TEST(RagdollBlast, LimbsHoldTogetherAndStayInTheRoomThroughFiftyBlasts) {
    Figures f = fiftyBlasts(kStrongest, PhysicsWorld::kDefaultJointProjection, Rigidbody::kDefaultMaxAngularVelocity);
    EXPECT_LE(f.widestSettled, 0.15f);
    EXPECT_LE(f.widestGap, 1.0f);
    EXPECT_LT(f.deepest, 0.15f);
}

// The figures behind the choice of cap and projection (run with
// --gtest_also_run_disabled_tests and RAGDOLL_BLAST_FIGURES=1).
TEST(RagdollBlast, DISABLED_FiguresForEachSetting) {
    for (const Blast& kind : {kStrongest, kTumbling}) {
        for (float projection : {0.f, PhysicsWorld::kDefaultJointProjection})
            for (float cap : {7.f, 50.f, 100.f, 1e9f}) fiftyBlasts(kind, projection, cap);
        for (int iterations : {10, 20, 40})
            for (float projection : {0.f, 0.01f, 0.02f, 0.05f}) fiftyBlasts(kind, projection, 100, iterations);
    }
}
