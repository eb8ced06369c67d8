#include "game/levels/timer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/game/levels/LevelWorld.h"
#include "tests/game/levels/WaveFixture.h"

namespace {

// A wave level at every index, the player alone: nothing ends the wave but the clock.
void wave(eng::Scene& s, int) { wavePieces(s); }

}  // namespace

TEST(WaveTimerTest, CaptionNamesTheWaveAndTheCountdownRoundsHalvesToEven) {
    LevelWorld first(wave, 3);
    first.frames(1);
    game::timer& t = first.find<game::timer>();
    EXPECT_EQ(t.actualelveltext->text, "WAVE 1 OF 40");
    struct Case {
        float left;
        const char* shows;
    };
    for (Case c : {Case{29.5f, "30"}, Case{28.5f, "28"}, Case{12.4f, "12"}}) {
        // The next frame takes one frame time off before it shows the count.
        t.timeLeft = c.left + LevelWorld::kFrame;
        first.frames(1);
        EXPECT_EQ(t.timertext->text, c.shows) << c.left;
    }
    LevelWorld last(wave, 42);
    last.frames(1);
    EXPECT_EQ(last.find<game::timer>().actualelveltext->text, "WAVE 40 OF 40");
}

// The wave is won when the 30 s run out: time stops, "Well Done" and the picture between
// waves show, the next wave loads 2.3 s of real time later and the game runs again. The
// furthest level rises to the next index, but never falls; some waves are followed by an
// interstitial; the last one leads to the credits and starts the count again.
TEST(WaveTimerTest, WinningAWaveRecordsProgressAndLoadsTheNext) {
    struct Case {
        int index;
        int stored;
        int written;
        bool advert;
    };
    for (Case c : {Case{12, 5, 13, true}, Case{12, 20, 20, true}, Case{13, 0, 14, false}, Case{42, 41, 3, false}}) {
        LevelWorld w(wave, c.index, [&](LevelWorld& lw) {
            lw.prefs().setInt("levelcontinue", c.stored);
            lw.ads().initialize("1234567");  // as the menus before the waves have
        });
        w.seconds(30.1f);
        ASSERT_EQ(w.engine.time().timeScale(), 0) << c.index;
        game::timer& t = w.find<game::timer>();
        EXPECT_EQ(t.Victory->text, "Well Done");
        EXPECT_TRUE(t.nextlevelimage_->activeSelf());
        EXPECT_EQ(w.prefs().getInt("levelcontinue", 0), c.stored) << "written after the 2 s";
        w.seconds(2.1f);
        EXPECT_EQ(w.prefs().getInt("levelcontinue", 0), c.written) << c.index;
        w.seconds(0.5f);
        EXPECT_EQ(w.loads, 1) << c.index;
        if (c.index == 42)
            EXPECT_EQ(w.scene().name(), "finalcredits");
        else
            EXPECT_EQ(w.index(), c.index + 1);
        EXPECT_EQ(w.engine.time().timeScale(), 1);
        EXPECT_EQ(w.shows("video"), c.advert ? 1 : 0) << c.index;
    }
}

// The win is reported when it happens (a scene that starts is no win), and a store that
// never held a volume plays on at full volume after the win instead of going mute.
TEST(WaveTimerTest, WinIsReportedAtTheWinAndAFreshStoreKeepsTheSound) {
    LevelWorld w(wave, 5);
    w.frames(2);
    EXPECT_EQ(w.analytics().count("justwinthislevelv25"), 0u);
    w.seconds(30.1f);
    ASSERT_EQ(w.analytics().count("justwinthislevelv25"), 1u);
    EXPECT_EQ(w.analytics().last()->key, "level");
    EXPECT_EQ(w.analytics().last()->value, 5);
    w.seconds(2.5f);
    EXPECT_EQ(w.index(), 6);
    EXPECT_EQ(w.audio().masterVolume(), 1);

    LevelWorld quiet(wave, 5, [](LevelWorld& lw) { lw.prefs().setFloat("volume", 0.25f); });
    quiet.seconds(32.6f);
    EXPECT_FLOAT_EQ(quiet.audio().masterVolume(), 0.25f);
}

// The furthest level reached is still there after the game is closed and started again.
TEST(WaveTimerTest, FurthestLevelOutlivesARestartOfTheGame) {
    eng::PlatformOptions options;
    // Named after the process, so runs side by side on one machine keep their own store.
    options.prefsPath = testing::TempDir() + "levels_levelcontinue_" + std::to_string(::getpid()) + ".db";
    std::remove(options.prefsPath.c_str());
    {
        LevelWorld w(wave, 12, {}, options);
        w.seconds(32.6f);
        ASSERT_EQ(w.index(), 13);
    }
    LevelWorld again(wave, 3, {}, options);
    EXPECT_EQ(again.prefs().getInt("levelcontinue", 0), 13);
    std::remove(options.prefsPath.c_str());
}
