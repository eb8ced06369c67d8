// A reward button pressed while the ad service has no video (offline, no fill) says so,
// and works as soon as a video is ready.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/AdService.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "game/SavedKeys.h"
#include "game/monetization/NoVideoNotice.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

struct Case {
    const char* scene;
    const char* button;
    const char* key;  // what the reward stores, empty when it stores nothing
};

int rewardedShows(SceneWorld& w) {
    int n = 0;
    for (const auto& r : eng::ads(w.engine).history()) n += r.placementId == "rewardedVideo";
    return n;
}

}  // namespace

// Every kind of reward button: the weapon and ragdoll cards between levels, the
// bedroom's two offers, the desert's secret level and the kitchen thrower's video.
TEST(NoVideo, EveryRewardButtonSaysSoAndARetryWorksOnceAVideoIsReady) {
    for (const Case& c :
         {Case{"reward missile", "RewardCanvas/Missile/Upgrade", "missile_level"},
          Case{"reward grenade", "RewardCanvas/Ragdoll/Upgrade", "ragdoll_reward_0"},
          Case{"level bedroom", "RewardOffer/SlowMotionReward", ""},
          Case{"level bedroom", "RewardOffer/NoTimeReward", ""}, Case{"level desert", "Level HUD/UnlockButton", ""},
          Case{"Scene19mansuitedkitchen", "Weapons UI/PoliceVideoButton", "ragdoll_cop"}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        eng::PlatformOptions options;
        options.adMode = eng::AdMode::NoFill;
        SceneWorld w(c.scene, false, options);
        w.seconds(2);  // the screens' offers are up
        const std::string scene = w.scene().name();
        const int before = c.key[0] ? w.prefs().getInt(c.key, 0) : 0;
        w.object(c.button).getComponent<eng::Button>()->press();
        w.frames(2);
        auto* notice = w.scene().findComponent<game::NoVideoNotice>(true);
        ASSERT_NE(notice, nullptr) << "no word to the player";
        EXPECT_TRUE(notice->plate->activeInHierarchy());
        EXPECT_EQ(rewardedShows(w), 0);
        EXPECT_EQ(w.scene().name(), scene) << "nothing moved on";
        if (c.key[0]) {
            EXPECT_EQ(w.prefs().getInt(c.key, 0), before);
        }
        // It goes by itself, in real time, whatever the time scale of the screen.
        w.seconds(game::NoVideoNotice::kSeconds + 0.1f);
        EXPECT_FALSE(notice->plate->activeInHierarchy());

        eng::ads(w.engine).setMode(eng::AdMode::Finish);
        w.frames(2);
        w.object(c.button).getComponent<eng::Button>()->press();
        w.seconds(1);
        EXPECT_EQ(rewardedShows(w), 1) << "the retry finds the video";
        if (c.key[0]) {
            EXPECT_GT(w.prefs().getInt(c.key, 0), before);
        }
    }
}

// A video that starts but cannot play says so, as a press with no video does, and keeps
// the player where he is to try again: the cards between levels, the roster's ragdoll,
// the bedroom's offers and the kitchen level's thrower used to move him on with nothing.
TEST(NoVideo, AVideoThatFailsToPlaySaysSoAndKeepsThePlayerWhereHeIs) {
    for (const Case& c :
         {Case{"reward missile", "RewardCanvas/Missile/Upgrade", "missile_level"},
          Case{"reward grenade", "RewardCanvas/Ragdoll/Upgrade", "ragdoll_reward_0"},
          Case{"roster 1", "Roster HUD/RewardButton", ""}, Case{"level bedroom", "RewardOffer/SlowMotionReward", ""},
          Case{"level kitchen", "Weapons UI/PoliceVideoButton", "ragdoll_cop"}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        eng::PlatformOptions options;
        options.adMode = eng::AdMode::Fail;
        SceneWorld w(c.scene, false, options);
        w.seconds(2);
        const std::string scene = w.scene().name();
        const int before = c.key[0] ? w.prefs().getInt(c.key, 0) : 0;
        w.object(c.button).getComponent<eng::Button>()->press();
        w.seconds(1);
        EXPECT_EQ(w.scene().name(), scene) << "moved on after the failure";
        auto* notice = w.scene().findComponent<game::NoVideoNotice>(true);
        if (!notice) {
            ADD_FAILURE() << "no word to the player";
            continue;
        }
        EXPECT_TRUE(notice->plate->activeInHierarchy());
        EXPECT_EQ(notice->line->text, game::NoVideoNotice::kFailedText);
        if (c.key[0]) {
            EXPECT_EQ(w.prefs().getInt(c.key, 0), before);
        }
        w.seconds(3);
        EXPECT_EQ(w.scene().name(), scene) << "moved on later";

        eng::ads(w.engine).setMode(eng::AdMode::Finish);
        w.object(c.button).getComponent<eng::Button>()->press();
        w.seconds(1);
        EXPECT_EQ(rewardedShows(w), 2) << "the retry plays";
    }
}
