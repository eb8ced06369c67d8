// The single-ragdoll rewards offered on the reward screens beside the weapons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SequenceWorld.h"
#include "content/monetization/RewardScreen.h"
#include "engine/core/Reflect.h"
#include "game/monetization/reward_man_ragdoll.h"
#include "game/monetization/reward_woman_ragdoll1.h"

using content::monetization::ExtraRagdoll;
using content::monetization::NoThanksBy;
using eng::AdMode;

namespace {

struct RagdollWorld : SequenceWorld {
    RagdollWorld(int index, ExtraRagdoll extra) {
        place(index, [extra](eng::Scene& s) { content::monetization::buildRewardScreen(s, NoThanksBy::Stone, extra); });
        prefs().setInt("advancelevel", 0);  // going back: the ragdoll rewards go forward anyway
        open(index);
    }
};

}  // namespace

// Finished: the unlock is stored, the event sent with 0 and the next index loads;
// skipped: nothing is stored or sent, and the next index loads all the same; failed:
// nothing is stored or sent and the screen stays, to try again.
TEST(RagdollReward, AFinishedOrSkippedVideoMovesForwardAndOnlyAFinishedOneUnlocks) {
    struct Case {
        ExtraRagdoll extra;
        AdMode mode;
        const char* key;
        const char* event;
    };
    const Case cases[] = {
        {ExtraRagdoll::Man, AdMode::Finish, "ragdoll_reward_0", "new_rewardcompleted"},
        {ExtraRagdoll::Man, AdMode::Skip, "ragdoll_reward_0", "new_rewardcompleted"},
        {ExtraRagdoll::Woman, AdMode::Finish, "ragdoll_woman", "woman_rewardcompleted"},
        {ExtraRagdoll::Woman, AdMode::Fail, "ragdoll_woman", "woman_rewardcompleted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::string(eng::toString(c.mode)));
        RagdollWorld w(8, c.extra);
        w.ads().setMode(c.mode);
        w.engine.time().setTimeScale(0);
        w.press("Ragdoll/Upgrade");
        w.frames(2);
        const bool finished = c.mode == AdMode::Finish;
        EXPECT_EQ(w.prefs().getInt(c.key, 0), finished ? 1 : 0);
        ASSERT_EQ(w.analytics().count(c.event), finished ? 1u : 0u);
        if (finished) {
            EXPECT_EQ(w.analytics().last()->key, c.event);
            EXPECT_EQ(w.analytics().last()->value, 0);
            EXPECT_EQ(w.engine.time().timeScale(), 1.f);
        }
        EXPECT_EQ(w.at(), c.mode == AdMode::Fail ? 8 : 9);
    }
}

// The woman becomes the thrower's ragdoll; the rosters are marked complete only once
// all eleven roster slots are unlocked, never before.
// The woman's video unlocks her slot of the ragdoll thrower, and marks every reward
// taken only when that makes all eleven slots unlocked.
TEST(RagdollReward, TheWomanUnlocksHerSlotAndMarksAllRewardsOnlyWhenEverySlotIsUnlocked) {
    struct Case {
        std::vector<int> unlocked;
        int all;
    };
    const std::vector<int> allButHers = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const Case& c : {Case{{}, 0}, Case{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0}, Case{allButHers, 1},
                          Case{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}}) {
        SCOPED_TRACE(std::to_string(c.unlocked.size()) + " slots unlocked");
        RagdollWorld w(22, ExtraRagdoll::Woman);
        for (int i : c.unlocked) w.prefs().setInt("ragdoll_reward_" + std::to_string(i), 1);
        w.press("Ragdoll/Upgrade");
        w.frames(2);
        EXPECT_EQ(w.prefs().getInt("ragdoll_woman", 0), 1);
        EXPECT_EQ(w.prefs().getInt("ragdoll_character", 0), 5);
        EXPECT_EQ(w.prefs().getInt("ragdoll_reward_2", 0), 1);
        EXPECT_EQ(w.prefs().getInt("allrewardscompleted", 0), c.all);
    }
}

// The console reads and writes the buttons' fields by these names, in this order; the
// shared part must not reorder them around each button's own counter and references.
TEST(RagdollReward, BothButtonsListTheirFieldsForTheConsoleInOrder) {
    struct Names : eng::Reflector {
        std::vector<std::string> fields, ops;
        void visit(std::string_view n, bool&) override { fields.emplace_back(n); }
        void visit(std::string_view n, int&) override { fields.emplace_back(n); }
        void visit(std::string_view n, std::string&) override { fields.emplace_back(n); }
        void visitReference(std::string_view n, eng::RefSlot) override { fields.emplace_back(n); }
        void visitOperation(std::string_view n, const std::function<void()>&) override { ops.emplace_back(n); }
    };
    Names man, woman;
    game::reward_man_ragdoll{}.reflect(man);
    game::reward_woman_ragdoll1{}.reflect(woman);
    EXPECT_EQ(man.fields, (std::vector<std::string>{"placementId", "gameId", "testMode", "new_rewardcompletedint",
                                                    "actual_scene_build", "ragdoll_number", "ragdoll_spawner_script"}));
    EXPECT_EQ(woman.fields, (std::vector<std::string>{"placementId", "gameId", "testMode", "woman_rewardcompletedint",
                                                      "actual_scene_build", "ragdoll_instantiate_script"}));
    EXPECT_EQ(man.ops, std::vector<std::string>{"ShowAd"});
    EXPECT_EQ(woman.ops, std::vector<std::string>{"ShowAd"});
}
