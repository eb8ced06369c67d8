// A walk area keeps the walker's middle inside its rectangle however he walks at it, lets
// him slide along its edge, and lets one placed outside come back in.
#include <gtest/gtest.h>

#include "content/player/WalkerRig.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/WalkArea.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;

namespace {

// A floor, a 4 x 6 m walk area about (1, 0, 2), and the walker at the origin facing +z.
void areaScene(Scene& s) {
    pieces::floor(s);
    GameObject& area = s.createObject("Walk area");
    area.transform().setPosition({1, 0, 2});
    area.addComponent<game::WalkArea>().size = {4, 6};
    content::player::WalkerOptions o;
    o.controls = content::player::Controls::KeyboardAndMouse;
    content::player::buildWalker(s, {0, 0, 0}, 0, o);
}

Vec3 playerPos(GameWorld& w) { return w.find<game::KVFPSControllerFree>().transform().position(); }

void hold(GameWorld& w, std::initializer_list<Key> keys, float seconds) {
    for (Key k : keys) w.engine.input().keyChanged(k, true);
    w.seconds(seconds);
    for (Key k : keys) w.engine.input().keyChanged(k, false);
}

}  // namespace

TEST(WalkArea, TheWalkerStopsAtItsEdgeSlidesAlongItAndComesBackIntoIt) {
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        float speed;
        Vec3 start;            // feet
        float x0, x1, z0, z1;  // where his middle must end
    };
    const Case cases[] = {
        {"straight at the far edge", {Key::W}, 6, {0, 0, 0}, -0.01f, 0.01f, 4.9f, 5.001f},
        {"at thirty metres a second", {Key::W}, 30, {0, 0, 0}, -0.01f, 0.01f, 4.9f, 5.001f},
        {"across a corner, sliding on", {Key::W, Key::D}, 6, {0, 0, 0}, 2.9f, 3.001f, 4.9f, 5.001f},
        {"backing out past the near edge", {Key::S}, 6, {0, 0, 0}, -0.01f, 0.01f, -1.001f, -0.9f},
        {"placed outside, walking back in", {Key::W}, 6, {0, 0, -4}, -0.01f, 0.01f, 4.9f, 5.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w(areaScene);
        w.find<game::KVFPSControllerFree>().transform().setPosition(c.start + Vec3{0, 0.9f, 0});
        w.seconds(0.3f);
        w.find<game::KVFPSControllerFree>().movespeed = c.speed;
        hold(w, c.keys, 3);
        const Vec3 p = playerPos(w);
        EXPECT_GE(p.x, c.x0);
        EXPECT_LE(p.x, c.x1);
        EXPECT_GE(p.z, c.z0);
        EXPECT_LE(p.z, c.z1);
    }
}

// Placed outside, he may walk along the area but is never pushed, nor let further out.
TEST(WalkArea, AWalkerPlacedOutsideIsNeitherPulledInNorLetFurtherOut) {
    GameWorld w(areaScene);
    w.find<game::KVFPSControllerFree>().transform().setPosition({5, 0.9f, 2});
    w.seconds(0.5f);
    EXPECT_NEAR(playerPos(w).x, 5, 0.01f) << "standing still, he stays where he was put";
    hold(w, {Key::D}, 1);
    EXPECT_NEAR(playerPos(w).x, 5, 0.01f) << "further out";
    hold(w, {Key::W}, 0.5f);
    EXPECT_GT(playerPos(w).z, 4) << "along the edge";
}
