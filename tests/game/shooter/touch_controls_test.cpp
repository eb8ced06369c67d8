/*
 * Simulated fingers and the mouse drive the on-screen fire area, the two sticks and the player
 * mover through whole engine frames. Pointer events go into the engine's input, frames run so the
 * components react, and the tests then read the components' state, a gun's ammunition or the
 * player's transform. Most scenes come from TouchPlayer, which wires both sticks to the mover. The
 * stick mapping test skips the pointer and calls the pad's drag methods itself. A pressed pointer
 * stays down until it is released under the same id.
 */
#include <gtest/gtest.h>

#include "content/shooter/ShooterControls.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerMoveController.h"
#include "game/player/Thumbpad.h"
#include "game/player/butoonfire.h"
#include "game/shooter/scorpionscript.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// A rigid-body player with the two sticks and the fire area on one canvas.
struct TouchPlayer {
    // A negative storedSensitivity means the preference key stays absent, so the mover falls back
    // to its own value. The scene builder captures this and fills the pointers below, which belong
    // to the world's scene and are valid for as long as it keeps those objects.
    explicit TouchPlayer(float storedSensitivity = -1)
        : world(
              [this](eng::Scene& s) {
                  pieces::floor(s);
                  eng::GameObject& canvas = s.createObject("Controls");
                  canvas.addComponent<eng::Canvas>();
                  fire = &content::shooter::buildFireArea(s, canvas);
                  left = &content::shooter::buildThumbpad(s, canvas, "MoveStick", {0, 0}, {180, 180});
                  right = &content::shooter::buildThumbpad(s, canvas, "LookStick", {1, 0}, {-180, 180});
                  player = &s.createObject("Player");
                  player->transform().setPosition({0, 1, 0});
                  auto& body = player->addComponent<eng::Rigidbody>();
                  body.isKinematic = true;
                  player->addComponent<eng::CapsuleCollider>();
                  mover = &player->addComponent<game::PlayerMoveController>();
                  mover->leftController = left;
                  mover->rightController = right;
              },
              -1, {},
              [storedSensitivity](GameWorld& w) {
                  // Zero counts as a stored value; a negative argument writes nothing, which is
                  // how the look test reaches the 30 degrees a second default.
                  if (storedSensitivity >= 0) w.prefs().setFloat("sensitivityfloat", storedSensitivity);
              }) {
        world.frames(2);
    }

    Vec2 centreOf(const game::Thumbpad& pad) { return pad.getComponent<eng::RectTransform>()->screenRect().center(); }
    // A finger down on a stick and dragged by `by` pixels over a few frames.
    void drag(int finger, const game::Thumbpad& pad, Vec2 by) {
        Vec2 from = centreOf(pad);
        // The press gets a frame of its own, so the pad sees the finger land at its centre before
        // it sees it move.
        world.engine.input().pointerPressed(finger, from);
        world.frames(1);
        // The finger travels in quarters: for by = {0, 300} it stands 75, 150, 225 and then 300
        // pixels above the centre. It is still down on return, so the stick keeps its deflection
        // until the caller releases that id.
        for (int i = 1; i <= 4; ++i) {
            world.engine.input().pointerMoved(finger, from + by * (static_cast<float>(i) / 4));
            world.frames(1);
        }
    }

    game::butoonfire* fire = nullptr;
    game::Thumbpad* left = nullptr;
    game::Thumbpad* right = nullptr;
    eng::GameObject* player = nullptr;
    game::PlayerMoveController* mover = nullptr;
    // Declared last on purpose of order: members are initialised in declaration order, and the
    // builder handed to the world writes the pointers above. Were the world first, their nullptr
    // initialisers would run after it and could wipe what the builder stored.
    GameWorld world;
};

}  // namespace

