#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/SceneTable.h"
#include "content/shooter/ShooterScenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/KVSceneController.h"
#include "game/player/butoonfire.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/HitscanGun.h"
#include "game/shooter/MouseAim.h"
#include "game/shooter/SnaiperRifle.h"
#include "game/shooter/scorepoints.h"
#include "tests/content/shooter/RangeHelpers.h"
#include "tests/game/GameWorld.h"

using eng::Vec3;
using range::aimAt;
using range::builderOf;
using range::headOf;
using range::pressKey;

namespace {

// A preferences file of its own for each test, removed afterwards.
struct StoreFile {
    StoreFile()
        : path(std::filesystem::temp_directory_path() / ("shooter_scenes_" + std::to_string(::getpid()) + ".sqlite")) {
        std::filesystem::remove(path);
    }
    ~StoreFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

constexpr float kDeg = 180 / std::numbers::pi_v<float>;

// The view's yaw and pitch in degrees, from where the camera looks.
eng::Vec2 viewAngles(GameWorld& w) {
    Vec3 f = w.scene().findWithTag("MainCamera")->transform().forward();
    return {std::atan2(f.x, f.z) * kDeg, std::atan2(f.y, std::hypot(f.x, f.z)) * kDeg};
}

// Mouse motion in pixels for one frame (y up), as the window feeds it.
void moveMouse(GameWorld& w, eng::Vec2 pixels) {
    w.engine.input().mouseMotion(pixels);
    w.frames(1);
}

bool captured(GameWorld& w) { return w.engine.screen().cursorLock == eng::CursorLock::Locked; }

}  // namespace

TEST(ShooterScenesTest, InTheRangeARifleHeadshotKillsTheSoldierAndTheTotalsSurviveARestart) {
    StoreFile file;
    eng::PlatformOptions options;
    options.prefsPath = file.path.string();
    {
        GameWorld w(builderOf(content::shooter::kRangeSoldier), -1, options);
        w.seconds(16);  // the soldiers walk up and stop at fighting range
        eng::Rigidbody* head = headOf(w);
        ASSERT_TRUE(head);
        auto& health = *head->getComponentInParent<game::EnemyHealth>();
        const float off = eng::distance(head->position(), w.scene().findWithTag("MainCamera")->transform().position());
        EXPECT_GT(off, 3) << "they stop a few metres off";
        EXPECT_LT(off, 6);
        aimAt(w, head->worldCenterOfMass());
        auto& gun = w.find<game::SnaiperRifle>();
        const int magazine = gun.curAmmo;
        w.engine.input().pointerPressed(eng::Input::kMouse, w.centre());  // the left mouse button
        w.frames(2);
        w.engine.input().pointerReleased(eng::Input::kMouse);
        w.frames(2);
        EXPECT_EQ(gun.curAmmo, magazine - 1);
        EXPECT_TRUE(health.isdead);
        auto& score = w.find<game::scorepoints>();
        EXPECT_EQ(score.scoretotal, 1);
        EXPECT_EQ(score.headshotstotal, 1);
        EXPECT_EQ(w.named("Kills")->getComponent<eng::Text>()->text, "KILLS 1");
        EXPECT_EQ(w.named("Headshots")->getComponent<eng::Text>()->text, "HEADSHOTS 1");
        EXPECT_EQ(w.named("Ammo")->getComponent<eng::Text>()->text,
                  std::to_string(gun.curAmmo) + "/" + std::to_string(gun.inventoryAmmo));
    }
    // A new run of the game on the same store.
    GameWorld again(builderOf(content::shooter::kRangeThreeSoldiers), -1, options);
    again.frames(1);
    EXPECT_EQ(again.named("Kills")->getComponent<eng::Text>()->text, "KILLS 1");
    EXPECT_EQ(again.named("Headshots")->getComponent<eng::Text>()->text, "HEADSHOTS 1");
}

TEST(ShooterScenesTest, AClickCapturesTheMouseWhoseMotionTurnsTheViewAFixedAngleAPixelUntilThePause) {
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.frames(2);
    auto& aim = w.find<game::MouseAim>();
    const float perPixel = aim.degreesPerPixelNow();
    EXPECT_FLOAT_EQ(perPixel, 0.125f) << "at the default turning speed";

    auto hintShown = [&] { return w.named("AimHint")->activeSelf(); };
    moveMouse(w, {200, 0});
    EXPECT_NEAR(viewAngles(w).x, 0, 1e-3) << "a free cursor does not turn the view";
    EXPECT_TRUE(hintShown()) << "the player is told to click";
    w.tap(w.centre());
    ASSERT_TRUE(captured(w));
    EXPECT_FALSE(hintShown());

    moveMouse(w, {200, 0});
    EXPECT_NEAR(viewAngles(w).x, 200 * perPixel, 0.01) << "in the same frame";
    moveMouse(w, {-40, 64});
    w.frames(30);
    EXPECT_NEAR(viewAngles(w).x, 160 * perPixel, 0.01) << "and it stays there";
    EXPECT_NEAR(viewAngles(w).y, 64 * perPixel, 0.01) << "up is up";
    w.engine.input().keyChanged(eng::Key::Mouse1, true);  // the sandbox's look button
    moveMouse(w, {40, 0});
    w.frames(30);
    w.engine.input().keyChanged(eng::Key::Mouse1, false);
    EXPECT_NEAR(viewAngles(w).x, 200 * perPixel, 0.01) << "the right button held turns it no faster";
    moveMouse(w, {0, 5000});
    EXPECT_NEAR(viewAngles(w).y, 80, 0.01) << "the pitch stops short of straight up";

    pressKey(w, eng::Key::Escape);
    EXPECT_EQ(w.engine.time().timeScale(), 0) << "Escape pauses";
    EXPECT_FALSE(captured(w)) << "and gives the cursor back";
    EXPECT_FALSE(hintShown()) << "no hint over the pause";
    const float yaw = viewAngles(w).x;
    moveMouse(w, {300, 0});
    EXPECT_NEAR(viewAngles(w).x, yaw, 1e-3) << "no turning in the pause";

    pressKey(w, eng::Key::Escape);
    EXPECT_EQ(w.engine.time().timeScale(), 1);
    EXPECT_FALSE(captured(w)) << "until the next click in the game";
    EXPECT_TRUE(hintShown());
    w.tap(w.centre());
    EXPECT_TRUE(captured(w));
    w.engine.loadScene("test");
    w.frames(2);
    EXPECT_FALSE(captured(w)) << "the next scene starts with the cursor free";
}

// Held fire leaves the view where it was in every range, whatever gun is in hand: a cursor
// that crosses the screen and clicks in the same frame (xdotool, a quick hand) does not
// turn the view when the click captures it, and a finger held on the fire area and
// dragged does not aim.
TEST(ShooterScenesTest, HeldFireLeavesTheViewWhereItWasWithEveryGunForTheMouseAndAFinger) {
    struct Row {
        const char* scene;
        bool takeSecondGun;
        bool finger;
    };
    using content::shooter::kRangeScorpion;
    using content::shooter::kRangeSoldier;
    using content::shooter::kRangeUmp;
    for (const Row& row :
         {Row{kRangeSoldier, false, false}, Row{kRangeScorpion, false, false}, Row{kRangeUmp, false, false},
          Row{kRangeUmp, true, false}, Row{kRangeUmp, false, true}, Row{kRangeScorpion, false, true}}) {
        SCOPED_TRACE(std::string(row.scene) + (row.takeSecondGun ? " AK" : "") + (row.finger ? " finger" : " mouse"));
        GameWorld w(builderOf(row.scene));
        w.frames(2);
        if (row.takeSecondGun) pressKey(w, eng::Key::Alpha2);
        game::HitscanGun* gun = nullptr;
        for (game::HitscanGun* g : w.scene().findComponents<game::HitscanGun>())
            if (g->gameObject().activeInHierarchy()) gun = g;
        ASSERT_TRUE(gun);
        const int magazine = gun->curAmmo;
        eng::Input& input = w.engine.input();
        const eng::Vec2 at = w.centre();
        if (row.finger) {
            input.pointerPressed(0, at);
        } else {
            // The cursor's travel up from the bottom of the screen and the press, as the
            // window feeds them.
            input.mouseMotion({0, 300});
            input.keyChanged(eng::Key::Mouse0, true);
            input.pointerPressed(eng::Input::kMouse, at);
        }
        for (int i = 0; i < 90; ++i) {
            if (row.finger) input.pointerMoved(0, at + eng::Vec2{0, 2.f * static_cast<float>(i)});
            w.frames(1);
        }
        if (row.finger) {
            input.pointerReleased(0);
        } else {
            input.keyChanged(eng::Key::Mouse0, false);
            input.pointerReleased(eng::Input::kMouse);
        }
        w.frames(30);
        EXPECT_EQ(captured(w), !row.finger);
        EXPECT_LT(gun->curAmmo, magazine) << "it fired";
        EXPECT_NEAR(viewAngles(w).x, 0, 0.01);
        EXPECT_NEAR(viewAngles(w).y, 0, 0.01);
    }
}

TEST(ShooterScenesTest, TheMouseStaysFreeForAClickOnTheButtonsAndWhenTheSticksAreShown) {
    {
        GameWorld w(builderOf(content::shooter::kRangeSoldier));
        w.frames(2);
        w.tap(w.named("PauseButton")->getComponent<eng::RectTransform>()->screenRect().center());
        EXPECT_FALSE(captured(w));
        EXPECT_EQ(w.engine.time().timeScale(), 0) << "the click paused";
    }
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.find<game::KVSceneController>().selectControls = game::KVSceneController::kOnScreenControls;
    w.frames(2);
    w.tap(w.centre());
    EXPECT_FALSE(captured(w));
    EXPECT_FALSE(w.named("AimHint")->activeSelf()) << "no mouse hint for the sticks";
}

TEST(ShooterScenesTest, TurnedOntoASoldierWithTheMouseAClickHitsHim) {
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.frames(2);
    w.tap(w.centre());  // captures (and fires down the empty lane)
    ASSERT_TRUE(captured(w));
    w.seconds(16);  // the soldiers come up to fighting range
    eng::Rigidbody* head = headOf(w);
    ASSERT_TRUE(head);
    auto& health = *head->getComponentInParent<game::EnemyHealth>();
    const Vec3 d = head->worldCenterOfMass() - w.scene().findWithTag("MainCamera")->transform().position();
    ASSERT_GT(std::abs(std::atan2(d.x, d.z) * kDeg), 10) << "he stands off the crosshair";
    const eng::Vec2 now = viewAngles(w);
    const float perPixel = w.find<game::MouseAim>().degreesPerPixelNow();
    moveMouse(w, {(std::atan2(d.x, d.z) * kDeg - now.x) / perPixel,
                  (std::atan2(d.y, std::hypot(d.x, d.z)) * kDeg - now.y) / perPixel});
    w.tap(w.centre());
    EXPECT_TRUE(health.isdead) << "a head hit at the crosshair";
    EXPECT_EQ(w.find<game::scorepoints>().headshotstotal, 1);
}

TEST(ShooterScenesTest, TheEyeIsLevelWithAStandingSoldiersHead) {
    GameWorld w(builderOf(content::shooter::kRangeThreeSoldiers));
    w.frames(30);
    eng::Rigidbody* head = headOf(w);
    ASSERT_TRUE(head);
    const float eye = w.scene().findWithTag("MainCamera")->transform().position().y;
    EXPECT_NEAR(eye, head->worldCenterOfMass().y, 0.1f) << "a level shot meets the head, not the helmet's top";
}

TEST(ShooterScenesTest, EveryRangeOpensWithItsSoldiersAndReplacesEachOneWhoFalls) {
    const std::pair<const char*, int> ranges[] = {{content::shooter::kRangeSoldier, 2},
                                                  {content::shooter::kRangeThreeSoldiers, 3},
                                                  {content::shooter::kRangeScorpion, 2},
                                                  {content::shooter::kRangeUmp, 2}};
    for (const auto& [name, soldiers] : ranges) {
        SCOPED_TRACE(name);
        GameWorld w(builderOf(name));
        auto living = [&] {
            std::vector<game::EnemyHealth*> out;
            for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>())
                if (!h->isdead) out.push_back(h);
            return out;
        };
        w.frames(2);
        ASSERT_EQ(living().size(), static_cast<size_t>(soldiers)) << "ready when the range opens";
        living().front()->TakeDamage(1000, {});
        EXPECT_EQ(living().size(), static_cast<size_t>(soldiers - 1));
        w.seconds(2);
        EXPECT_EQ(living().size(), static_cast<size_t>(soldiers)) << "a new man in his place";
    }
}

