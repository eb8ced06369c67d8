#include "game/levels/ragdoll_spawner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/monetization/NoVideoNotice.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

std::string slotKey(int n) { return "ragdoll_reward_" + std::to_string(n); }

// A roster with eleven small templates "slot n" (limbs tagged "Enemy", or "Robot" for odd
// slots) and a reward button; the scenes around it are empty.
void rosterScene(eng::Scene& s) {
    eng::GameObject& roster = s.createObject("Roster");
    roster.transform().setPosition({1, 0, 4});
    auto& spawner = roster.addComponent<game::ragdoll_spawner>();
    for (int n = 0; n < game::ragdoll_spawner::kSlots; ++n) {
        eng::GameObject& t = s.templates().createObject("slot " + std::to_string(n));
        s.templates().createObject("limb", &t).setTag(n % 2 ? "Robot" : "Enemy");
        spawner.ragdolls_array.emplace_back(&t);
    }
    spawner.reward_button = &s.createObject("RewardButton").addComponent<eng::Button>();
    s.createObject("stray robot").setTag("Robot");
}

struct Roster {
    explicit Roster(int index, const std::function<void(eng::Preferences&)>& store = {},
                    std::optional<eng::AdMode> mode = std::nullopt)
        : w(
              [index](eng::Scene& s, int i) {
                  if (i == index) rosterScene(s);
              },
              index,
              [store](LevelWorld& lw) {
                  if (store) store(lw.prefs());
              },
              options(mode)) {
        w.frames(1);
    }
    static eng::PlatformOptions options(std::optional<eng::AdMode> mode) {
        eng::PlatformOptions o;
        o.adMode = mode;
        return o;
    }
    game::ragdoll_spawner& spawner() { return w.find<game::ragdoll_spawner>(); }
    eng::Button& button() { return *spawner().reward_button.get(); }
    // How many copies of slot n's ragdoll stand in the scene.
    int shown(int n) {
        int count = 0;
        for (const auto& o : w.scene().objects())
            if (o->name() == "slot " + std::to_string(n) && !o->destroying()) ++count;
        return count;
    }
    LevelWorld w;
};

void unlock(eng::Preferences& p, std::initializer_list<int> slots) {
    for (int n : slots) p.setInt(slotKey(n), 1);
}

}  // namespace

// A fresh store: slot 0 stands at the roster with no other ragdoll, the button offers it,
// and a finished video unlocks it, reports it and leaves backwards (the direction a fresh
// store reads).
TEST(RagdollRosterTest, FreshStoreOffersSlotZeroAndAFinishedVideoUnlocksIt) {
    Roster r(6);
    EXPECT_EQ(r.spawner().slotOnShow(), 0);
    EXPECT_EQ(r.shown(0), 1);
    EXPECT_EQ(r.w.scene().findAllWithTag("Robot").size(), 0u) << "a change clears every tagged object";
    r.w.engine.time().setTimeScale(0.4f);
    r.button().press();
    r.w.frames(2);
    EXPECT_EQ(r.w.prefs().getInt(slotKey(0), 0), 1);
    EXPECT_EQ(r.w.engine.time().timeScale(), 1);
    EXPECT_EQ(r.w.analytics().count("new_rewardcompleted"), 1u);
    EXPECT_EQ(r.w.index(), 5);
}

// Slots 0 and 1 unlocked: the change button walks 2, 3, ..., 10 and back to 2, never
// showing an unlocked one, and the button always offers the one on show.
TEST(RagdollRosterTest, ChangeWalksTheLockedSlotsOnly) {
    Roster r(10, [](eng::Preferences& p) { unlock(p, {0, 1}); });
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        seen.push_back(r.spawner().slotOnShow());
        r.spawner().Change_ragdolls();
        r.w.frames(1);
        int standing = 0;
        for (int n = 0; n < 11; ++n) standing += r.shown(n);
        EXPECT_EQ(standing, 1) << "one roster ragdoll at a time";
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 2}));
}

// The shown ragdoll is turned by whole degrees within x 0..39, y -89..-60, z -19..0.
TEST(RagdollRosterTest, ShownRagdollTurnsWithinTheRosterAngles) {
    Roster r(6);
    for (int i = 0; i < 30; ++i) {
        const int slot = r.spawner().slotOnShow();
        eng::GameObject* shown = nullptr;
        for (const auto& o : r.w.scene().objects())
            if (o->name() == "slot " + std::to_string(slot) && !o->destroying()) shown = o.get();
        ASSERT_NE(shown, nullptr);
        const eng::Quat q = shown->transform().rotation();
        bool match = false;
        for (int a = 0; a < 40 && !match; ++a)
            for (int b = 60; b < 90 && !match; ++b)
                for (int c = 0; c < 20 && !match; ++c) {
                    const eng::Quat e =
                        eng::Quat::euler(static_cast<float>(a), static_cast<float>(-b), static_cast<float>(-c));
                    match = std::abs(eng::dot(q, e)) > 0.99999f;
                }
        EXPECT_TRUE(match) << "turn " << i;
        EXPECT_NEAR(shown->transform().position().z, 4, 1e-4f);
        r.spawner().Change_ragdolls();
        r.w.frames(1);
    }
}

