#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// A still ball and a fast one thrown at it along x, gravity off.
Rigidbody& strikePair(Scene& s, float z, float thrownFrom, float struckAt) {
    auto& struck = addBall(s, {struckAt, 1, z}, 0.1f, "Struck");
    struck.useGravity = false;
    auto& thrown = addBall(s, {thrownFrom, 1, z}, 0.1f, "Thrown");
    thrown.useGravity = false;
    thrown.setVelocity({80, 0, 0});
    return struck;
}

}  // namespace

// A ball struck in a step is swept against the walls as they stand at that step: one
// built after the first steps stops it, one taken away lets it by. Only the sweep of its
// motion after the blow, which the broadphase could not foresee, can meet the wall. A
// first pair far off is struck at once, so the world's sweeps have looked at its walls
// before the wall changes (a sweep that kept the walls it first looked at let the ball
// through the new wall, and stopped it at one no longer there).
TEST(SweptWalls, ABallStruckInAStepMeetsTheWallsThatStandThen) {
    struct Case {
        const char* name;
        bool standsAtStart, standsLater;
    };
    for (const Case c :
         {Case{"built after the first steps", false, true}, Case{"taken away after the first steps", true, false},
          Case{"standing all along", true, true}}) {
        Rigidbody* struck = nullptr;
        GameObject* wall = nullptr;
        auto buildWall = [&wall](Scene& s) { wall = &addBox(s, {3.4f, 1, 0}, {0.1f, 4, 4}, "Wall").gameObject(); };
        PhysicsScene ps([&](Scene& s) {
            strikePair(s, 20, 0, 0.3f);
            struck = &strikePair(s, 0, -4, 3);
            if (c.standsAtStart) buildWall(s);
        });
        ps.frames(2);
        ASSERT_LT(struck->transform().position().x, 3.01f) << c.name << ": struck too soon";
        if (c.standsLater && !wall) buildWall(ps.scene());
        if (!c.standsLater) ps.scene().destroy(*wall);
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            ps.frames(1);
            furthest = std::max(furthest, struck->transform().position().x);
        }
        if (c.standsLater)
            EXPECT_LT(furthest, 3.4f) << c.name;
        else
            EXPECT_GT(furthest, 5.f) << c.name;
    }
}
