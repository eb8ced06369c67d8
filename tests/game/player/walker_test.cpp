/*
 * Drives the first-person walker with simulated keys, mouse and fingers, and checks how far it
 * moves, where it looks and when its on-screen sticks show. Each test builds a small world from a
 * floor and a walker, lets frames run so that input takes effect, then compares positions or
 * angles from before and after. Stored settings are tested by writing the prefs and loading the
 * scene again. Keys, axes and fingers stay as they were last set, so later steps in a test build
 * on the input of earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/player/WalkerRig.h"
#include "engine/core/Camera.h"
#include "engine/math/MathUtil.h"
#include "game/player/KVFPSControllerFree.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;
using content::player::Controls;
using game::KVFPSControllerFree;

namespace {

// A floor and the walker standing on it at the origin, facing +z.
struct Walk {
    Controls controls;
    SceneBuilder builder() {
        // The choice is copied into the lambda instead of being reached through this: the tests
        // call builder() on a temporary Walk, which is gone by the end of that statement, while
        // the world may still hold the builder.
        return [c = controls](Scene& s) {
            pieces::floor(s);
            content::player::WalkerOptions o;
            o.controls = c;
            content::player::buildWalker(s, {0, 0, 0}, 0, o);
        };
    }
};

// Looks the walker up on each call, so it also finds the new one after a scene reload, when a
// reference kept from before is no longer valid.
KVFPSControllerFree& walker(GameWorld& w) { return w.find<KVFPSControllerFree>(); }
Vec3 playerPos(GameWorld& w) { return walker(w).transform().position(); }
// Drops the height, so that a speed measured from it is the speed along the ground.
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// The centre of a stick on the screen, in pixels from the bottom-left.
Vec2 centreOf(GameWorld& w, const char* stick) {
    return w.scene().find(stick)->getComponent<RectTransform>()->screenRect().center();
}

// Presses finger 0 at the stick's centre, drags it by `offset` pixels and holds it there.
void holdStick(GameWorld& w, const char* stick, Vec2 offset) {
    // The centre is read once, and both moves are measured from it, not from the finger's last
    // place: an offset of 100 goes to 50, then to 100. Each step gets its own frame. The finger is
    // left down, so a caller that wants the stick let go must release pointer 0.
    Vec2 c = centreOf(w, stick);
    w.engine.input().pointerPressed(0, c);
    w.frames(1);
    w.engine.input().pointerMoved(0, c + offset * 0.5f);
    w.frames(1);
    w.engine.input().pointerMoved(0, c + offset);
    w.frames(1);
}

}  // namespace

TEST(WalkerTest, StartTagsPlayerAndCameraAndReadsStoredSpeeds) {
    GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
    w.frames(1);
    KVFPSControllerFree& k = walker(w);
    EXPECT_EQ(k.gameObject().tag(), "Player");
    EXPECT_EQ(k.cameraFPS->tag(), "MainCamera");
    EXPECT_EQ(Camera::main(w.scene()), k.cameraFPS->getComponent<Camera>());
    EXPECT_EQ(k.cameraFPS->transform().localPosition(), Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(k.movespeed, KVFPSControllerFree::kDefaultMoveSpeed);
    EXPECT_FLOAT_EQ(k.rotatespeed, 5);
    EXPECT_TRUE(k.sceneControllerKV);

    w.prefs().setFloat("movespeed", 9.5f);
    w.prefs().setFloat("rotatespeed", 2);
    // The new values are expected on the walker of the reloaded scene. From here on k belongs to
    // the old scene, so the checks ask walker(w) again.
    w.engine.loadSceneNow("test");
    w.frames(1);
    EXPECT_FLOAT_EQ(walker(w).movespeed, 9.5f);
    EXPECT_FLOAT_EQ(walker(w).rotatespeed, 2);
}

TEST(WalkerTest, KeysWalkAtMoveSpeedAndTheSticksHide) {
    GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
    w.seconds(0.5f);  // settle on the floor
    EXPECT_FALSE(w.scene().findPath("Walker Controls/MoveStick")->activeSelf());
    EXPECT_FALSE(w.scene().findPath("Walker Controls/AimStick")->activeSelf());

    w.engine.input().keyChanged(Key::W, true);
    // A short run-up keeps the start from rest out of the measurement. The distance over the
    // following full second then equals the speed.
    w.seconds(0.2f);
    const Vec3 a = playerPos(w);
    w.seconds(1);
    const Vec3 b = playerPos(w);
    EXPECT_NEAR(b.z - a.z, KVFPSControllerFree::kDefaultMoveSpeed, 0.2f);
    EXPECT_NEAR(b.x - a.x, 0, 0.05f);
    EXPECT_NEAR(b.y, a.y, 0.05f);  // on the ground

    w.engine.input().keyChanged(Key::D, true);  // diagonal: no faster
    w.seconds(0.2f);
    const Vec3 c = playerPos(w);
    w.seconds(1);
    const Vec3 d = playerPos(w);
    EXPECT_NEAR(flat(d - c).length(), KVFPSControllerFree::kDefaultMoveSpeed, 0.2f);
    // With W still down as well, the way should split evenly between x and z, about 0.71 of the
    // speed on each.
    EXPECT_NEAR(d.x - c.x, d.z - c.z, 0.3f);
}

TEST(WalkerTest, JumpLeavesAtEightAndFallsOffByTwentyPerSecond) {
    GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
    w.seconds(0.5f);
    const float ground = playerPos(w).y;
    w.engine.input().setButton("Jump", true);
    w.frames(2);
    w.engine.input().setButton("Jump", false);
    float peak = ground;
    // The flight lasts about 2 x 8 / 20 = 0.8 s, and the loop has to outlast it for the landing
    // checks below; at 60 frames a second, 90 frames are 1.5 s. The peak is sampled after each
    // frame.
    for (int i = 0; i < 90; ++i) {
        w.frames(1);
        peak = std::max(peak, playerPos(w).y);
    }
    // The height of a throw is the leaving speed squared over twice the fall-off. The tolerance
    // leaves room for motion that advances in steps.
    EXPECT_NEAR(peak - ground, 8.f * 8.f / (2 * 20.f), 0.12f);  // 1.6 m
    EXPECT_NEAR(playerPos(w).y, ground, 0.05f);                 // back on the ground
    EXPECT_TRUE(walker(w).controller->isGrounded());
}

TEST(WalkerTest, MouseMovesTheViewOnlyWhileTheRightButtonIsHeld) {
    // A pointer moved to click something, or dragged with the left button, leaves the
    // view where it is; with the right button held the same motion turns it.
    GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
    w.frames(1);
    KVFPSControllerFree& k = walker(w);
    const Quat start = k.cameraFPS->transform().rotation();
    // Both axes stay at 1 to the end of the test, so the mouse buttons are the only thing that
    // differs between the three phases.
    w.engine.input().setAxis("Mouse X", 1);
    w.engine.input().setAxis("Mouse Y", 1);
    w.seconds(0.5f);
    w.engine.input().keyChanged(Key::Mouse0, true);
    w.seconds(0.5f);
    w.engine.input().keyChanged(Key::Mouse0, false);
    w.frames(1);
    EXPECT_FLOAT_EQ(k.rotationX, 0);
    EXPECT_FLOAT_EQ(k.rotationY, 0);
    // The dot product of two unit quaternions is 1 when they stand for the same rotation, so the
    // camera itself has not turned either.
    EXPECT_NEAR(dot(k.cameraFPS->transform().rotation(), start), 1, 1e-5f);
    w.engine.input().keyChanged(Key::Mouse1, true);
    w.seconds(0.5f);
    EXPECT_GT(k.rotationX, 5.f);
    EXPECT_GT(k.rotationY, 5.f);
}

TEST(WalkerTest, AMouseMotionTurnsTheViewAsFarAtAnyFrameRate) {
    // 20 pixels right with the right button held: 20 x 0.1 x 5 = 10 degrees of yaw, in a
    // 60 Hz frame (at most one physics step) as in a slow 20 Hz one (two or three).
    for (float dt : {1 / 60.f, 1 / 20.f}) {
        GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
        w.engine.input().keyChanged(Key::Mouse1, true);
        w.frames(3);
        w.engine.input().mouseMotion({20, 0});
        w.engine.frame(dt);
        // Further frames without new motion show that the 20 pixels are used up once. If each
        // physics step applied them again, the slow frame would end at 20 or 30 degrees instead of
        // 10.
        w.frames(3);
        EXPECT_NEAR(walker(w).rotationX, 10, 1e-3f) << dt;
    }
}

TEST(WalkerTest, MouseTurnsRightAndUpPitchStopsAtEightyYawWraps) {
    GameWorld w(Walk{Controls::KeyboardAndMouse}.builder());
    w.engine.input().keyChanged(Key::Mouse1, true);  // looking around
    w.frames(1);
    w.engine.input().setAxis("Mouse X", 1);
    w.frames(3);
    w.engine.input().setAxis("Mouse X", NAN);
    w.seconds(1);
    KVFPSControllerFree& k = walker(w);
    // Also catches a NAN that got into the angle, because any comparison with NAN is false.
    EXPECT_GT(k.rotationX, 0.f);
    EXPECT_GT(k.cameraFPS->transform().forward().x, 0.1f);  // turned to the right

    w.engine.input().setAxis("Mouse Y", 1);
    w.seconds(1);
    EXPECT_FLOAT_EQ(k.rotationY, 80);
    // The y of a unit forward vector is the sine of the pitch, about 0.985 at 80 degrees, so this
    // checks the camera and not just the stored angle.
    EXPECT_NEAR(k.cameraFPS->transform().forward().y, std::sin(80 * kDegToRad), 0.02f);
    w.engine.input().setAxis("Mouse Y", -1);
    // Twice as long as the way up, because the pitch now has 160 degrees to cover, from 80 to -80.
    w.seconds(2);
    EXPECT_FLOAT_EQ(k.rotationY, -80);
    w.engine.input().setAxis("Mouse Y", NAN);

    // Yaw goes on past 360 and the view turns smoothly through the wrap.
    w.engine.input().setAxis("Mouse X", 1);
    float lastYaw = k.rotationX;
    bool wrapped = false;
    for (int i = 0; i < 120; ++i) {
        w.frames(1);
        // With the axis held at 1 the yaw only grows, so a smaller value than in the last frame
        // means it wrapped.
        if (k.rotationX < lastYaw) wrapped = true;
        lastYaw = k.rotationX;
        EXPECT_TRUE(k.cameraFPS->transform().localRotation().isFinite());
        // The pitch is still at its lower stop, so the forward y must stay near -0.985 in every
        // frame; a view that swung the wrong way round at the wrap would leave it.
        EXPECT_NEAR(k.cameraFPS->transform().forward().y, std::sin(-80 * kDegToRad), 0.05f);
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LE(k.rotationX, 360.f);
}

TEST(WalkerTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, out;
    };
    // One turn of 360 is added or taken off first, then the limits apply: 370 becomes 10 and -365
    // becomes -5. The case of -400 shows the order, since it wraps to -40, inside the limits,
    // while clamping first would give -80.
    for (Case c : {Case{370, -360, 360, 10}, Case{-365, -360, 360, -5}, Case{95, -80, 80, 80}, Case{-90, -80, 80, -80},
                   Case{-400, -80, 80, -40}, Case{30, -80, 80, 30}})
        EXPECT_FLOAT_EQ(KVFPSControllerFree::ClampAngleFPS(c.angle, c.min, c.max), c.out) << c.angle;
}

TEST(WalkerTest, MoveStickWalksAtFullSpeedAndIsNoFasterDiagonally) {
    GameWorld w(Walk{Controls::OnScreen}.builder());
    w.seconds(0.5f);
    EXPECT_TRUE(w.scene().findPath("Walker Controls/MoveStick")->activeSelf());
    // Full deflection: twice the stick's height above its centre (move sensitivity 2).
    const float h = w.scene().find("MoveStick")->getComponent<RectTransform>()->screenRect().height;
    holdStick(w, "MoveStick", {0, 2 * h});
    EXPECT_FLOAT_EQ(w.find<game::JoystickFree>().joystickVertical, 1);
    const Vec3 a = playerPos(w);
    w.seconds(1);
    EXPECT_NEAR(playerPos(w).z - a.z, KVFPSControllerFree::kDefaultMoveSpeed, 0.2f);

    // Now both directions are fully deflected. Unless the sum is limited, the walker would go
    // about 1.41 times as fast.
    w.engine.input().pointerMoved(0, centreOf(w, "MoveStick") + Vec2{2 * h, 2 * h});
    w.seconds(0.1f);
    const Vec3 c = playerPos(w);
    w.seconds(1);
    EXPECT_NEAR(flat(playerPos(w) - c).length(), KVFPSControllerFree::kDefaultMoveSpeed, 0.2f);
    EXPECT_TRUE(w.scene().findPath("Walker Controls/MoveStick")->activeSelf());  // sticks stay shown
}

TEST(WalkerTest, AimStickDeflectionFollowsItsSensitivity) {
    struct Case {
        float stored;  // < 0: nothing stored
        float expected;
    };
    for (Case c : {Case{-1, 0.05f}, Case{1, 0.5f}}) {
        GameWorld w(Walk{Controls::OnScreen}.builder());
        // The world already exists when the pref is written, so the scene is loaded again for the
        // stick to start with it. The -1 case skips this and shows the default.
        if (c.stored > 0) {
            w.prefs().setFloat("aimsensitivityfloat", c.stored);
            w.engine.loadSceneNow("test");
        }
        w.frames(2);
        const float width = w.scene().find("AimStick")->getComponent<RectTransform>()->screenRect().width;
        // Half the stick's width to the right. With 1 stored the expected deflection is 0.5 x 1 =
        // 0.5; the 0.05 expected with nothing stored is a tenth of that.
        holdStick(w, "AimStick", {width * 0.5f, 0});
        auto& aim = w.find<game::JoystickFreeAim>();
        EXPECT_NEAR(aim.joystickHorizontal, c.expected, 1e-4f) << c.stored;
        EXPECT_NEAR(aim.joystickVertical, 0, 1e-4f);
        EXPECT_TRUE(aim._isDragging);
        // The knob follows: the deflection times half the stick's size.
        EXPECT_NEAR(aim._joystickGraphic->anchoredPosition.x, c.expected * 230 * 0.5f, 0.01f);
        // Read after the stick is already held, so only turning that goes on during the hold
        // counts.
        const float yaw = walker(w).rotationX;
        w.seconds(0.5f);
        EXPECT_GT(walker(w).rotationX, yaw);  // turning right while held
    }
}

TEST(WalkerTest, ReleasedStickSpringsBackInTwoSteps) {
    GameWorld w(Walk{Controls::OnScreen}.builder());
    w.frames(2);
    const float width = w.scene().find("AimStick")->getComponent<RectTransform>()->screenRect().width;
    holdStick(w, "AimStick", {width * 20, 0});  // far past full deflection
    auto& aim = w.find<game::JoystickFreeAim>();
    // The two steps below are only meaningful from full deflection, so the test stops if the stick
    // is not there.
    ASSERT_FLOAT_EQ(aim.joystickHorizontal, 1);
    w.engine.input().pointerReleased(0);
    w.engine.frame(Time::kFixedDeltaTime);  // the release, then one physics step
    EXPECT_FALSE(aim._isDragging);
    EXPECT_NEAR(aim.joystickHorizontal, 0.5f, 1e-5f);
    // The second step takes off another 0.5 and lands on exactly 0. A spring that halved the
    // deflection each time would still be at 0.25.
    w.engine.frame(Time::kFixedDeltaTime);
    EXPECT_FLOAT_EQ(aim.joystickHorizontal, 0);
}

TEST(WalkerTest, SceneWithoutControllerDrivesLikeADesktop) {
    GameWorld w([](Scene& s) {
        pieces::floor(s);
        auto rig = content::player::buildWalker(s, {0, 0, 0});
        // Removed while the scene is still being built, so the walker never runs a frame with it.
        s.destroy(*rig.sceneController);
    });
    w.seconds(0.5f);
    w.engine.input().keyChanged(Key::W, true);
    const Vec3 a = playerPos(w);
    w.seconds(0.5f);
    // Half a second at full speed would cover 0.5 of the move speed. The start was read as the key
    // went down, so 0.4 allows for getting going.
    EXPECT_GT(playerPos(w).z - a.z, 0.4f * KVFPSControllerFree::kDefaultMoveSpeed);
}

TEST(WalkerTest, FirstFingerOnTheScreenBringsTheSticksUpForTheDevice) {
    struct Case {
        Controls controls;
        bool sticksAfterTouch;
    };
    for (Case c : {Case{Controls::ForDevice, true}, Case{Controls::KeyboardAndMouse, false}}) {
        GameWorld w(Walk{c.controls}.builder());
        w.seconds(0.2f);
        ASSERT_FALSE(w.scene().findPath("Walker Controls/MoveStick")->activeSelf());
        // The mouse has to come before the finger: once a touch has brought the sticks up, this
        // check could no longer tell whether the mouse does so too.
        w.engine.input().pointerPressed(Input::kMouse, {640, 360});  // the mouse changes nothing
        w.frames(2);
        w.engine.input().pointerReleased(Input::kMouse);
        w.frames(2);
        EXPECT_FALSE(w.scene().findPath("Walker Controls/MoveStick")->activeSelf());
        w.engine.input().pointerPressed(0, {640, 360});
        w.frames(2);
        w.engine.input().pointerReleased(0);
        w.frames(2);
        EXPECT_EQ(w.scene().findPath("Walker Controls/MoveStick")->activeSelf(), c.sticksAfterTouch);
        EXPECT_EQ(w.scene().findPath("Walker Controls/AimStick")->activeSelf(), c.sticksAfterTouch);
        // With the keyboard and mouse chosen the sticks stay hidden, so there is nothing to hold
        // and the case ends here.
        if (!c.sticksAfterTouch) continue;
        // And the walker now follows the move stick.
        const float h = w.scene().find("MoveStick")->getComponent<RectTransform>()->screenRect().height;
        holdStick(w, "MoveStick", {0, 2 * h});
        // Read after the frames that holdStick runs, so the walker is already moving and half a
        // second should cover half the move speed.
        const Vec3 a = playerPos(w);
        w.seconds(0.5f);
        EXPECT_NEAR(playerPos(w).z - a.z, 0.5f * KVFPSControllerFree::kDefaultMoveSpeed, 0.2f);
    }
}
