#include "game/breakables/cube_destroy_trigger.h"

#include <gtest/gtest.h>

#include "tests/game/GameWorld.h"
#include "tests/game/breakables/BreakablePieces.h"

namespace {

struct Cube {
    TestBreakable parts;
    game::cube_destroy_trigger* breaker = nullptr;
};

// A 5 kg cube on the floor with a trigger volume around it, breaking at 2 m/s.
Cube buildCube(eng::Scene& s) {
    Cube c;
    c.parts = testBreakable(s, {0, 0.3f, 0}, 5);
    auto& volume = c.parts.intact->addComponent<eng::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {0.9f, 0.9f, 0.9f};
    c.breaker = &c.parts.intact->addComponent<game::cube_destroy_trigger>();
    c.breaker->object_ok = c.parts.intact;
    c.breaker->cube_ok_collider = c.parts.collider;
    c.breaker->cubefractures.assign(c.parts.cells.begin(), c.parts.cells.end());
    c.breaker->collisionmagnitude = 2;
    return c;
}

float cellMass(const Cube& c, size_t i) { return c.parts.cells[i]->getComponent<eng::Rigidbody>()->mass; }

}  // namespace

// Knocked hard enough the cube breaks and its cells get masses from 1 to 10 kg; nudged it
// stays whole.
TEST(CubeDestroyTriggerTest, BreaksOnItsOwnSpeedWithNewCellMasses) {
    for (float speed : {1.f, 12.f}) {
        Cube c;
        GameWorld w([&](eng::Scene& s) {
            pieces::floor(s);
            c = buildCube(s);
            flyingBall(s, {-1.5f, 0.3f, 0}, {speed, 0, 0}, 4, "", 0.15f);
        });
        w.seconds(1.5f);
        SCOPED_TRACE(speed);
        const bool hard = speed > 5;
        EXPECT_EQ(broken(c.parts), hard);
        EXPECT_EQ(c.parts.intact->activeSelf(), !hard);
        if (!hard) continue;
        EXPECT_FALSE(c.parts.collider->enabled());
        for (size_t i = 0; i < c.parts.cells.size(); ++i) {
            EXPECT_EQ(c.parts.cells[i]->transform().parent(), nullptr);
            EXPECT_GE(cellMass(c, i), game::cube_destroy_trigger::kMinCellMass);
            EXPECT_LE(cellMass(c, i), game::cube_destroy_trigger::kMaxCellMass);
        }
    }
}

// Something tagged "Ammo" flying into the trigger breaks it at once, before it even
// touches the cube, and the cells keep the masses they were built with. Anything else
// in the trigger does nothing.
TEST(CubeDestroyTriggerTest, AmmoInTheTriggerBreaksItAndCellsKeepTheirMasses) {
    for (const char* tag : {"Ammo", "Enemy"}) {
        Cube c;
        eng::GameObject* ball = nullptr;
        GameWorld w([&](eng::Scene& s) {
            pieces::floor(s);
            c = buildCube(s);
            c.breaker->collisionmagnitude = 1000;  // no contact breaks it here
            ball = &flyingBall(s, {-1.2f, 0.3f, 0}, {1, 0, 0}, 0.1f, tag, 0.05f);
        });
        SCOPED_TRACE(tag);
        const bool ammo = std::string(tag) == "Ammo";
        EXPECT_EQ(w.until([&] { return broken(c.parts); }, 120), ammo);
        // The ball is in the trigger but short of the cube's face (x = -0.3).
        if (ammo) {
            EXPECT_LT(ball->transform().position().x + 0.05f, -0.3f);
        }
        if (ammo) {
            for (size_t i = 0; i < c.parts.cells.size(); ++i) EXPECT_EQ(cellMass(c, i), 2.f);
        }
    }
}

// A cube that is itself tagged "Ammo" (so that it breaks its neighbours) has its own
// collider inside its trigger: that never breaks it, at rest or knocked gently.
TEST(CubeDestroyTriggerTest, AnAmmoCubeIsNotBrokenByItsOwnCollider) {
    Cube c;
    GameWorld w([&](eng::Scene& s) {
        pieces::floor(s);
        c = buildCube(s);
        c.parts.intact->setTag("Ammo");
        flyingBall(s, {-1.5f, 0.3f, 0}, {1, 0, 0}, 1, "", 0.15f);
    });
    w.seconds(2);
    EXPECT_FALSE(broken(c.parts));
    EXPECT_TRUE(c.parts.intact->activeSelf());
}