// After a finished or skipped video the player leaves in the direction of travel; only a
// finished one unlocks. Leaving past either end of the sequence wraps into it. A video
// that fails to play leaves him on the roster to try again.
TEST(RagdollRosterTest, LeavesInTheDirectionOfTravelUnlessTheVideoFailed) {
    struct Case {
        int index;
        int direction;
        eng::AdMode mode;
        int lands;
        bool unlocks;
    };
    const Case cases[] = {
        {6, 1, eng::AdMode::Finish, 7, true},  {6, 0, eng::AdMode::Skip, 5, false},
        {14, 0, eng::AdMode::Fail, 14, false}, {24, 1, eng::AdMode::Skip, 3, false},
        {24, 1, eng::AdMode::Finish, 3, true}, {3, 0, eng::AdMode::Finish, 24, true},
    };
    for (const Case& c : cases) {
        Roster r(
            c.index, [&](eng::Preferences& p) { p.setInt("advancelevel", c.direction); }, c.mode);
        r.button().press();
        r.w.frames(2);
        EXPECT_EQ(r.w.index(), c.lands) << "from " << c.index;
        EXPECT_EQ(r.w.prefs().getInt(slotKey(0), 0), c.unlocks ? 1 : 0) << "from " << c.index;
    }
}

// Slots 6 to 10 are won like the first six: their reward button asks for the video.
TEST(RagdollRosterTest, UpperSlotsAskForTheVideoToo) {
    Roster r(20, [](eng::Preferences& p) {
        unlock(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        p.setInt("advancelevel", 1);
    });
    ASSERT_EQ(r.spawner().slotOnShow(), 10);
    r.button().press();
    r.w.frames(2);
    EXPECT_EQ(r.w.shows("rewardedVideo"), 1);
    EXPECT_EQ(r.w.prefs().getInt(slotKey(10), 0), 1);
    EXPECT_EQ(r.w.index(), 21);
}

// The reward button is dimmed while no video can be shown; a press then says so and the
// player stays. It lights up when the ad service reports the rewarded placement ready,
// and the video then unlocks the slot on show.
TEST(RagdollRosterTest, TheRewardButtonWaitsForAVideoToBeReady) {
    Roster r(
        6, [](eng::Preferences& p) { p.setInt("advancelevel", 1); }, eng::AdMode::NoFill);
    const eng::Color lit = eng::Color::white();
    EXPECT_EQ(r.button().normalColor, r.button().disabledColor);
    r.button().press();
    r.w.frames(10);
    auto* notice = r.w.scene().findComponent<game::NoVideoNotice>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->plate->activeInHierarchy());
    EXPECT_EQ(r.w.shows("rewardedVideo"), 0);
    EXPECT_EQ(r.w.index(), 6);
    EXPECT_EQ(r.w.loads, 0);

    r.w.ads().setMode(eng::AdMode::Finish);
    r.w.frames(2);
    EXPECT_EQ(r.button().normalColor, lit);
    r.button().press();
    r.w.frames(2);
    EXPECT_EQ(r.w.shows("rewardedVideo"), 1);
    EXPECT_EQ(r.w.prefs().getInt(slotKey(0), 0), 1);
    EXPECT_EQ(r.w.index(), 7);
}

// Every slot unlocked: the roster is skipped at once in the direction of travel, wrapping
// at the ends, and the skip is stored for every roster after it.
TEST(RagdollRosterTest, AllUnlockedSkipsTheRosterInTheDirectionOfTravel) {
    struct Case {
        int index;
        int direction;
        int lands;
    };
    for (const Case& c : {Case{6, 1, 7}, Case{10, 0, 9}, Case{24, 1, 3}}) {
        Roster r(c.index, [&](eng::Preferences& p) {
            unlock(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            p.setInt("advancelevel", c.direction);
        });
        r.w.frames(1);
        EXPECT_EQ(r.w.index(), c.lands) << "from " << c.index;
        EXPECT_EQ(r.w.prefs().getInt("allrewardscompleted", 0), 1);
        EXPECT_EQ(r.w.shows("rewardedVideo"), 0);
    }
}

// A roster that cannot leave (a direction that is neither way) with nothing locked
// offers nothing: its button is dead and never asks for a video.
TEST(RagdollRosterTest, NothingLockedAndNoDirectionOffersNothing) {
    Roster r(6, [](eng::Preferences& p) {
        unlock(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        p.setInt("advancelevel", 7);
    });
    EXPECT_EQ(r.spawner().slotOnShow(), -1);
    r.button().press();
    r.w.frames(5);
    EXPECT_EQ(r.w.shows("rewardedVideo"), 0);
    EXPECT_EQ(r.w.index(), 6);
    EXPECT_EQ(r.w.prefs().getInt("allrewardscompleted", 0), 0);
}

// A double tap on the reward button starts one video: the second tap is not refused into
// a failed result that would leave the level before the video's reward arrives.
TEST(RagdollRosterTest, DoubleTapStartsOneVideoAndKeepsItsReward) {
    Roster r(6, [](eng::Preferences& p) { p.setInt("advancelevel", 1); });
    r.button().press();
    r.button().press();
    r.w.frames(3);
    EXPECT_EQ(r.w.shows("rewardedVideo"), 1);
    EXPECT_EQ(r.w.prefs().getInt(slotKey(0), 0), 1);
    EXPECT_EQ(r.w.index(), 7);
    EXPECT_EQ(r.w.loads, 1);
}