TEST(ShooterScenesTest, TheGunInHandStaysInThePictureOnAWideAndOnAnUprightScreen) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 720}, Size{2400, 1080}, Size{390, 844}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        GameWorld w(builderOf(content::shooter::kRangeUmp));
        w.engine.screen().width = size.width;
        w.engine.screen().height = size.height;
        w.frames(2);
        eng::Camera* cam = eng::Camera::main(w.scene());
        for (const char* part : {"Gun mount", "MuzzleFlash"}) {
            const Vec3 p = cam->worldToScreenPoint(w.named(part)->transform().position());
            EXPECT_GT(p.x, size.width * 0.5f) << part << " on the right";
            EXPECT_LT(p.x, size.width * 0.95f) << part << " inside the picture";
        }
    }
}

// The aim hint speaks of a mouse, so it waits for one: a player who only touches the
// screen never sees it, one who moves the mouse does.
TEST(ShooterScenesTest, TheMouseHintShowsOnlyOnceAMouseIsInHandAndNeverForFingers) {
    {
        GameWorld w(builderOf(content::shooter::kRangeSoldier));
        w.frames(10);
        EXPECT_FALSE(w.named("AimHint")->activeSelf()) << "no mouse seen yet";
        moveMouse(w, {3, 0});
        EXPECT_TRUE(w.named("AimHint")->activeSelf()) << "the mouse moved";
    }
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.frames(2);
    w.engine.input().pointerPressed(0, {200, 200});  // a finger
    w.frames(2);
    w.engine.input().pointerReleased(0);
    w.frames(2);
    // A browser on a touch screen follows a tap with made-up mouse events.
    moveMouse(w, {3, 0});
    w.engine.input().pointerPressed(eng::Input::kMouse, {200, 200});
    w.frames(2);
    w.engine.input().pointerReleased(eng::Input::kMouse);
    w.frames(2);
    EXPECT_FALSE(w.named("AimHint")->activeSelf());
}

