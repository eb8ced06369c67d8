// The adverts where the game's own scenes put them: the main menu, the sandboxes, the
// bonus farm, the advance screen and the screens between levels, loaded from the scene
// table in a headless engine with scripted ad answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/levels/levelchange.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

eng::PlatformOptions answering(eng::AdMode mode) {
    eng::PlatformOptions options;
    options.adMode = mode;
    return options;
}

eng::AdService& ads(SceneWorld& w) { return eng::ads(w.engine); }

int sent(SceneWorld& w, const std::string& name) {
    int n = 0;
    for (const eng::AnalyticsEvent& e : w.analytics().events()) n += e.name == name;
    return n;
}

}  // namespace

// The main menu makes the adverts ready and takes the banner of the screens between
// levels away, and nothing on it ever moves the player on, advert or not.
TEST(AdvertPlacement, TheMainMenuHidesTheBannerAndNeverMovesOn) {
    for (eng::AdMode mode : {eng::AdMode::Finish, eng::AdMode::NoFill}) {
        SCOPED_TRACE(std::string(eng::toString(mode)));
        SceneWorld w("reward missile", false, answering(mode));
        w.seconds(1);
        EXPECT_EQ(ads(w).bannerVisible(), mode == eng::AdMode::Finish);

        w.engine.loadSceneNow("StartMenu");
        w.seconds(30);
        EXPECT_EQ(w.scene().name(), "StartMenu");
        EXPECT_TRUE(ads(w).isInitialized());
        EXPECT_FALSE(ads(w).bannerVisible());
        EXPECT_TRUE(ads(w).history().empty());
    }
}

// The advance screen leads on to build index 4 in every case: after its one video, after
// giving up on a video that never comes, or at once when the player declines (the decline
// shows only after 4 s).
TEST(AdvertPlacement, TheAdvanceScreenAlwaysLeadsOnToTheNextScreen) {
    {
        SceneWorld w("advance", false, answering(eng::AdMode::Finish));
        w.seconds(2.5f);
        ASSERT_EQ(ads(w).history().size(), 1u);
        EXPECT_EQ(ads(w).history()[0].placementId, "video");
        EXPECT_EQ(sent(w, "once_ad"), 1);
        EXPECT_EQ(w.scene().buildIndex(), 4);
    }
    {
        SceneWorld w("advance", false, answering(eng::AdMode::NoFill));
        w.seconds(3.9f);
        EXPECT_FALSE(w.object("AdvanceCanvas/NoThanks").activeInHierarchy());
        w.seconds(0.2f);
        EXPECT_TRUE(w.object("AdvanceCanvas/NoThanks").activeInHierarchy());
        w.seconds(5);
        EXPECT_EQ(w.scene().buildIndex(), 4);
        EXPECT_EQ(sent(w, "once_ad"), 0);
    }
    {
        SceneWorld w("advance", false, answering(eng::AdMode::NoFill));
        w.seconds(4.1f);
        w.object("AdvanceCanvas/NoThanks").getComponent<eng::Button>()->press();
        w.frames(2);
        EXPECT_EQ(w.scene().buildIndex(), 4);
    }
}

