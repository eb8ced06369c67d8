// The two pauses of a sandbox scene: the keyboard pause with its grid of scenes, and the
// touch pause with resume, main menu and restart, which must give back the sound and the
// mouse look it took.
#include "game/menus/Pause.h"

#include <gtest/gtest.h>

#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/services/Analytics.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/GuiMenu.h"
#include "game/menus/alienmenuinsidescene.h"
#include "game/player/KVFPSControllerFree.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

constexpr const char* kScene = "Scene10soldierkitchen";

struct PlayerState {
    bool look, crosshair, blur, weapons, controls, cursor;
};

PlayerState stateOf(MenuWorld& w) {
    eng::GameObject& cam = *w.scene().findWithTag("MainCamera");
    return {w.scene().findWithTag("Player")->getComponent<game::KVFPSControllerFree>()->enabled(),
            cam.getComponent<eng::Crosshair>()->enabled(),
            cam.getComponent<eng::BlurEffect>()->enabled(),
            w.named("Weapons")->activeSelf(),
            w.named("Weapons UI")->activeSelf(),
            w.engine.screen().cursorVisible};
}

TEST(Pause, APressFreezesAndReleasesThePlayerAndASecondPressRestoresEverything) {
    MenuWorld world(kScene);
    auto& pause = world.find<game::Pause>();
    const PlayerState before = stateOf(world);
    // The game aims with the visible pointer and no crosshair.
    EXPECT_TRUE(before.cursor);
    EXPECT_FALSE(before.crosshair);
    world.key(eng::Key::Escape);
    EXPECT_TRUE(pause.menu);
    EXPECT_FLOAT_EQ(world.timeScale(), 0);
    PlayerState paused = stateOf(world);
    EXPECT_FALSE(paused.look);
    EXPECT_FALSE(paused.crosshair);
    EXPECT_TRUE(paused.blur);
    EXPECT_FALSE(paused.weapons);
    EXPECT_FALSE(paused.controls);
    EXPECT_TRUE(paused.cursor);

    world.key(eng::Key::P);
    EXPECT_FALSE(pause.menu);
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
    PlayerState running = stateOf(world);
    EXPECT_TRUE(running.look);
    EXPECT_FALSE(running.blur);
    EXPECT_TRUE(running.weapons);
    EXPECT_TRUE(running.controls);
    EXPECT_EQ(running.crosshair, before.crosshair);
    EXPECT_EQ(running.cursor, before.cursor);

    // A scene that shows a crosshair and hides the cursor gets both back so.
    world.scene().findWithTag("MainCamera")->getComponent<eng::Crosshair>()->setEnabled(true);
    world.engine.screen().cursorVisible = false;
    world.key(eng::Key::Escape);
    EXPECT_TRUE(stateOf(world).cursor);
    world.key(eng::Key::Escape);
    EXPECT_TRUE(stateOf(world).crosshair);
    EXPECT_FALSE(stateOf(world).cursor);
}