TEST(FireAreaTest, TheFirstFingerHoldsItUntilThatFingerIsLiftedWhateverOthersDo) {
    TouchPlayer t;
    eng::Input& in = t.world.engine.input();
    const Vec2 spot = t.world.centre();
    in.pointerPressed(3, spot);
    t.world.frames(1);
    EXPECT_TRUE(t.fire->CanFire());
    in.pointerPressed(5, spot + Vec2{40, 0});
    t.world.frames(1);
    EXPECT_EQ(t.fire->pointerID, 3) << "a second finger does not take it over";
    in.pointerReleased(3);
    t.world.frames(1);
    // The hold is not passed on: finger 5 has been down on the area since before the release, yet
    // it does not become the holder.
    EXPECT_FALSE(t.fire->CanFire()) << "the holding finger is gone, though another is down";
    in.pointerReleased(5);
    t.world.frames(1);
    EXPECT_FALSE(t.fire->CanFire());
    EXPECT_FALSE(t.fire->touched);

    // The mouse holds it the same way on a desktop.
    in.pointerPressed(eng::Input::kMouse, spot);
    t.world.frames(1);
    EXPECT_TRUE(t.fire->CanFire());
    in.pointerReleased(eng::Input::kMouse);
    t.world.frames(1);
    EXPECT_FALSE(t.fire->CanFire());
}

TEST(FireAreaTest, AFingerOnItPullsTheTriggerOfTheGunsThatReadFire1UntilLiftedOrHidden) {
    game::scorpionscript* gun = nullptr;
    game::butoonfire* area = nullptr;
    GameWorld w([&](eng::Scene& s) {
        eng::GameObject& cam = pieces::camera(s, {0, 1.7f, 0});
        eng::GameObject& canvas = s.createObject("Controls");
        canvas.addComponent<eng::Canvas>();
        area = &content::shooter::buildFireArea(s, canvas);
        gun = &pieces::gun<game::scorpionscript>(s, cam, 33);
        gun->RateOfSpeed = 0.1f;
    });
    eng::Input& in = w.engine.input();
    w.frames(1);
    // Rounds fired are measured as the drop in curAmmo across the window, so the count holds as
    // long as nothing refills the magazine meanwhile.
    auto firedOver = [&](float seconds) {
        const int before = gun->curAmmo;
        w.seconds(seconds);
        return before - gun->curAmmo;
    };
    in.pointerPressed(2, w.centre());
    // At 0.1 s a round, one second has room for about ten; asking for eight leaves slack for shots
    // that wait for the next frame.
    EXPECT_GE(firedOver(1), 8) << "held: one round every tenth of a second";
    in.pointerReleased(2);
    // Two frames pass before counting, so a round fired around the moment of release does not land
    // in the window.
    w.frames(2);
    EXPECT_EQ(firedOver(1), 0) << "lifted";

    in.pointerPressed(eng::Input::kMouse, w.centre());
    // The area itself does accept the mouse, as the previous test shows with CanFire; it is the
    // gun that must not treat that hold as its trigger.
    EXPECT_EQ(firedOver(0.5f), 0) << "the mouse pulls it with its button, not through the area";
    in.pointerReleased(eng::Input::kMouse);

    in.pointerPressed(2, w.centre());
    w.frames(3);
    // Finger 2 is never released here, so hiding the area has to end the hold by itself.
    area->gameObject().setActive(false);  // the pause hides it
    w.frames(2);
    EXPECT_EQ(firedOver(1), 0) << "hidden under the finger";
}

TEST(ThumbpadTest, TheKnobsPlaceBecomesTheStickVectorOnlyDuringADrag) {
    TouchPlayer t;
    game::Thumbpad& pad = *t.left;
    // Each axis maps as 1 - 2 * knob: 0 gives 1, 0.5 gives 0 and 1 gives -1, so the knob {0.25, 1}
    // yields {0.5, -1}.
    struct Case {
        Vec2 knob, vector;
    };
    pad.OnValueChanged({0, 0});
    EXPECT_EQ(pad.movementVector, Vec2(0, 0)) << "ignored outside a drag";
    pad.BeginDrag();
    for (Case k :
         {Case{{0, 0}, {1, 1}}, Case{{1, 1}, {-1, -1}}, Case{{0.5f, 0.5f}, {0, 0}}, Case{{0.25f, 1}, {0.5f, -1}}}) {
        pad.OnValueChanged(k.knob);
        EXPECT_EQ(pad.GetTouchPosition(), k.vector) << k.knob.x << ", " << k.knob.y;
    }
    // This leaves the vector at {1, 0}, so the zero checked after EndDrag is a real reset and not
    // a leftover.
    pad.OnValueChanged({0, 0.5f});
    pad.EndDrag();
    EXPECT_EQ(pad.movementVector, Vec2(0, 0));
    EXPECT_EQ(pad.joystickArea->anchoredPosition, Vec2(0, 0)) << "the knob snaps back";
}

