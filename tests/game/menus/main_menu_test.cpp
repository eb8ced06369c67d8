// The main menu's buttons: where each leads and which report to analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/Waves.h"
#include "engine/services/Analytics.h"
#include "game/levels/SceneSteps.h"
#include "game/menus/mainmenuscript.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// The main menu with small stand-in scenes at the build indices its buttons load, so
// that a load by index lands on a scene whose index can be read back.
class MainMenu : public testing::Test {
protected:
    MainMenu() : world(game::catalogue::kStartMenu) {
        eng::BuildOrder order{"menu test", {game::catalogue::kStartMenu}};
        for (int i = 1; i <= 7; ++i) {
            const std::string name = "stand-in " + std::to_string(i);
            world.engine.scenes().add(name, [](eng::Scene&) {});
            order.scenes.push_back(name);
        }
        world.engine.setBuildOrder(order);
        world.engine.loadSceneNow(game::catalogue::kStartMenu);
        world.frames(2);
    }
    eng::Analytics& analytics() { return eng::analytics(world.engine); }

    MenuWorld world;
};

TEST_F(MainMenu, OpeningTheMenuLoadsNothing) {
    world.frames(30);
    EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
    EXPECT_FALSE(world.engine.loadPending());
}

TEST_F(MainMenu, EachButtonLoadsItsSceneAndOnlyTheThemedLevelsReportTheChoice) {
    struct Case {
        const char* button;
        int buildIndex;  // -1: by name
        const char* scene;
        const char* event;
    };
    const Case cases[] = {
        {"Play", 3, nullptr, nullptr},
        {"Farm", 3, nullptr, "farmlevel"},
        {"Space", 2, nullptr, "spacelevel"},
        {"Desert", 5, nullptr, "desertlevel"},
        {"House", 7, nullptr, "houselevel"},
        {"Options", 1, nullptr, nullptr},
        {"Instructions", -1, game::catalogue::kInstructions, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        world.engine.loadSceneNow(game::catalogue::kStartMenu);
        analytics().clear();
        world.press(c.button);
        world.frames(1);
        if (c.buildIndex >= 0)
            EXPECT_EQ(world.scene().buildIndex(), c.buildIndex);
        else
            EXPECT_EQ(world.sceneName(), c.scene);
        if (c.event) {
            ASSERT_EQ(analytics().events().size(), 1u);
            EXPECT_EQ(analytics().last()->name, c.event);
            EXPECT_EQ(analytics().last()->key, c.event);
            EXPECT_EQ(analytics().last()->value, 0);
        } else {
            EXPECT_TRUE(analytics().events().empty());
        }
    }
}

TEST_F(MainMenu, RepeatedLevelPressesSendZeroEachTime) {
    auto& menu = world.find<game::mainmenuscript>();
    menu.farmlevel();
    menu.farmlevel();
    menu.farmlevel();
    ASSERT_EQ(analytics().count("farmlevel"), 3u);
    for (const eng::AnalyticsEvent& e : analytics().events()) EXPECT_EQ(e.value, 0);
}

TEST(MainMenuScenes, AFreshStartOpensTheMainMenuInBothBuilds) {
    for (const eng::BuildOrder& order : {content::mainBuildOrder(), content::wavesBuildOrder()}) {
        eng::Engine engine;
        engine.log().setEcho(false);
        eng::installPlatform(engine);
        content::registerScenes(engine);
        engine.setBuildOrder(order);
        EXPECT_EQ(content::openingScene(engine), game::catalogue::kStartMenu) << order.name;
    }
}

TEST(MainMenuScenes, PlayAndTheBonusSandboxLeadToTheGamesOwnScenes) {
    MenuWorld world(game::catalogue::kStartMenu);
    world.press("Play");
    world.frames(1);
    EXPECT_EQ(world.scene().buildIndex(), 3);
    EXPECT_EQ(world.sceneName(), world.engine.buildOrder().scenes[3]);

    world.engine.loadSceneNow(game::catalogue::kStartMenu);
    world.press("Sandbox");
    world.frames(1);
    EXPECT_EQ(world.sceneName(), game::catalogue::kBonusSandbox);
}

TEST(MainMenuScenes, WavesSwitchesToTheWavesBuildAtTheFirstWave) {
    MenuWorld world(game::catalogue::kStartMenu);
    ASSERT_EQ(world.engine.buildOrder().name, content::mainBuildOrder().name);
    world.press("Waves");
    world.frames(1);
    EXPECT_EQ(world.engine.buildOrder().name, content::wavesBuildOrder().name);
    EXPECT_EQ(world.scene().buildIndex(), content::levels::kFirstWaveIndex);
    EXPECT_EQ(world.sceneName(), content::wavesBuildOrder().scenes[content::levels::kFirstWaveIndex]);
}

// The waves are a visit: every way back into the main game opens the main game's scenes
// at their own build indices, so PLAY is the first level again and a level won goes on
// to its reward screen rather than to build index 0.
TEST(MainMenuScenes, AfterTheWavesEveryWayIntoTheMainGameIsTheMainGameAgain) {
    const eng::BuildOrder main = content::mainBuildOrder();
    struct Case {
        const char* button;  // on the main menu reached through the wave's pause
        int mainIndex;
    };
    const Case cases[] = {{"Play", 3}, {"Farm", 3}, {"Desert", 5}, {"House", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MenuWorld world(game::catalogue::kStartMenu);
        world.press("Waves");
        world.frames(2);
        // From one wave to the next the visit holds.
        world.engine.loadScene(content::levels::kFirstWaveIndex + 1);
        world.frames(2);
        ASSERT_EQ(world.sceneName(), content::wavesBuildOrder().scenes[content::levels::kFirstWaveIndex + 1]);
        world.press("PauseButton");
        world.press("PauseMainMenu");
        world.frames(1);
        ASSERT_EQ(world.sceneName(), game::catalogue::kStartMenu);
        EXPECT_EQ(world.engine.buildOrder().name, main.name);
        world.press(c.button);
        world.frames(1);
        EXPECT_EQ(world.sceneName(), main.scenes[static_cast<size_t>(c.mainIndex)]);
        EXPECT_EQ(world.scene().buildIndex(), c.mainIndex);
    }

    // A level opened by name straight from a wave (the console) is the main game's level
    // too, and its win leads to the screen after it.
    MenuWorld world(game::catalogue::kStartMenu);
    world.press("Waves");
    world.frames(2);
    world.engine.loadScene("level bedroom");
    world.frames(1);
    ASSERT_EQ(world.scene().buildIndex(), main.indexOf("level bedroom"));
    game::loadNextAfterWin(world.engine);
    world.frames(1);
    EXPECT_EQ(world.sceneName(), main.scenes[static_cast<size_t>(main.indexOf("level bedroom") + 1)]);
}

TEST(MainMenuScenes, TheBackButtonsLoadTheMainMenuByName) {
    MenuWorld world(game::catalogue::kInstructions);
    world.press("Back");
    world.frames(1);
    EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
}

TEST(MainMenuScenes, TheBackKeyLeadsHomeFromEveryMenuScreen) {
    namespace catalogue = game::catalogue;
    std::vector<std::string> screens = {"options", catalogue::kInstructions, catalogue::kSelectRagdoll,
                                        catalogue::kMoreLevels, catalogue::kTestScene};
    for (const char* m : catalogue::kCharacterMenus) screens.emplace_back(m);
    for (const std::string& name : screens) {
        MenuWorld world(name);
        ASSERT_EQ(world.sceneName(), name);
        world.key(eng::Key::Escape);
        world.frames(1);
        EXPECT_EQ(world.sceneName(), catalogue::kStartMenu) << "from " << name;
        EXPECT_FLOAT_EQ(world.timeScale(), 1);
    }
}

}  // namespace

// The creature yards lead home like the other creature scenes: by their HOME button and
// by the back key (Escape, a phone's back button).
TEST(MainMenuScenes, TheCreatureYardsLeadHomeByTheirButtonAndTheBackKey) {
    for (const char* yard : {"creaturepark", "statuegarden", "breakablesyard"}) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::string(yard) + (key ? " by the back key" : " by HOME"));
            MenuWorld world(yard);
            if (key)
                world.key(eng::Key::Escape);
            else
                world.press("Home");
            world.frames(1);
            EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
        }
    }
}
