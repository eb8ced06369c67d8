// While a menu is up over a sandbox scene, the scene's own controls stay on screen but
// dimmed under a veil that takes the presses: a press beside the menu's buttons must not
// change the weapon or restart the scene behind a frozen game.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

struct Opening {
    const char* scene;
    const char* opener;  // the button that shows the menu
    const char* closer;  // the button that hides it again
};

eng::Vec2 centreOf(MenuWorld& w, const char* name) {
    eng::GameObject* o = w.named(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    const eng::Rect r = o->getComponent<eng::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(MenuVeil, WhileAMenuIsUpTheControlsBehindItTakeNoPressAndAfterItDoAgain) {
    const Opening openings[] = {
        {"womankitchen", "MenuButton", "MenuButton"},         // the in-scene character menu
        {"Scene20alienkitchen", "MenuButton", "MenuButton"},  // the alien's canvas menu
        {"womankitchen", "PauseButton", "PauseResume"},       // the touch pause
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(std::string(o.scene) + " / " + o.opener);
        MenuWorld world(o.scene);
        int presses = 0;
        for (const char* control : {"GrenadeButton", "RestartButton"})
            world.named(control)->getComponent<eng::Button>()->onClick.add([&presses] { ++presses; });
        eng::GameObject* veil = world.named("MenuVeil");
        ASSERT_NE(veil, nullptr);
        EXPECT_FALSE(veil->activeSelf());

        world.tap(centreOf(world, o.opener));
        EXPECT_TRUE(veil->activeSelf());
        world.tap(centreOf(world, "GrenadeButton"));
        world.tap(centreOf(world, "RestartButton"));
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(world.sceneName(), o.scene);

        // The menu's own way out still takes its press through the veil.
        world.tap(centreOf(world, o.closer));
        EXPECT_FALSE(veil->activeSelf());
        EXPECT_FLOAT_EQ(world.timeScale(), 1);
        world.tap(centreOf(world, "GrenadeButton"));
        EXPECT_EQ(presses, 1);
    }
}

TEST(MenuVeil, TheKeyboardPauseIsVeiledToo) {
    MenuWorld world("Scene10soldierkitchen");
    eng::GameObject* veil = world.named("MenuVeil");
    ASSERT_NE(veil, nullptr);
    world.key(eng::Key::Escape);
    EXPECT_TRUE(veil->activeSelf());
    world.key(eng::Key::Escape);
    EXPECT_FALSE(veil->activeSelf());
}

bool shown(MenuWorld& w, const char* name) {
    eng::GameObject* o = w.named(name);
    return o && o->activeInHierarchy();
}

}  // namespace

// The menus' own buttons that do nothing under a menu leave the screen while it is up and
// come back after it: II under every menu, MENU under a pause (under its own menu it is
// the way out and stays).
TEST(MenuVeil, ButtonsThatDoNothingUnderAMenuLeaveWithIt) {
    struct Case {
        const char* name;
        std::function<void(MenuWorld&)> open, close;
        bool menuStays;
    };
    const auto key = [](MenuWorld& w) { w.key(eng::Key::Escape); };
    const std::vector<Case> cases = {
        {"the keyboard pause", key, key, false},
        {"the touch pause", [](MenuWorld& w) { w.tap(centreOf(w, "PauseButton")); },
         [](MenuWorld& w) { w.tap(centreOf(w, "PauseResume")); }, false},
        {"the in-scene menu", [](MenuWorld& w) { w.tap(centreOf(w, "MenuButton")); },
         [](MenuWorld& w) { w.tap(centreOf(w, "MenuButton")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld world("Scene10soldierkitchen");
        ASSERT_TRUE(shown(world, "PauseButton"));
        ASSERT_TRUE(shown(world, "MenuButton"));
        c.open(world);
        EXPECT_TRUE(shown(world, "MenuVeil"));
        EXPECT_FALSE(shown(world, "PauseButton"));
        EXPECT_EQ(shown(world, "MenuButton"), c.menuStays);
        c.close(world);
        EXPECT_FALSE(shown(world, "MenuVeil"));
        EXPECT_TRUE(shown(world, "PauseButton"));
        EXPECT_TRUE(shown(world, "MenuButton"));
        EXPECT_FLOAT_EQ(world.timeScale(), 1);
    }
}
