/*
 * Tests four small components that answer keys, drags or touches. Each test feeds the engine's
 * input as a device would, runs frames so that the component can react, and then reads the
 * velocity, rotation or scene that results.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/player/moviment.h"
#include "game/player/movingmobile.h"
#include "game/player/punch.h"
#include "game/player/rotate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using eng::Vec3;

namespace {
// The key is down for one frame and up for the next, so the press and the release are seen in
// separate frames and the key is free for another tap.
void keyTap(GameWorld& w, eng::Key k) {
    w.engine.input().keyChanged(k, true);
    w.frames(1);
    w.engine.input().keyChanged(k, false);
    w.frames(1);
}
}  // namespace

TEST(SmallControlsTest, PunchPushesTheHandTowardItsTargetOnDAndRReloadsTheFirstScene) {
    GameWorld w(
        [](eng::Scene& s) {
            eng::GameObject& hand = pieces::box(s, {0, 1, 0}, "Untagged", 1, "Hand");
            eng::GameObject& target = s.createObject("Bag");
            target.transform().setPosition({3, 1, 4});
            auto& p = hand.addComponent<game::punch>();
            p.force = 500;
            p.target = &target;
        },
        4);
    w.engine.scenes().add("other0", [](eng::Scene& s) { s.createObject("Menu"); });
    w.frames(1);
    keyTap(w, eng::Key::D);
    Vec3 v = w.named("Hand")->getComponent<eng::Rigidbody>()->velocity();
    EXPECT_GT(v.length(), 1);
    // The bag is (3, 0, 4) away from the hand, a distance of 5, which gives the direction (0.6, 0,
    // 0.8).
    EXPECT_NEAR(v.normalized().x, 0.6f, 0.05f) << "toward the bag";
    EXPECT_NEAR(v.normalized().z, 0.8f, 0.05f);
    keyTap(w, eng::Key::R);
    EXPECT_EQ(w.scene().name(), "other0") << "the scene at build index 0";
}

TEST(SmallControlsTest, MovimentLiftsItsBodyOnA) {
    GameWorld w([](eng::Scene& s) {
        eng::GameObject& b = pieces::box(s, {0, 1, 0}, "Untagged", 1, "Body");
        auto& m = b.addComponent<game::moviment>();
        m.rigid = b.getComponent<eng::Rigidbody>();
        m.force = 400;
    });
    w.frames(1);
    keyTap(w, eng::Key::S);
    // An exact zero can be expected because the box is not falling when the key is tapped.
    EXPECT_EQ(w.named("Body")->getComponent<eng::Rigidbody>()->velocity().y, 0) << "other keys do nothing";
    keyTap(w, eng::Key::A);
    EXPECT_GT(w.named("Body")->getComponent<eng::Rigidbody>()->velocity().y, 1);
}

TEST(SmallControlsTest, RotateTurnsTowardTheDraggedAnglesAndNeverWithoutFriction) {
    // Friction is a factor of the dragged angle, so zero cancels the drag completely.
    for (float friction : {0.f, 0.5f}) {
        GameWorld w([friction](eng::Scene& s) {
            eng::GameObject& o = s.createObject("Display");
            auto& r = o.addComponent<game::rotate>();
            r.speed = 4;
            r.friction = friction;
            r.lerpSpeed = 6;
        });
        w.frames(1);
        eng::Input& in = w.engine.input();
        in.pointerPressed(eng::Input::kMouse, {600, 300});
        w.frames(1);
        for (int i = 0; i < 10; ++i) {
            in.mouseMotion({20, 0});
            w.frames(1);
        }
        in.pointerReleased(eng::Input::kMouse);
        w.seconds(2);  // it eases on after the release
        auto& r = w.find<game::rotate>();
        // This angle has no sign, so a turn of -40 degrees reads as 40.
        const float turned = eng::angle(w.named("Display")->transform().rotation(), eng::Quat::identity());
        if (friction == 0) {
            EXPECT_EQ(r.xDeg, 0);
            EXPECT_NEAR(turned, 0, 1e-3f);
        } else {
            // Ten moves of 20 pixels make 200, and they enter the product as 20, a tenth per
            // pixel: -0.5 * 4 * 20 = -40 degrees.
            EXPECT_NEAR(r.xDeg, -0.5f * 4 * 20, 1) << "200 pixels of drag";
            EXPECT_NEAR(turned, 40, 1) << "it reaches the target angles";
        }
    }
}

TEST(SmallControlsTest, MovingmobileLevelsTheRollUnderExactlyOneFinger) {
    for (int fingers : {1, 2}) {
        GameWorld w([](eng::Scene& s) {
            eng::GameObject& o = s.createObject("Phone view");
            o.transform().setRotation(eng::Quat::euler(10, 20, 30));
            o.addComponent<game::movingmobile>();
        });
        for (int f = 0; f < fingers; ++f) w.engine.input().pointerPressed(f, {100.f + 50 * static_cast<float>(f), 100});
        w.frames(2);
        Vec3 e = w.named("Phone view")->transform().eulerAngles();
        // Folds the roll into the range around zero, so that a value just under a full turn passes
        // as level: 359.95 becomes 179.95 after the remainder and then -0.05. A roll of 30 stays
        // 30.
        EXPECT_NEAR(std::fmod(e.z + 180, 360.f) - 180, fingers == 1 ? 0 : 30, 0.1f) << fingers;
        // The yaw must be left alone with one finger as well as with two.
        EXPECT_NEAR(e.y, 20, 0.1f);
    }
}