// The main menu's way past the first level: hidden on a fresh store, where PLAY starts
// the farm with no opening advert; once the player has got past the farm, by NEXT or by
// winning it and declining the reward on the way to the desert, the next start of the
// game offers LEVEL 2 beside PLAY, and it leads through the advance screen's one video
// into build index 4.
TEST(AdvertPlacement, AReturningPlayerContinuesThroughTheOpeningAdvert) {
    struct Way {
        const char* name;
        void (*leaveTheFarm)(SceneWorld&);
    };
    const Way next{"next", [](SceneWorld& w) { w.find<game::levelchange>().next_sceneload(); }};
    const Way win{"win", [](SceneWorld& w) {
                      w.find<game::somadasmagnitudes>().somamagnitude = 10000;
                      w.seconds(3);
                      ASSERT_EQ(w.scene().buildIndex(), 4);
                      w.seconds(2);
                      w.object("RewardCanvas/NoThanks").getComponent<eng::Button>()->press();
                  }};
    for (const Way& way : {next, win}) {
        SCOPED_TRACE(way.name);
        eng::PlatformOptions options = answering(eng::AdMode::Finish);
        options.prefsPath = testing::TempDir() + "ads_continue_" + std::to_string(::getpid()) + ".db";
        std::remove(options.prefsPath.c_str());
        {
            SceneWorld w("StartMenu", false, options);
            EXPECT_FALSE(w.object("Main Menu/Continue").activeInHierarchy());
            EXPECT_EQ(w.object("Main Menu/Play").getComponent<eng::RectTransform>()->sizeDelta.x, 380);
            w.object("Main Menu/Play").getComponent<eng::Button>()->press();
            w.seconds(3);
            ASSERT_EQ(w.scene().buildIndex(), 3);
            EXPECT_EQ(sent(w, "once_ad"), 0);
            way.leaveTheFarm(w);
            w.seconds(2);
            ASSERT_GE(w.scene().buildIndex(), 4);
        }
        SceneWorld w("StartMenu", false, options);
        eng::GameObject& button = w.object("Main Menu/Continue");
        ASSERT_TRUE(button.activeInHierarchy());
        // PLAY gives the right half of its row to the new button.
        const auto* play = w.object("Main Menu/Play").getComponent<eng::RectTransform>();
        const auto* cont = button.getComponent<eng::RectTransform>();
        EXPECT_EQ(play->anchoredPosition.y, cont->anchoredPosition.y);
        EXPECT_LT(play->anchoredPosition.x + play->sizeDelta.x / 2, cont->anchoredPosition.x - cont->sizeDelta.x / 2);
        button.getComponent<eng::Button>()->press();
        w.frames(2);
        ASSERT_EQ(w.scene().name(), "advance");
        w.seconds(2.5f);
        EXPECT_EQ(sent(w, "once_ad"), 1);
        ASSERT_FALSE(ads(w).history().empty());
        EXPECT_EQ(ads(w).history().back().placementId, "video");
        EXPECT_EQ(w.scene().buildIndex(), 4);
        std::remove(options.prefsPath.c_str());
    }
}

// The way on shows for a player who has got past the first level before, whichever way
// the last step went, and not for one who never left the farm (a loss there stores the
// farm itself as the furthest level).
TEST(AdvertPlacement, TheWayOnShowsOnlyPastTheFirstLevel) {
    struct Case {
        int advance;   // "advancelevel", -1 unwritten
        int furthest;  // "levelcontinue", -1 unwritten
        bool shown;
    };
    for (const Case& c : {Case{-1, -1, false}, Case{0, -1, false}, Case{0, 3, false}, Case{1, -1, true},
                          Case{0, 5, true}, Case{-1, 23, true}}) {
        SCOPED_TRACE(std::to_string(c.advance) + " " + std::to_string(c.furthest));
        SceneWorld w("StartMenu");
        if (c.advance >= 0) game::set(w.prefs(), game::kAdvanceLevel, c.advance);
        if (c.furthest >= 0) game::set(w.prefs(), game::kLevelContinue, c.furthest);
        w.engine.loadSceneNow("StartMenu");
        w.frames(1);
        EXPECT_EQ(w.object("Main Menu/Continue").activeInHierarchy(), c.shown);
    }
}

// The way on names and opens the furthest play level the player reached in the sequence
// (a screen between two levels counts as the next level); no further than the desert, it
// goes through the advance screen as a first return does. The waves' progress
// ("levelcontinue" far past the sequence) does not move it.
TEST(AdvertPlacement, TheWayOnLeadsToTheFurthestLevelReached) {
    struct Case {
        int furthest;  // "furthestlevel", -1 unwritten
        const char* label;
        const char* scene;
    };
    for (const Case& c :
         {Case{-1, "LEVEL 2", "advance"}, Case{5, "LEVEL 2", "advance"}, Case{8, "LEVEL 4", "level kitchen"},
          Case{9, "LEVEL 4", "level kitchen"}, Case{24, "LEVEL 11", "level barn"}}) {
        SCOPED_TRACE(c.furthest);
        SceneWorld w("StartMenu");
        game::set(w.prefs(), game::kAdvanceLevel, 1);
        game::set(w.prefs(), game::kLevelContinue, 30);
        if (c.furthest >= 0) game::set(w.prefs(), game::kFurthestLevel, c.furthest);
        w.engine.loadSceneNow("StartMenu");
        w.frames(1);
        eng::GameObject& button = w.object("Main Menu/Continue");
        ASSERT_TRUE(button.activeInHierarchy());
        const std::string& label = button.getComponentInChildren<eng::Text>()->text;
        EXPECT_EQ(label.substr(0, label.find(' ', 6)), c.label);
        button.getComponent<eng::Button>()->press();
        w.frames(2);
        EXPECT_EQ(w.scene().name(), c.scene);
    }
}