TEST(Pause, ASceneButtonPressedWhilePausedLoadsItAtFullSpeed) {
    MenuWorld world(kScene);
    world.key(eng::Key::Escape);
    ASSERT_FLOAT_EQ(world.timeScale(), 0);
    const auto buttons = game::Pause::buttons();
    world.click(buttons[6], buttons);  // "Alien"
    EXPECT_EQ(world.sceneName(), "Scene07rangealien");
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST(Pause, TheButtonsAreOnlyPressableWhilePaused) {
    MenuWorld world(kScene);
    const auto buttons = game::Pause::buttons();
    world.click(buttons[18], buttons);  // "More levels", not drawn
    EXPECT_EQ(world.sceneName(), kScene);
    world.key(eng::Key::Escape);
    world.click(buttons[18], buttons);
    EXPECT_EQ(world.sceneName(), game::catalogue::kMoreLevels);
}

TEST(Pause, ItsResumeButtonResumesInPlaceAsASecondPressDoes) {
    MenuWorld world(kScene);
    const PlayerState before = stateOf(world);
    const auto buttons = game::Pause::buttons();
    const game::MenuButton& resume = buttons.back();
    ASSERT_STREQ(resume.label, "RESUME");
    world.key(eng::Key::Escape);
    world.click(resume, buttons);
    EXPECT_EQ(world.sceneName(), kScene);
    EXPECT_FALSE(world.find<game::Pause>().menu);
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
    const PlayerState after = stateOf(world);
    EXPECT_TRUE(after.look);
    EXPECT_FALSE(after.blur);
    EXPECT_TRUE(after.weapons && after.controls);
    EXPECT_EQ(after.cursor, before.cursor);
    world.key(eng::Key::Escape);  // and the key pauses again
    EXPECT_TRUE(world.find<game::Pause>().menu);
}

// Whatever the player mixes of the "II" and MENU buttons, the key and the two pauses'
// resume buttons, a menu is on screen exactly while the game is frozen.
TEST(Pause, APauseMenuShowsExactlyWhileTheGameIsFrozen) {
    struct Case {
        const char* steps;
        const char* frozen;  // after each step: 1 paused, 0 running
    };
    // I: "II", M: MENU, E: the key, R: the grid's RESUME, r: the touch pause's RESUME.
    const Case cases[] = {
        {"IEE", "101"},    // the key closes the touch pause, then opens the grid
        {"EIE", "110"},    // "II" over the grid does nothing; the key closes the grid
        {"EIRE", "1101"},  // ... and so does its RESUME
        {"IEIr", "1010"}, {"EEIIr", "10110"},
        {"IIEE", "1101"}, {"MEE", "101"},  // the key closes the in-scene menu, then opens the grid
        {"MIE", "110"},   {"EME", "110"},
        {"IMr", "110"},   {"MMIr", "1010"},
    };
    // A sandbox scene, and a level, whose pauses are the same but which has no MENU.
    for (const char* scene : {kScene, "level farm"})
        for (const Case& c : cases) {
            const bool hasMenu = std::string_view(scene) == kScene;
            if (!hasMenu && std::string_view(c.steps).find('M') != std::string_view::npos) continue;
            MenuWorld world(scene);
            const auto buttons = game::Pause::buttons();
            const char* steps = c.steps;
            for (const char* step = steps; *step; ++step) {
                switch (*step) {
                    case 'I': world.press("PauseButton"); break;
                    case 'E': world.key(eng::Key::Escape); break;
                    case 'R': world.click(buttons.back(), buttons); break;
                    case 'r': world.press("PauseResume"); break;
                    case 'M': world.press("MenuButton"); break;
                }
                bool shown = world.find<game::Pause>().menu || game::shownMenu(world.scene());
                for (const char* tag : {"resume", "gotomainmenu", "restart", "rateus"})
                    shown = shown || world.scene().findWithTag(tag) != nullptr;
                const bool frozen = world.timeScale() == 0;
                const std::string after =
                    std::string(scene) + ": after \"" + std::string(steps, step + 1) + "\" of \"" + steps + "\"";
                EXPECT_EQ(shown, frozen) << after;
                EXPECT_EQ(frozen, c.frozen[step - steps] == '1') << after;
                // A running game plays at the volume in use (a fresh store's full volume).
                if (!frozen) {
                    EXPECT_FLOAT_EQ(world.masterVolume(), 1) << after;
                }
            }
        }
}

// The touch pause on a fresh store (no "volume" written) or with a chosen volume.
class TouchPause : public testing::Test {
protected:
    void open(std::optional<float> storedVolume) {
        world = std::make_unique<MenuWorld>(game::catalogue::kStartMenu);
        if (storedVolume) world->prefs().setFloat("volume", *storedVolume);
        world->engine.loadSceneNow(kScene);
        world->frames(2);
        menu = &world->find<game::alienmenuinsidescene>();
    }
    bool lookOn() { return world->scene().findWithTag("Player")->getComponent<game::KVFPSControllerFree>()->enabled(); }
    bool shown(const char* tag) { return world->scene().findWithTag(tag) != nullptr; }

    std::unique_ptr<MenuWorld> world;
    game::alienmenuinsidescene* menu = nullptr;
};

TEST_F(TouchPause, OpeningMutesFreezesAndShowsTheFourButtons) {
    open(0.7f);
    EXPECT_FLOAT_EQ(world->masterVolume(), 0.7f);
    world->press("PauseButton");
    EXPECT_FLOAT_EQ(world->masterVolume(), 0);
    EXPECT_FLOAT_EQ(world->timeScale(), 0);
    EXPECT_FALSE(lookOn());
    for (const char* tag : {"resume", "gotomainmenu", "restart", "rateus"}) EXPECT_TRUE(shown(tag)) << tag;
}

TEST_F(TouchPause, ResumingGivesBackTheSoundAndTheMouseLook) {
    struct Case {
        std::optional<float> stored;
        float expected;
    };
    // A fresh store plays at full volume, as the settings screen shows it.
    for (const Case& c : {Case{std::nullopt, 1.0f}, Case{0.4f, 0.4f}}) {
        open(c.stored);
        world->press("PauseButton");
        world->press("PauseResume");
        EXPECT_FLOAT_EQ(world->masterVolume(), c.expected);
        EXPECT_FLOAT_EQ(world->timeScale(), 1);
        EXPECT_TRUE(lookOn());
        EXPECT_FALSE(world->scene().findWithTag("MainCamera")->getComponent<eng::BlurEffect>()->enabled());
        for (const char* tag : {"resume", "gotomainmenu", "restart", "rateus"}) EXPECT_FALSE(shown(tag)) << tag;
    }
}

// The back key while the touch pause is open closes it, as RESUME does; it neither
// draws the scene grid over it nor, at a second press, lets the game run under it.
TEST_F(TouchPause, TheBackKeyClosesItAsResumeDoes) {
    open(0.6f);
    world->press("PauseButton");
    world->key(eng::Key::Escape);
    EXPECT_FALSE(world->find<game::Pause>().menu);
    EXPECT_FLOAT_EQ(world->timeScale(), 1);
    EXPECT_FLOAT_EQ(world->masterVolume(), 0.6f);
    EXPECT_TRUE(lookOn());
    for (const char* tag : {"resume", "gotomainmenu", "restart", "rateus"}) EXPECT_FALSE(shown(tag)) << tag;
    world->key(eng::Key::Escape);  // and the next press is the keyboard pause again
    EXPECT_TRUE(world->find<game::Pause>().menu);
    EXPECT_FLOAT_EQ(world->timeScale(), 0);
}

TEST_F(TouchPause, ClosingRestoresTheStoredVolumeAndTheLook) {
    open(0.3f);
    menu->menu_on();
    menu->menu_off();
    EXPECT_FLOAT_EQ(world->masterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(world->timeScale(), 1);
    EXPECT_TRUE(lookOn());
}

TEST_F(TouchPause, ALookTheSceneHadSwitchedOffStaysOff) {
    open(1.0f);
    world->scene().findWithTag("Player")->getComponent<game::KVFPSControllerFree>()->setEnabled(false);
    menu->menu_on();
    menu->resumegame();
    EXPECT_FALSE(lookOn());
}

TEST_F(TouchPause, MainMenuAndRestartLeaveAtFullSpeedWithTheRightVolume) {
    open(std::nullopt);
    world->press("PauseButton");
    world->press("PauseMainMenu");
    world->frames(1);
    EXPECT_EQ(world->sceneName(), game::catalogue::kStartMenu);
    EXPECT_FLOAT_EQ(world->masterVolume(), 1);
    EXPECT_FLOAT_EQ(world->timeScale(), 1);

    open(std::nullopt);
    world->press("PauseButton");
    world->press("PauseRestart");
    world->frames(1);
    EXPECT_EQ(world->sceneName(), kScene);
    EXPECT_FLOAT_EQ(world->masterVolume(), 1);  // the value read when the scene started
    EXPECT_FLOAT_EQ(world->timeScale(), 1);
}

TEST_F(TouchPause, RateUsOpensTheStorePageAndCountsThePress) {
    open(1.0f);
    world->press("PauseButton");
    world->press("PauseRateUs");
    const auto& opened = eng::links(world->engine).opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), eng::settings(world->engine).rateUsLink);
    EXPECT_EQ(eng::analytics(world->engine).count("newrateusclicked"), 1u);
}

}  // namespace

