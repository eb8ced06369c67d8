#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "game/player/DragRigidbody.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;
using game::DragRigidbody;

namespace {

// The camera at (0, 1, 0) looking along +z with the drag on its object, a floating box
// 10 units ahead, a static wall to the left and a kinematic box to the right.
void dragScene(Scene& s) {
    GameObject& cam = pieces::camera(s);
    auto& d = cam.addComponent<DragRigidbody>();
    d.spring = 400;
    d.damper = 30;
    GameObject& box = pieces::box(s, {0, 1, 10}, "Untagged", 2, "Box", {0.6f, 0.6f, 0.6f});
    box.getComponent<Rigidbody>()->drag = 0.5f;
    box.getComponent<Rigidbody>()->angularDrag = 0.1f;
    pieces::wall(s, {-4, 1, 8}, "Untagged", {1, 4, 4});
    pieces::box(s, {4, 1, 8}, "Untagged", 2, "Kinematic", {1, 1, 1}).getComponent<Rigidbody>()->isKinematic = true;
}

Vec2 screenOf(GameWorld& w, Vec3 p) {
    Vec3 s = Camera::main(w.scene())->worldToScreenPoint(p);
    return {s.x, s.y};
}

// The handle, active or not (it is put away between grabs).
GameObject* dragger(GameWorld& w) {
    for (const auto& o : w.scene().objects())
        if (o->name() == "Rigidbody dragger" && !o->destroying()) return o.get();
    return nullptr;
}
int draggers(GameWorld& w) { return w.count("Rigidbody dragger"); }
Rigidbody& box(GameWorld& w) { return *w.scene().find("Box")->getComponent<Rigidbody>(); }

}  // namespace

TEST(DragRigidbodyTest, TheHandleStaysUnderTheFingerAtTheGrabDistanceAndTheBodyFollows) {
    GameWorld w(dragScene);
    w.frames(1);
    Input& in = w.engine.input();
    in.pointerPressed(Input::kMouse, screenOf(w, {0, 1, 10}));
    w.frames(1);
    ASSERT_NE(dragger(w), nullptr);
    const float grab = distance(dragger(w)->transform().position(), {0, 1, 0});
    EXPECT_NEAR(grab, 9.7f, 0.05f);  // the box's near face
    EXPECT_FLOAT_EQ(box(w).drag, 10);
    EXPECT_FLOAT_EQ(box(w).angularDrag, 5);

    // Drag the finger to the right: the handle moves along the new ray, same distance.
    const Vec2 right = screenOf(w, {3, 1, 9.5f});
    in.pointerMoved(Input::kMouse, right);
    w.frames(2);
    const Ray ray = Camera::main(w.scene())->screenPointToRay(right);
    EXPECT_NEAR(distance(dragger(w)->transform().position(), ray.at(grab)), 0, 1e-3f);
    w.seconds(2);
    EXPECT_LT(distance(box(w).worldCenterOfMass(), ray.at(grab)), 0.7f);  // the box came along

    in.pointerReleased(Input::kMouse);
    w.frames(2);
    EXPECT_FLOAT_EQ(box(w).drag, 0.5f);
    EXPECT_FLOAT_EQ(box(w).angularDrag, 0.1f);
    auto* joint = dragger(w)->getComponent<SpringJoint>();
    EXPECT_FALSE(joint->connectedBody);

    // A second grab reuses the handle.
    in.pointerPressed(Input::kMouse, screenOf(w, box(w).worldCenterOfMass()));
    w.frames(1);
    EXPECT_EQ(draggers(w), 1);
    EXPECT_EQ(joint->connectedBody.get(), &box(w));
    in.pointerReleased(Input::kMouse);
    w.frames(1);
}

TEST(DragRigidbodyTest, WithinTheSlackTheHeldBodyFeelsNoPull) {
    GameWorld w(dragScene);
    w.frames(1);
    Input& in = w.engine.input();
    in.pointerPressed(Input::kMouse, screenOf(w, {0, 1, 9.7f}));
    w.frames(1);
    // The handle 0.15 units to the side, inside the 0.2 of slack: the box stays put.
    in.pointerMoved(Input::kMouse, screenOf(w, {0.15f, 1, 9.7f}));
    w.seconds(1);
    EXPECT_LT(box(w).velocity().length(), 1e-3f);
    EXPECT_LT(distance(box(w).worldCenterOfMass(), {0, 1, 10}), 1e-3f);
    // 0.5 units: the spring pulls.
    in.pointerMoved(Input::kMouse, screenOf(w, {0.5f, 1, 9.7f}));
    w.seconds(0.5f);
    EXPECT_GT(box(w).worldCenterOfMass().x, 0.1f);
    in.pointerReleased(Input::kMouse);
    w.frames(1);
}

TEST(DragRigidbodyTest, StaticKinematicOrNothingGrabsNothing) {
    GameWorld w(dragScene);
    w.frames(1);
    for (Vec3 at : {Vec3{-3.4f, 1, 8}, Vec3{4, 1, 7.5f}, Vec3{0, 30, 10}}) {
        w.tap(screenOf(w, at));
        EXPECT_EQ(draggers(w), 0) << at.x;
    }
}

TEST(DragRigidbodyTest, ABodyDestroyedWhileHeldIsLetGoQuietly) {
    GameWorld w(dragScene);
    w.frames(1);
    w.engine.input().pointerPressed(Input::kMouse, screenOf(w, {0, 1, 10}));
    w.frames(2);
    w.scene().destroy(*w.scene().find("Box"));
    w.frames(2);
    w.engine.input().pointerReleased(Input::kMouse);
    w.frames(2);
    ASSERT_NE(dragger(w), nullptr);  // the handle stays for the next grab
    EXPECT_FALSE(dragger(w)->getComponent<SpringJoint>()->connectedBody);
}

TEST(DragRigidbodyTest, BetweenGrabsTheHandleIsOutOfTheWorldSoWhatSleepsWhereItWasSleepsOn) {
    // Left in the world where the last grab ended, the unseen kinematic handle woke any
    // sleeping body that came there: a new man brought in where the old one was grabbed
    // folded up at once.
    GameWorld w(dragScene);
    w.frames(1);
    w.tap(screenOf(w, {0, 1, 10}));
    w.seconds(1);
    ASSERT_NE(dragger(w), nullptr);
    EXPECT_FALSE(dragger(w)->activeSelf());
    const Vec3 at = dragger(w)->transform().position();
    box(w).transform().setPosition({2, 1, 12});  // out of the way
    GameObject& sleeper = w.scene().createObject("Sleeper");
    sleeper.transform().setPosition(at);
    sleeper.addComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    auto& body = sleeper.addComponent<Rigidbody>();
    body.useGravity = false;
    w.frames(1);
    body.sleep();
    w.frames(10);
    EXPECT_TRUE(body.isSleeping());
    // The next grab takes the handle out again and holds.
    w.engine.input().pointerPressed(Input::kMouse, screenOf(w, box(w).worldCenterOfMass()));
    w.frames(2);
    EXPECT_TRUE(dragger(w)->activeSelf());
    EXPECT_TRUE(dragger(w)->getComponent<SpringJoint>()->connectedBody);
    w.engine.input().pointerReleased(Input::kMouse);
    w.frames(1);
}
