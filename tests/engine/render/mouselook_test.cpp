/*
 * Feeds mouse motion in pixels to the engine's input, runs a frame and reads the pose MouseLook
 * leaves on its object. Each test runs one frame before it changes limits or moves the mouse, so
 * the component starts from the pose the object was given. The pitch counts upwards while the x
 * Euler angle counts downwards, so the two are expected with opposite signs.
 */
#include "engine/render/MouseLook.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/render/RenderScene.h"

using namespace eng;

namespace {

// The builder lambda sets look while scene is being constructed, so look has to stay declared
// before scene: in the other order its null initializer would run afterwards and wipe the pointer.
struct Look {
    MouseLook* look = nullptr;
    RenderScene scene;

    explicit Look(RotationAxes axes, Vec3 startEuler = {})
        : scene([this, axes, startEuler](Scene& s) {
              auto& o = s.createObject("Head");
              o.transform().setLocalEulerAngles(startEuler);
              look = &o.addComponent<MouseLook>();
              look->axes = axes;
          }) {}

    // One frame with the mouse moved by (dx, dy) pixels, y up.
    void move(float dx, float dy) {
        scene.engine.input().mouseMotion({dx, dy});
        scene.frames(1);
    }
    Vec3 forward() const { return look->transform().forward(); }
};

// Brings an angle read back as 0 to 360 into -180 to 180, so 345 becomes -15.
float signedAngle(float a) { return a > 180 ? a - 360 : a; }

}  // namespace

TEST(MouseLook, TurnsBySensitivityTimesAxisPerFrame) {
    Look l(RotationAxes::MouseXAndY);
    l.scene.frames(1);
    l.look->sensitivityX = 15;
    l.look->sensitivityY = 10;
    l.move(20, 0);  // "Mouse X" = 2 -> 30 degrees of yaw to the right
    EXPECT_NEAR(l.look->transform().localEulerAngles().y, 30, 1e-3f);
    EXPECT_GT(l.forward().x, 0) << "moving the mouse right turns the view right";
    l.move(0, 30);  // "Mouse Y" = 3 -> 30 degrees up
    EXPECT_NEAR(l.look->pitch(), 30, 1e-3f);
    EXPECT_GT(l.forward().y, 0.4f) << "moving the mouse up looks up";
    EXPECT_NEAR(l.look->transform().localEulerAngles().y, 30, 1e-3f) << "pitch leaves yaw alone";
}

TEST(MouseLook, PitchStaysWithinItsLimits) {
    Look l(RotationAxes::MouseY);
    l.scene.frames(1);
    l.look->minimumY = -45;
    l.look->maximumY = 60;
    // Each move asks for far more than the whole range, so the pitch must stop at the limit and
    // not pass it or wrap round.
    for (int i = 0; i < 10; ++i) l.move(0, 100);
    EXPECT_FLOAT_EQ(l.look->pitch(), 60);
    for (int i = 0; i < 20; ++i) l.move(0, -100);
    EXPECT_FLOAT_EQ(l.look->pitch(), -45);
    EXPECT_NEAR(signedAngle(l.look->transform().localEulerAngles().x), 45, 1e-3f);
}

TEST(MouseLook, SingleAxisModesTurnOnlyTheirAxis) {
    Look yawOnly(RotationAxes::MouseX);
    yawOnly.scene.frames(1);
    yawOnly.move(10, 50);
    Vec3 e = yawOnly.look->transform().localEulerAngles();
    // 10 pixels are 1 on the axis, times the default sensitivity of 15; the 50 pixels of vertical
    // motion must have no effect.
    EXPECT_NEAR(e.y, 15, 1e-3f);
    EXPECT_NEAR(signedAngle(e.x), 0, 1e-3f);

    Look pitchOnly(RotationAxes::MouseY, {0, 40, 0});
    pitchOnly.scene.frames(1);
    pitchOnly.move(50, 10);
    e = pitchOnly.look->transform().localEulerAngles();
    EXPECT_NEAR(e.y, 40, 1e-3f) << "keeps the yaw the object had";
    EXPECT_NEAR(signedAngle(e.x), -15, 1e-3f);
}

TEST(MouseLook, KeepsTheStartingTiltAndStopsWhenDisabled) {
    Look l(RotationAxes::MouseXAndY, {-20, 0, 0});  // tilted up 20 degrees
    l.scene.frames(1);
    EXPECT_NEAR(l.look->pitch(), 20, 1e-3f);
    l.look->setEnabled(false);
    Quat before = l.look->transform().localRotation();
    l.move(100, 100);
    EXPECT_EQ(l.look->transform().localRotation(), before);
    l.look->setEnabled(true);
    // A frame without motion: what the mouse did while the component was disabled must be lost,
    // not applied late.
    l.move(0, 0);
    EXPECT_NEAR(l.look->pitch(), 20, 1e-3f);
}

// Limits of a full +-90 would let the pitch reach straight up, where the yaw read back
// from the pose is undefined: the view must not spin there.
TEST(MouseLook, LookingStraightUpKeepsTheYaw) {
    Look l(RotationAxes::MouseXAndY, {0, 70, 0});
    l.scene.frames(1);
    l.look->minimumY = -90;
    l.look->maximumY = 90;
    for (int i = 0; i < 10; ++i) l.move(0, 100);
    EXPECT_NEAR(l.look->transform().localEulerAngles().y, 70, 0.5f);
    l.move(0, -100);  // from just under straight up to 61 degrees down
    // The pitch was held at 89 despite the limit of 90. 100 pixels down are 10 * 15 = 150 degrees,
    // which leaves -61.
    EXPECT_NEAR(l.look->pitch(), 89 - 150, 1e-3f);
    EXPECT_NEAR(l.look->transform().localEulerAngles().y, 70, 0.5f);
    EXPECT_GT(l.forward().x, 0.3f);
}