// In a level, the keyboard pause's RESUME lies clear of the level's counters and captions
// (the damage, the title and goal, the target and its clock) and of the buttons left on
// screen, wide and on a phone held upright, so a paused player still reads the damage.
TEST(Pause, InALevelItsResumeButtonKeepsOffTheLevelsCounters) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MenuWorld world("level farm", {}, width, height);
        world.key(eng::Key::Escape);
        ASSERT_TRUE(world.find<game::Pause>().menu);
        const auto buttons = game::Pause::buttons();
        const eng::Screen& screen = world.engine.screen();
        eng::Rect resume = game::menuRect(screen, buttons.back(), game::menuScale(screen, buttons));
        resume.y = static_cast<float>(height) - resume.y - resume.height;  // as the canvas counts, from the bottom
        for (const char* path : {"Level HUD/hurtmagsoma", "Level HUD/LevelTitle", "Level HUD/LevelGoal",
                                 "Level HUD/DamageTarget", "Level HUD/TargetTime", "Menus/PauseButton"}) {
            const eng::GameObject* o = world.scene().findPath(path);
            ASSERT_NE(o, nullptr) << path;
            const eng::Rect r = o->getComponent<eng::RectTransform>()->screenRect();
            EXPECT_FALSE(resume.x < r.xMax() && r.x < resume.xMax() && resume.y < r.yMax() && r.y < resume.yMax())
                << "RESUME over " << path;
        }
    }
}
