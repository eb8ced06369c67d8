// Every level of the sequence can be paused with its "II" button and left for the main
// menu, or resumed at full speed.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuLayout.h"
#include "game/menus/Pause.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

void press(SceneWorld& w, std::string_view path) {
    eng::Button* b = w.object(path).getComponent<eng::Button>();
    ASSERT_TRUE(b && w.object(path).activeInHierarchy()) << path;
    b->press();
}

// Pauses with the "II" button, resumes at full speed, pauses again and leaves for the
// main menu.
void pausesResumesAndLeaves(const std::string& scene) {
    SCOPED_TRACE(scene);
    SceneWorld w(scene);
    press(w, "Menus/PauseButton");
    w.frames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 0.f);
    press(w, "Menus/PauseResume");
    w.frames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
    EXPECT_FALSE(w.object("Menus/PauseMainMenu").activeInHierarchy());

    press(w, "Menus/PauseButton");
    w.frames(1);
    press(w, "Menus/PauseMainMenu");
    w.frames(2);
    EXPECT_EQ(w.scene().name(), "StartMenu");
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

}  // namespace

TEST(LevelPause, EveryLevelPausesResumesAndLeavesForTheMainMenu) {
    int levels = 0;
    for (const content::SceneRow& row : content::sceneTable().rows()) {
        if (!row.build || row.name.rfind("level ", 0) != 0) continue;
        ++levels;
        pausesResumesAndLeaves(row.name);
    }
    EXPECT_GE(levels, 12);  // the play levels of the sequence and the space level
}

// The kitchen's timed challenge too: its rounds follow one another for ever, so the pause
// is its only way out.
TEST(LevelPause, TheShootingRangesTheWavesAndTheChallengePauseResumeAndLeaveForTheMainMenu) {
    for (const char* scene : {"Scene04rangesoldier", "Scene05rangethreesoldiers", "Scene08rangesoldierscorpion",
                              "Scene09rangesoldierUMP45", "wave farm", "wave 20", "Scene19mansuitedkitchenchallenge"})
        pausesResumesAndLeaves(scene);
}

namespace {

eng::Vec2 middleOf(SceneWorld& w, std::string_view path) {
    return w.object(path).getComponent<eng::RectTransform>()->screenRect().center();
}

void tap(SceneWorld& w, eng::Vec2 at) {
    w.engine.input().pointerPressed(eng::Input::kMouse, at);
    w.frames(1);
    w.engine.input().pointerReleased(eng::Input::kMouse);
    w.frames(2);
}

// A press and a release of Escape, a frame each: the keyboard pause's way in and out.
void pressEscape(SceneWorld& w) {
    w.engine.input().keyChanged(eng::Key::Escape, true);
    w.frames(1);
    w.engine.input().keyChanged(eng::Key::Escape, false);
    w.frames(1);
}

// A tap on the keyboard pause grid's last button, RESUME.
void tapResume(SceneWorld& w) {
    const auto grid = game::Pause::buttons();
    const eng::Rect r = game::menuRect(w.engine.screen(), grid.back(), game::menuScale(w.engine.screen(), grid));
    tap(w, {r.x + r.width / 2, static_cast<float>(w.engine.screen().height) - (r.y + r.height / 2)});
}

}  // namespace

// The bedroom opens paused under its bonus offer, and the offer holds the game until it is
// answered: the keyboard pause's RESUME or a second press of the key gives back the stop
// it found, and a tap on a level button beside the panel (the "II" pause, SLOW-MO) does
// nothing, so the clock never runs under the offer. No thanks lets it run.
TEST(LevelPause, TheBedroomsOfferStaysModalUntilItIsAnswered) {
    SceneWorld w("level bedroom");
    w.frames(2);
    ASSERT_TRUE(w.object("RewardOffer").activeInHierarchy());
    ASSERT_EQ(w.engine.time().timeScale(), 0.f);
    auto& keeper = *w.scene().findComponent<game::somadasmagnitudes>();
    const float clock = keeper.timeleft;
    auto& pause = *w.scene().findComponent<game::Pause>();

    pressEscape(w);
    ASSERT_TRUE(pause.menu) << "the key opens the grid";
    tapResume(w);
    EXPECT_FALSE(pause.menu) << "RESUME closes it";
    EXPECT_EQ(w.engine.time().timeScale(), 0.f) << "after RESUME";
    pressEscape(w);
    pressEscape(w);
    EXPECT_FALSE(pause.menu);
    EXPECT_EQ(w.engine.time().timeScale(), 0.f) << "after a second press";
    for (const char* button : {"Menus/PauseButton", "Level HUD/SlowMotion", "Level HUD/NextLevel"}) {
        tap(w, middleOf(w, button));
        EXPECT_EQ(w.engine.time().timeScale(), 0.f) << "after a tap on " << button;
        EXPECT_FALSE(game::pauseShown(w.scene())) << button;
    }
    EXPECT_EQ(w.scene().name(), "level bedroom");
    w.seconds(2);
    EXPECT_EQ(keeper.timeleft, clock) << "the clock ran under the offer";
    EXPECT_TRUE(w.object("RewardOffer").activeInHierarchy());

    tap(w, middleOf(w, "RewardOffer/NoThanks"));
    EXPECT_FALSE(w.object("RewardOffer").activeInHierarchy());
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
    w.seconds(2);
    EXPECT_LT(keeper.timeleft, clock - 1) << "answered, the clock runs";
}

// The keyboard pause gives back the speed it found: slow motion stays on after RESUME or a
// second press of the key.
TEST(LevelPause, TheKeyboardPauseGivesBackSlowMotion) {
    for (const bool byResume : {true, false}) {
        SCOPED_TRACE(byResume ? "RESUME" : "a second press");
        SceneWorld w("level farm");
        press(w, "Level HUD/SlowMotion");
        w.frames(1);
        const float slow = w.engine.time().timeScale();
        ASSERT_LT(slow, 1.f);
        auto& pause = *w.scene().findComponent<game::Pause>();
        pressEscape(w);
        ASSERT_TRUE(pause.menu);
        EXPECT_EQ(w.engine.time().timeScale(), 0.f);
        if (byResume)
            tapResume(w);
        else
            pressEscape(w);
        EXPECT_FALSE(pause.menu);
        EXPECT_FLOAT_EQ(w.engine.time().timeScale(), slow);
    }
}

// A scene opened from the console while the keyboard pause is up starts at its own speed:
// the pause's stop stays behind with the scene it was made in, and the new scene's own
// pause gives back full speed. The bedroom, whose offer stops the clock itself, still
// opens stopped.
TEST(LevelPause, ASceneOpenedUnderTheKeyboardPauseStartsAtItsOwnSpeed) {
    struct Case {
        const char* next;
        float scale;
    };
    for (const Case& c : {Case{"level kitchen", 1}, Case{"level bedroom", 0}}) {
        SCOPED_TRACE(c.next);
        SceneWorld w("level farm");
        pressEscape(w);
        ASSERT_TRUE(w.scene().findComponent<game::Pause>()->menu);
        w.engine.loadScene(c.next);
        w.frames(2);
        ASSERT_EQ(w.scene().name(), c.next);
        EXPECT_EQ(w.engine.time().timeScale(), c.scale) << "as it opens";
        pressEscape(w);
        pressEscape(w);
        EXPECT_EQ(w.engine.time().timeScale(), c.scale) << "after the new scene's pause";
    }
}