// Every caption of the range's HUD, the hints included, stays inside the screen, wide
// and upright (the texts wrap at their rectangles, so a rectangle inside means the words).
TEST(ShooterScenesTest, EveryCaptionOfTheRangeFitsAWideAndAnUprightScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameWorld w(builderOf(content::shooter::kRangeUmp));
        w.engine.screen().width = width;
        w.engine.screen().height = height;
        w.frames(2);
        // Shown as they are when the mouse is free and when the gun has run dry.
        for (const char* hint : {"AimHint", "AmmoHint"}) w.named(hint)->setActive(true);
        int checked = 0;
        for (eng::Text* t : w.scene().findComponents<eng::Text>()) {
            eng::GameObject& o = t->gameObject();
            if (!o.activeInHierarchy() || o.path().rfind("Shooter HUD/", 0) != 0) continue;
            const eng::Rect box = o.getComponent<eng::RectTransform>()->screenRect();
            EXPECT_GE(box.x, -0.5f) << o.path();
            EXPECT_LE(box.xMax(), static_cast<float>(width) + 0.5f) << o.path();
            EXPECT_GE(box.y, -0.5f) << o.path();
            EXPECT_LE(box.yMax(), static_cast<float>(height) + 0.5f) << o.path();
            ++checked;
        }
        EXPECT_GE(checked, 5) << "kills, headshots, ammunition and the two hints";
    }
}