TEST(PlayerMoveControllerTest, TheLeftStickWalksAtFiveMetresASecondAndStopsOnRelease) {
    TouchPlayer t;
    t.drag(0, *t.left, {0, 300});  // full up: straight ahead
    ASSERT_TRUE(t.left->touchPresent);
    EXPECT_NEAR(t.left->movementVector.y, 1, 1e-3f);
    // The player already walks during the drag's own frames, so the start is sampled after it: 2 s
    // at 5 m/s is then 10 m.
    const Vec3 start = t.player->transform().position();
    t.world.seconds(2);
    const Vec3 walked = t.player->transform().position() - start;
    EXPECT_NEAR(walked.z, 10, 0.3f) << "5 m/s along its forward axis";
    EXPECT_NEAR(walked.x, 0, 0.05f);

    t.world.engine.input().pointerReleased(0);
    // The release gets two frames to take effect before the resting place is sampled.
    t.world.frames(2);
    const Vec3 stop = t.player->transform().position();
    t.world.seconds(1);
    EXPECT_NEAR(eng::distance(t.player->transform().position(), stop), 0, 1e-3f);
}

TEST(PlayerMoveControllerTest, TwoThumbsWalkAndFireAtOnce) {
    TouchPlayer t;
    t.drag(0, *t.left, {300, 0});  // full right: sideways
    // Finger 0 stays on the stick while finger 1 lands on the fire area; each control must follow
    // its own pointer id.
    t.world.engine.input().pointerPressed(1, t.world.centre());
    const Vec3 start = t.player->transform().position();
    t.world.seconds(1);
    EXPECT_TRUE(t.fire->CanFire());
    EXPECT_NEAR((t.player->transform().position() - start).x, 5, 0.3f);
}

TEST(PlayerMoveControllerTest, ContinuousLookTurnsAtTheStoredSensitivityWithoutRoll) {
    struct Case {
        float stored;  // < 0: nothing stored
        float degreesPerSecond;
    };
    for (Case k : {Case{-1, 30}, Case{90, 90}}) {
        TouchPlayer t(k.stored);
        EXPECT_EQ(t.mover->speedContinuousLook, k.degreesPerSecond);
        t.drag(2, *t.right, {300, 0});  // full right
        // The turn stays far below 360 degrees, at most 90 plus the few frames of the drag, so a
        // plain subtraction needs no wrap handling.
        const float yaw0 = t.player->transform().localEulerAngles().y;
        t.world.seconds(1);
        EXPECT_NEAR(t.player->transform().localEulerAngles().y - yaw0, k.degreesPerSecond, 1.5f);
    }
    // Up and right at once: pitch and yaw change, roll stays 0.
    TouchPlayer t;
    t.drag(2, *t.right, {200, 200});
    t.world.seconds(1);
    Vec3 e = t.player->transform().localEulerAngles();
    // Euler angles may come back just under 360, so the roll is folded around zero: 359.99 becomes
    // -0.01 instead of failing.
    EXPECT_NEAR(std::fmod(e.z + 180, 360.f) - 180, 0, 0.01f);
    // Looking up lowers the x angle below 360: a pitch of 330 reads as 30 here, and an unchanged
    // pitch of 0 reads as 0 and fails.
    EXPECT_GT(std::fmod(360 - e.x, 360.f), 5) << "it looks up";
}

TEST(PlayerMoveControllerTest, APausedGameNeitherWalksNorTurns) {
    TouchPlayer t;
    t.drag(0, *t.left, {0, 300});
    t.drag(1, *t.right, {300, 0});
    t.world.engine.time().setTimeScale(0);
    // The pose is sampled after the pause has taken hold, with both sticks still deflected, and
    // then compared exactly because not even a small drift is allowed.
    t.world.frames(2);
    const Vec3 p = t.player->transform().position();
    const eng::Quat q = t.player->transform().rotation();
    t.world.seconds(1);
    EXPECT_EQ(t.player->transform().position(), p);
    EXPECT_EQ(t.player->transform().rotation(), q);
    t.world.engine.time().setTimeScale(1);
}
