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

// A point blast as the game's strongest one acts on what it reaches: every limb in reach
// is sent away from the centre at the blast's speed and given a tumbling torque impulse.
void blast(const ragdoll::Built& man, Vec3 centre, float speed, float radius, Dice& dice) {
    for (Rigidbody* rb : man.bodies) {
        Vec3 away = rb->transform().position() - centre;
        if (away.length() > radius) continue;
        rb->setVelocity(away.normalized() * speed);
        rb->addRelativeTorque({dice.range(50, 90), dice.range(50, 90), dice.range(50, 90)}, ForceMode::Impulse);
    }
}

struct Figures {
    float widestGap = 0;      // at any step
    float widestSettled = 0;  // one second after a blast
    bool leftTheRoom = false;
};

Figures fiftyBlasts(float projection, float maxAngular) {
    ragdoll::Built man;
    PhysicsScene ps([&](Scene& s) {
        buildRoom(s);
        man = ragdoll::build(s, {0, 0, 0});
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
        blast(man, centre, 58.5f, 4.5f, dice);
        for (int i = 0; i < 75; ++i) {  // 1.25 s between blasts
            ps.frames(1);
            float gap = ps.physics->largestJointGap();
            f.widestGap = std::max(f.widestGap, gap);
            if (i == 60) f.widestSettled = std::max(f.widestSettled, gap);
            for (size_t k = 0; k < man.limbs.size(); ++k) {
                // Inside: the limb's axis has not gone past a wall's face by more than
                // its own radius (a limb pressed hard into a wall dents it a little).
                const float r = ragdoll::limbs()[k].radius;
                const Vec3 lo = kRoomMin - Vec3{r, r, r}, hi = kRoomMax + Vec3{r, r, r};
                GameObject* limb = man.limbs[k];
                Vec3 p = limb->transform().position();
                if (p.x < lo.x || p.y < lo.y || p.z < lo.z || p.x > hi.x || p.y > hi.y || p.z > hi.z)
                    f.leftTheRoom = true;
            }
        }
    }
    if (std::getenv("RAGDOLL_BLAST_FIGURES"))
        std::printf("projection %.3f cap %.0f: widest gap %.3f m, one second after %.3f m, left the room %d\n",
                    static_cast<double>(projection), static_cast<double>(maxAngular), static_cast<double>(f.widestGap),
                    static_cast<double>(f.widestSettled), f.leftTheRoom);
    return f;
}

}  // namespace

// Fifty of the strongest point blasts in a row at a ragdoll in a closed room: no joint
// opens by more than 10 cm at any step (without the projection limbs end metres apart).
TEST(RagdollBlast, LimbsHoldTogetherThroughFiftyBlasts) {
    Figures f = fiftyBlasts(PhysicsWorld::kDefaultJointProjection, Rigidbody::kDefaultMaxAngularVelocity);
    EXPECT_LE(f.widestGap, 0.10f);
    EXPECT_LE(f.widestSettled, 0.10f);
}

// The figures behind the choice of cap and projection (run with
// --gtest_also_run_disabled_tests and RAGDOLL_BLAST_FIGURES=1).
TEST(RagdollBlast, DISABLED_FiguresForEachSetting) {
    for (float projection : {0.f, PhysicsWorld::kDefaultJointProjection})
        for (float cap : {7.f, 50.f, 100.f, 1e9f}) fiftyBlasts(projection, cap);
}