// Running and jumping at the counter leaves the player in the booth, while a shot and a
// homing tracer fired from it still cross the counter to the soldier beyond.
TEST(ShooterScenesTest, TheBoothKeepsThePlayerInWhileShotsAndTracersCrossTheCounter) {
    GameWorld w(builderOf(content::shooter::kRangeThreeSoldiers));
    w.frames(2);
    const float counterBack = w.named("Player spot")->transform().position().z + 1.2f - 0.25f;
    auto& walker = w.find<game::KVFPSControllerFree>();
    walker.movespeed = 17;  // far faster than a player walks, to throw him at the counter
    eng::Transform& player = w.scene().findWithTag("Player")->transform();
    auto& input = w.engine.input();
    input.keyChanged(eng::Key::W, true);
    for (int i = 0; i < 8; ++i) {
        pressKey(w, eng::Key::Space);
        w.seconds(0.5f);
        ASSERT_LT(player.position().z, counterBack) << "over the counter after " << i << " jumps";
    }
    input.keyChanged(eng::Key::W, false);
    w.seconds(1);
    EXPECT_LT(player.position().y, 1.2f) << "standing on the floor, not on the counter";

    w.seconds(14);  // the soldiers come up to fighting range
    eng::Rigidbody* head = headOf(w);
    ASSERT_TRUE(head);
    auto& health = *head->getComponentInParent<game::EnemyHealth>();
    aimAt(w, head->worldCenterOfMass() - Vec3{0, 0.5f, 0});  // the chest: the rifle alone leaves him standing
    w.tap(w.centre());
    EXPECT_EQ(health.currentHealth, 25) << "the rifle's body shot crossed the counter";
    w.seconds(3);
    EXPECT_TRUE(health.isdead) << "the tracer's blast reached him";
    int reached = 0;
    for (const auto& line : w.engine.log().lines())
        if (line.text.find("Successfully Hitting the Specified Target") != std::string::npos) ++reached;
    EXPECT_EQ(reached, 1);
}
