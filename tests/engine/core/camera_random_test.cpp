/*
 * Checks three engine parts that games read directly: the camera's mapping between screen and
 * world, the seeded random numbers, and input. The camera needs a scene, while Random and Input
 * are used on their own. Input events take effect at beginFrame(), so the input tests post events,
 * call it, and then read the state of that one frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "tests/engine/core/TestScene.h"

using namespace eng;

namespace {

TEST(CameraTest, RayThroughAScreenPointAndBackAgain) {
    TestScene t([](Scene& s) {
        GameObject& c = s.createObject("cam");
        c.setTag("MainCamera");
        c.addComponent<Camera>();
        c.transform().setPosition({0, 1, -5});
    });
    Camera* cam = Camera::main(t.scene());
    ASSERT_NE(cam, nullptr);
    // The middle of the screen: an unrotated camera looks straight along +z there.
    Ray centre = cam->screenPointToRay({640, 360});
    EXPECT_NEAR(centre.direction.z, 1, 1e-5);

    // Points in view land where the ray through them started; top-right is +x, +y.
    for (Vec3 p : {Vec3{2, 3, 4}, Vec3{-1, 0, 10}, Vec3{0.5f, 1, 1}}) {
        Vec3 sp = cam->worldToScreenPoint(p);
        Ray r = cam->screenPointToRay({sp.x, sp.y});
        // Walks along the ray as far as p lies from its origin, which lands on p only if the ray
        // really passes through it.
        Vec3 back = r.at(distance(p, r.origin));
        EXPECT_NEAR(distance(back, p), 0, 1e-3);
    }
    Vec3 upRight = cam->worldToScreenPoint({1, 2, 0});
    EXPECT_GT(upRight.x, 640);
    EXPECT_GT(upRight.y, 360);
    EXPECT_LT(cam->worldToScreenPoint({0, 1, -10}).z, 0);  // behind
}

TEST(RandomTest, RangesHonourTheirEndsAndSeedsRepeat) {
    Random a(7), b(7);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        int k = a.range(3, 8);
        ASSERT_GE(k, 3);
        ASSERT_LT(k, 8);  // upper end excluded
        sawLow |= k == 3;
        float f = a.range(0.5f, 2.f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.f);  // both ends included
        // Results are dropped, but b must make the same draws as a, or the next() values compared
        // below would differ.
        b.range(3, 8);
        b.range(0.5f, 2.f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.next(), b.next());
    EXPECT_EQ(Random(1).range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random(1).range(9, 2), 9);
}

TEST(RandomTest, NeighbouringSeedsStartFarApart) {
    // Games are seeded 1, 2, 3...: the first draw of each must cover the whole range, not
    // bunch where an unscrambled seed would put it.
    std::array<int, 10> tenths{};
    // Scaling by 9.999 instead of 10 keeps the index inside the array: even a value of 1 is cut to
    // 9. A hundred seeds average ten per tenth, so the floor of 3 leaves room for chance.
    for (uint64_t seed = 1; seed <= 100; ++seed) ++tenths[static_cast<size_t>(Random(seed).value() * 9.999f)];
    for (size_t i = 0; i < tenths.size(); ++i) EXPECT_GE(tenths[i], 3) << "tenth " << i;
    EXPECT_NE(Random(1).next(), Random(2).next());
}

TEST(InputTest, APressAndReleaseBetweenFramesIsSeenDownThenUp) {
    Input in;
    in.keyChanged(Key::Space, true);
    in.keyChanged(Key::Space, false);
    in.beginFrame();
    EXPECT_TRUE(in.keyDown(Key::Space));
    EXPECT_TRUE(in.buttonDown("Jump"));
    // No new event came in: the release was held back a frame so that the quick tap could show as
    // down first.
    in.beginFrame();
    EXPECT_FALSE(in.keyDown(Key::Space));
    EXPECT_TRUE(in.keyUp(Key::Space));
    EXPECT_FALSE(in.key(Key::Space));
}

TEST(InputTest, TouchesKeepIdsAndPhasesAndDriveThePrimaryPointer) {
    Input in;
    in.pointerPressed(3, {100, 100});
    in.pointerPressed(5, {900, 100});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2u);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
    in.pointerMoved(5, {950, 120});
    in.beginFrame();
    // Touch 3 got no event this frame; touch 5 went from (900, 100) to (950, 120), a delta of (50,
    // 20).
    EXPECT_EQ(in.touchById(3)->phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touchById(5)->phase, TouchPhase::Moved);
    EXPECT_EQ(in.touchById(5)->deltaPosition, (Vec2{50, 20}));
    in.pointerReleased(3);
    in.beginFrame();
    // A released touch stays readable for one frame as Ended, and the next beginFrame() drops it.
    EXPECT_EQ(in.touchById(3)->phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerUp());
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 1u);
    EXPECT_EQ(in.touchById(3), nullptr);
}

TEST(InputTest, AxesFromKeysAndMouseMotion) {
    Input in;
    in.keyChanged(Key::D, true);
    in.keyChanged(Key::S, true);
    in.mouseMotion({30, -10});
    in.beginFrame();
    EXPECT_EQ(in.axis("Horizontal"), 1);
    EXPECT_EQ(in.axis("Vertical"), -1);
    // Mouse axes are the motion scaled by 0.1: 30 gives 3 and -10 gives -1.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -1);
    in.beginFrame();
    EXPECT_EQ(in.axis("Mouse X"), 0);  // motion counts for one frame
    in.setButton("Fire1", true);
    in.beginFrame();
    EXPECT_TRUE(in.buttonDown("Fire1"));
    EXPECT_TRUE(in.button("Fire1"));
}

}  // namespace
