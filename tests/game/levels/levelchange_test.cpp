#include "game/levels/levelchange.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

// Every scene carries a level changer whose analytics number is its build index times 10.
void withChanger(eng::Scene& s, int index) {
    s.createObject("LevelChanger").addComponent<game::levelchange>().actual_level = index * 10;
}

}  // namespace

// Forward through the whole sequence and round again, then back the same way: every
// inner step waits for the interstitial, the two ends wrap at once without one, and the
// direction arrives with each load.
TEST(LevelChangeTest, StepsThroughTheWholeSequenceBothWaysAndWrapsAtTheEnds) {
    LevelWorld w(withChanger, 3);
    int expectedAds = 0;
    for (int step = 0; step < 23; ++step) {
        const int from = w.index();
        w.find<game::levelchange>().next_sceneload();
        const bool wrap = from == 24;
        w.seconds(wrap ? 0.05f : 0.8f);
        ASSERT_EQ(w.index(), wrap ? 3 : from + 1) << "forward from " << from;
        EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 1);
        if (!wrap) ++expectedAds;
        EXPECT_EQ(w.shows("imagead"), expectedAds) << "forward from " << from;
    }
    ASSERT_EQ(w.index(), 4);
    for (int step = 0; step < 23; ++step) {
        const int from = w.index();
        w.find<game::levelchange>().previous_sceneload();
        const bool wrap = from == 3;
        w.seconds(wrap ? 0.05f : 0.8f);
        ASSERT_EQ(w.index(), wrap ? 24 : from - 1) << "back from " << from;
        EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 0);
        if (!wrap) ++expectedAds;
        EXPECT_EQ(w.shows("imagead"), expectedAds) << "back from " << from;
    }
    EXPECT_EQ(w.index(), 3);
}

// The interstitial is asked for 0.25 s after the press and the level loads 0.5 s after
// that; the direction is written only with the load, so a press that the scene never
// completes leaves the stored direction alone.
TEST(LevelChangeTest, AdvertAfterAQuarterSecondAndTheLoadHalfASecondLater) {
    LevelWorld w(withChanger, 10, [](LevelWorld& lw) { lw.prefs().setInt("advancelevel", 0); });
    w.find<game::levelchange>().next_sceneload();
    w.seconds(0.2f);
    EXPECT_TRUE(w.ads().history().empty());
    EXPECT_FALSE(w.ads().showing());
    w.seconds(0.1f);
    EXPECT_TRUE(w.ads().showing() || w.shows("imagead") == 1);
    w.seconds(0.35f);
    EXPECT_EQ(w.index(), 10);
    EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 0) << "written just before the load, not at the press";
    w.seconds(0.15f);
    EXPECT_EQ(w.index(), 11);
    EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 1);
}

// With no advert to show (an offline phone) the level still changes after the waits;
// while the game is paused the waits stand still.
TEST(LevelChangeTest, NoFillStillChangesAndAPausedSceneWaitsForTime) {
    eng::PlatformOptions options;
    options.adMode = eng::AdMode::NoFill;
    LevelWorld w(withChanger, 7, {}, options);
    w.engine.time().setTimeScale(0);
    w.find<game::levelchange>().previous_sceneload();
    w.seconds(2);
    EXPECT_EQ(w.index(), 7);
    w.engine.time().setTimeScale(1);
    w.seconds(0.8f);
    EXPECT_EQ(w.index(), 6);
    EXPECT_TRUE(w.ads().history().empty());
}

// The event carries the scene's configured level number, and the ad service is set up
// with the primary identifier; a scene outside the sequence steps by one like an inner one.
TEST(LevelChangeTest, ReportsTheConfiguredLevelAndStepsByOneOutsideTheSequence) {
    LevelWorld w(withChanger, 2);
    w.frames(1);
    ASSERT_NE(w.analytics().last(), nullptr);
    EXPECT_EQ(w.analytics().last()->name, "actual_level");
    EXPECT_EQ(w.analytics().last()->key, "actual_level");
    EXPECT_EQ(w.analytics().last()->value, 20);
    EXPECT_TRUE(w.ads().isInitialized());
    EXPECT_FALSE(w.ads().testMode());
    w.find<game::levelchange>().previous_sceneload();
    w.seconds(0.8f);
    EXPECT_EQ(w.index(), 1);

    LevelWorld unset([](eng::Scene& s, int) { s.createObject("LevelChanger").addComponent<game::levelchange>(); }, 9);
    unset.frames(1);
    EXPECT_EQ(unset.analytics().last()->value, 0);
}

// A screen of the sequence reached raises the furthest level to its build index and
// never lowers it; a scene outside the sequence leaves it alone.
TEST(LevelChangeTest, AScreenReachedRaisesTheFurthestLevel) {
    struct Case {
        int stored;  // -1 unwritten
        int index;
        int expected;  // -1 unwritten
    };
    for (const Case& c :
         {Case{-1, 3, 3}, Case{5, 9, 9}, Case{9, 5, 9}, Case{-1, 24, 24}, Case{-1, 2, -1}, Case{7, 30, 7}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " at " + std::to_string(c.index));
        LevelWorld w(withChanger, c.index, [&](LevelWorld& lw) {
            if (c.stored < 0) return;
            lw.prefs().setInt("levelcontinue", c.stored);
            lw.prefs().setInt("furthestlevel", c.stored);
        });
        w.frames(1);
        // Both the furthest level of the game and that of the level sequence.
        EXPECT_EQ(w.prefs().getInt("levelcontinue", -1), c.expected);
        EXPECT_EQ(w.prefs().getInt("furthestlevel", -1), c.expected);
    }
}
