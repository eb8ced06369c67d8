/*
 * Walks a CharacterController through small scenes and checks where it ends up and what it reports
 * about ground, walls and velocity. MoverScene builds the floor, the test's obstacle and the
 * mover; walk() then pairs each move with one physics frame. The bounds follow from speed times
 * frames at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// A floor plus one mover standing on it at the origin; `extra` adds the obstacle.
struct MoverScene {
    explicit MoverScene(const std::function<void(Scene&)>& extra) {
        // Built in the constructor's body because the callback sets `mover`: from the initializer
        // list it would run before `mover`'s own nullptr initializer, which would then wipe the
        // pointer.
        ps = std::make_unique<PhysicsScene>([&](Scene& s) {
            addFloor(s);
            extra(s);
            auto& o = s.createObject("Player");
            o.transform().setPosition({0, 1.0f, 0});
            mover = &o.addComponent<CharacterController>();
            mover->height = 2;
            mover->radius = 0.5f;
            mover->stepOffset = 0.3f;
            mover->slopeLimit = 45;
        });
    }
    // Walks along `dir` at `speed` with gravity for `frames` frames, as the walker does.
    void walk(Vec3 dir, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            float dt = PhysicsScene::kFrame;
            // move() takes a displacement, hence dt in both parts. The fall is a steady 9.81 units
            // a second, not an accelerating one, and keeps pressing the mover onto the ground.
            mover->move(dir * (speed * dt) + Vec3{0, -9.81f * dt, 0});
            ps->frames(1);
        }
    }
    Vec3 feet() const { return mover->transform().position() - Vec3{0, 1, 0}; }

    std::unique_ptr<PhysicsScene> ps;
    CharacterController* mover = nullptr;
};

GameObject& ramp(Scene& s, float degrees) {
    // A long slab tilted about z, rising toward +x from the origin.
    auto& o = s.createObject("Ramp");
    float len = 20;
    float rad = degrees * 3.14159265f / 180;
    o.transform().setRotation(Quat::angleAxis(degrees, {0, 0, 1}));
    // Puts the slab's lower end at x = 2. At 25 degrees the centre is at about (11.06, 3.98) and
    // the low end's top edge at y = -0.02, just under the floor, so no lip stands in the way.
    o.transform().setPosition({2 + std::cos(rad) * len * 0.5f, std::sin(rad) * len * 0.5f - 0.25f, 0});
    o.addComponent<BoxCollider>().size = {len, 0.5f, 6};
    return o;
}

}  // namespace

TEST(Mover, StandsGroundedOnTheFloorAndNotInTheAir) {
    MoverScene m([](Scene&) {});
    m.walk({}, 0, 5);
    EXPECT_TRUE(m.mover->isGrounded());
    EXPECT_NEAR(m.feet().y, 0.f, 0.1f);
    m.mover->transform().setPosition({0, 5, 0});
    // Grounding must follow the latest move: this one ends near y = 4.9, out of reach of the
    // floor.
    m.mover->move({0, -0.1f, 0});
    EXPECT_FALSE(m.mover->isGrounded());
}

TEST(Mover, StopsAtAWallAndSlidesAlongIt) {
    MoverScene m([](Scene& s) { addBox(s, {3, 1.5f, 0}, {1, 3, 10}, "Wall"); });
    m.walk({1, 0, 0}, 5, 60);
    // The wall's face is at x = 2.5: the capsule stops a radius before it.
    EXPECT_NEAR(m.mover->transform().position().x, 2.f, 0.1f);
    EXPECT_TRUE(m.mover->collisionFlags() & kCollisionSides);
    float z = m.mover->transform().position().z;
    // Some 3.5 units a second point along z, so half a second gives at most 1.77.
    m.walk(Vec3{1, 0, 1}.normalized(), 5, 30);
    EXPECT_NEAR(m.mover->transform().position().x, 2.f, 0.1f);
    EXPECT_GT(m.mover->transform().position().z, z + 1.5f);  // slid along the wall
    EXPECT_TRUE(m.mover->isGrounded());
}

TEST(Mover, ClimbsSmallStepsButNotHighOnes) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        // The step spans x = 3 to 7: six units of walking leave a climber on top, while a blocked
        // capsule stops a radius short, at 2.5. The stepOffset of 0.3 lies between the two
        // heights.
        MoverScene m([&](Scene& s) { addBox(s, {5, c.stepHeight / 2, 0}, {4, c.stepHeight, 10}, "Step"); });
        m.walk({1, 0, 0}, 4, 90);
        float x = m.mover->transform().position().x;
        if (c.climbs) {
            EXPECT_GT(x, 4.f) << c.stepHeight;
            EXPECT_NEAR(m.feet().y, c.stepHeight, 0.1f);
            EXPECT_TRUE(m.mover->isGrounded());
        } else {
            EXPECT_NEAR(x, 2.5f, 0.1f) << c.stepHeight;
            EXPECT_NEAR(m.feet().y, 0.f, 0.1f);
        }
    }
}

TEST(Mover, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{25, true}, Case{60, false}}) {
        MoverScene m([&](Scene& s) { ramp(s, c.degrees); });
        m.walk({1, 0, 0}, 4, 180);
        if (c.climbs) {
            EXPECT_GT(m.feet().y, 2.f) << c.degrees;
            EXPECT_TRUE(m.mover->isGrounded());
        } else {
            EXPECT_LT(m.feet().y, 0.8f) << c.degrees;
            EXPECT_LT(m.mover->transform().position().x, 3.f);
            // Pressed against the foot of the slope, it slides off it onto the floor and
            // stands there.
            EXPECT_TRUE(m.mover->isGrounded()) << c.degrees;
        }
    }
}

TEST(Mover, VelocityIsTheDistanceReallyTravelled) {
    MoverScene m([](Scene& s) { addBox(s, {3, 1.5f, 0}, {1, 3, 10}, "Wall"); });
    m.walk({1, 0, 0}, 3, 5);
    EXPECT_NEAR(m.mover->velocity().x, 3.f, 0.05f);
    // The wall stops the capsule after 2 units, well within these 60 frames, so velocity() must
    // fall to 0 although 3 is still asked for.
    m.walk({1, 0, 0}, 3, 60);
    EXPECT_NEAR(m.mover->velocity().x, 0.f, 0.05f);
}
