#include "game/breakables/destruction_fracture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "tests/game/GameWorld.h"
#include "tests/game/breakables/BreakablePieces.h"

namespace {

struct Wall {
    TestBreakable parts;
    game::destruction_fracture* breaker = nullptr;
    eng::MeshRenderer* mesh = nullptr;
};

// A static wall in two dozen cells whose breaker sits on the intact object itself.
Wall buildWall(eng::Scene& s) {
    Wall wall;
    wall.parts = testBreakable(s, {0, 0.6f, 0}, 0, 24, 1.2f);
    wall.mesh = &wall.parts.intact->addComponent<eng::MeshRenderer>();
    wall.breaker = &wall.parts.intact->addComponent<game::destruction_fracture>();
    wall.breaker->cells.assign(wall.parts.cells.begin(), wall.parts.cells.end());
    wall.breaker->full_object = wall.parts.intact;
    wall.breaker->magnitude = 5;
    return wall;
}

}  // namespace

// The speed that breaks it is the contact's relative speed, strictly above `magnitude`.
TEST(DestructionFractureTest, BreaksOnlyAboveItsMagnitude) {
    for (float speed : {5.0f, 5.1f}) {
        Wall wall;
        GameWorld w([&](eng::Scene& s) {
            pieces::floor(s);
            wall = buildWall(s);
            flyingBall(s, {-2, 0.6f, 0}, {speed, 0, 0}, 1);
        });
        w.seconds(1);
        SCOPED_TRACE(speed);
        EXPECT_EQ(broken(wall.parts), speed > 5);
    }
}

// The intact object stays active with its mesh hidden and its box off; its cells leave
// it, fall with swept collision and weigh a whole number of kilograms from 3 to 8.
TEST(DestructionFractureTest, TheBreakHidesTheWallAndDropsWholeKiloCells) {
    Wall wall;
    GameWorld w([&](eng::Scene& s) {
        pieces::floor(s);
        wall = buildWall(s);
        flyingBall(s, {-2, 0.6f, 0}, {12, 0, 0}, 1);
    });
    ASSERT_TRUE(w.until([&] { return broken(wall.parts); }, 120));
    EXPECT_TRUE(wall.parts.intact->activeSelf());
    EXPECT_FALSE(wall.mesh->enabled());
    EXPECT_FALSE(wall.parts.collider->enabled());
    EXPECT_EQ(wall.parts.intact->transform().childCount(), 0u);
    bool sawLow = false, sawHigh = false;
    for (eng::GameObject* cell : wall.parts.cells) {
        auto* rb = cell->getComponent<eng::Rigidbody>();
        EXPECT_EQ(rb->mass, std::round(rb->mass));
        EXPECT_GE(rb->mass, 3.f);
        EXPECT_LE(rb->mass, 8.f);
        sawLow |= rb->mass == 3;
        sawHigh |= rb->mass == 8;
        EXPECT_EQ(rb->collisionDetectionMode, eng::CollisionDetectionMode::ContinuousDynamic);
    }
    EXPECT_TRUE(sawLow && sawHigh) << "both ends of 3..8 come up among 24 cells";
    w.seconds(2);
    for (eng::GameObject* cell : wall.parts.cells) EXPECT_GT(cell->transform().position().y, 0);
}