// A ragdoll already unlocked is offered for a video no more: the reward screens' cards
// say so, and the thrower's video buttons are gone, wherever the slot was unlocked.
TEST(AdvertPlacement, AnUnlockedRagdollIsOfferedNoMore) {
    struct Case {
        const char* scene;
        const char* offer;
        int slot;
    };
    for (const Case& c : {Case{"reward grenade", "RewardCanvas/Ragdoll/Upgrade", 0},
                          Case{"reward stone 2", "RewardCanvas/Ragdoll/Upgrade", 2},
                          Case{"Scene19mansuitedkitchen", "Weapons UI/PoliceVideoButton", 0},
                          Case{"Scene19mansuitedkitchen", "Weapons UI/WomanVideoButton", 2}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.offer);
        SceneWorld w(c.scene);
        EXPECT_TRUE(w.object(c.offer).activeInHierarchy());
        game::set(w.prefs(), game::kRagdollRewards[static_cast<size_t>(c.slot)], 1);
        w.engine.loadSceneNow(c.scene);
        w.frames(1);
        EXPECT_FALSE(w.object(c.offer).activeInHierarchy());
        if (std::string(c.offer).starts_with("RewardCanvas")) {
            const auto* taken = w.object("RewardCanvas/Ragdoll/Max").getComponent<eng::Text>();
            EXPECT_TRUE(taken->enabled());
            EXPECT_EQ(taken->text, "UNLOCKED");
        }
    }
}

// A sandbox and a shooting range get one interstitial after two minutes of play, and
// none before.
TEST(AdvertPlacement, ASandboxShowsOneInterstitialAfterTwoMinutesOfPlay) {
    for (const char* scene : {"Scene19mansuitedkitchen", "Scene04rangesoldier"}) {
        SCOPED_TRACE(scene);
        SceneWorld w(scene, false, answering(eng::AdMode::Finish));
        EXPECT_FALSE(ads(w).bannerVisible());
        w.seconds(118);
        EXPECT_TRUE(ads(w).history().empty());
        w.seconds(30);
        ASSERT_EQ(ads(w).history().size(), 1u);
        EXPECT_EQ(ads(w).history()[0].placementId, "video");
        EXPECT_EQ(w.scene().name(), scene);
    }
}

// The bonus farm asks for an interstitial every minute of play and plays on at full speed.
TEST(AdvertPlacement, TheBonusFarmAsksEveryMinuteAndPlaysOn) {
    SceneWorld w("sandbox level bonus select ragdoll celeiro", false, answering(eng::AdMode::Finish));
    w.seconds(59);
    EXPECT_TRUE(ads(w).history().empty());
    w.seconds(2);
    EXPECT_EQ(ads(w).history().size(), 1u);
    w.seconds(60);
    EXPECT_EQ(ads(w).history().size(), 2u);
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

// Every screen between levels holds its way on back for a moment, even when the level
// before left the game frozen, and then leads into the real level on either side in the
// direction of travel.
TEST(AdvertPlacement, EachScreenBetweenLevelsLeadsIntoARealLevel) {
    struct Case {
        const char* screen;
        const char* decline;
        int index;
    };
    for (const Case& c :
         {Case{"reward missile", "RewardCanvas/NoThanks", 4}, Case{"reward grenade", "RewardCanvas/NoThanks", 8},
          Case{"reward stone", "RewardCanvas/NoThanks", 12}, Case{"share", "ShareCanvas/Continue", 16},
          Case{"reward explosion", "RewardCanvas/NoThanks", 18}, Case{"reward stone 2", "RewardCanvas/NoThanks", 22}}) {
        for (int direction : {1, 0}) {
            SCOPED_TRACE(std::string(c.screen) + (direction ? " forward" : " back"));
            SceneWorld w("StartMenu", false, answering(eng::AdMode::NoFill));
            game::set(w.prefs(), game::kAdvanceLevel, direction);
            w.engine.time().setTimeScale(0);
            w.engine.loadSceneNow(c.screen);
            w.frames(1);
            EXPECT_FALSE(w.object(c.decline).activeInHierarchy());
            w.seconds(1.6f);
            ASSERT_TRUE(w.object(c.decline).activeInHierarchy());
            w.object(c.decline).getComponent<eng::Button>()->press();
            w.frames(2);
            EXPECT_EQ(w.scene().buildIndex(), direction ? c.index + 1 : c.index - 1);
            EXPECT_NE(w.scene().name().rfind("level ", 0), std::string::npos) << w.scene().name();
        }
    }
}
