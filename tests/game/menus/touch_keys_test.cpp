// The keyboard-driven creature on a touch screen: its on-screen keys hold the keyboard's
// keys while a finger is on them, and HOME or the back key lead to the main menu.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/TouchKey.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// The tests press and lift numbered pointers at the centres of the on-screen keys, run some
// frames, and then ask the engine's input whether the matching keyboard key is down. That state
// lives in the engine and not in the scene, so a key left held would outlast the pad or the scene
// that pressed it. Frames have to run between a pointer change and its check, since the pad reacts
// during a frame. This id is the first finger; the second one uses the next number.
constexpr int kFinger = 3;

class TouchKeys : public testing::Test {
protected:
    TouchKeys() : world("creaturekeys") {}

    // Pointer presses take screen positions, so the key's rectangle is halved on both axes: one at
    // x 100 with width 80 is touched at x 140.
    eng::Vec2 centreOf(const char* name) {
        eng::GameObject* o = world.named(name);
        EXPECT_NE(o, nullptr) << name;
        const eng::Rect r = o->getComponent<eng::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Returns a copy of the position, so a value kept from before a walk does not move along with
    // the creature.
    eng::Vec3 creature() { return world.named("Creature")->transform().position(); }

    // GoogleTest builds a new fixture for each test, so no held key or moved creature leaks from
    // one test into the next.
    MenuWorld world;
};

TEST_F(TouchKeys, WalkIsHeldWhileTheFingerStaysOnItAndLetGoWhenItLifts) {
    const eng::Vec3 start = creature();
    world.engine.input().pointerPressed(kFinger, centreOf("WALK"));
    world.frames(60);
    EXPECT_TRUE(world.engine.input().key(eng::Key::UpArrow));
    EXPECT_GT((creature() - start).length(), 0.5f);  // it walked

    world.engine.input().pointerReleased(kFinger);
    world.frames(2);
    EXPECT_FALSE(world.engine.input().key(eng::Key::UpArrow));
    // Measured after the release has been handled, so the limit below covers just the glide and
    // none of the walk.
    const eng::Vec3 stopped = creature();
    world.frames(90);  // the glide after a walk is short
    EXPECT_LT((creature() - stopped).length(), 0.3f);
}

// The key belongs to the finger that pressed it first. Finger 3 holds LEFT, finger 4 lands on the
// same spot, and lifting 3 lets the key go although 4 is still down; lifting 4 afterwards must
// change nothing.
TEST_F(TouchKeys, ASecondFingerNeitherTakesTheKeyOverNorKeepsItHeld) {
    const eng::Vec2 left = centreOf("LEFT");
    world.engine.input().pointerPressed(kFinger, left);
    world.frames(2);
    world.engine.input().pointerPressed(kFinger + 1, left);
    world.frames(2);
    world.engine.input().pointerReleased(kFinger);
    world.frames(2);
    EXPECT_FALSE(world.engine.input().key(eng::Key::LeftArrow));
    world.engine.input().pointerReleased(kFinger + 1);
    world.frames(2);
    EXPECT_FALSE(world.engine.input().key(eng::Key::LeftArrow));
}

TEST_F(TouchKeys, HidingThePadOrLeavingWhileAKeyIsHeldLetsItGo) {
    world.engine.input().pointerPressed(kFinger, centreOf("ATTACK 1"));
    world.frames(2);
    // Without this check the test could pass on a key that was never pressed at all.
    ASSERT_TRUE(world.engine.input().key(eng::Key::Q));
    world.named("Touch Keys")->setActive(false);  // the finger stays down
    world.frames(2);
    EXPECT_FALSE(world.engine.input().key(eng::Key::Q));

    world.named("Touch Keys")->setActive(true);
    // The finger is still down from the first half, so it is lifted before the same id presses
    // another key.
    world.engine.input().pointerReleased(kFinger);
    world.frames(1);
    world.engine.input().pointerPressed(kFinger, centreOf("ATTACK 2"));
    world.frames(2);
    ASSERT_TRUE(world.engine.input().key(eng::Key::W));
    world.key(eng::Key::Escape);  // the back key
    world.frames(2);
    EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
    // The scene with the pad is gone by now, so the key must have been released as the pad went
    // away, with no lift of the finger to trigger it.
    EXPECT_FALSE(world.engine.input().key(eng::Key::W));
}

TEST_F(TouchKeys, HomeLeadsToTheMainMenu) {
    world.press("Home");
    world.frames(1);
    EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
}

}  // namespace
