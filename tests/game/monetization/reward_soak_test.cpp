// Random runs of finished, skipped, failed and missing videos through every reward
// screen of the level sequence: exactly one grant, and one event, per finished video.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "SequenceWorld.h"
#include "content/SceneTable.h"

namespace {

// Two rows below share the button "Ragdoll/Upgrade", so a button alone does not identify an offer;
// the key and the event tell them apart.
struct Offer {
    const char* button;
    const char* key;  // what a grant raises or sets
    const char* event;
};
// The order matters: the test sets random levels through indexes 0 to 3, so the four weapons must
// stay ahead of the ragdolls.
constexpr std::array<Offer, 6> kOffers{{
    {"Missile/Upgrade", "missile_level", "missilerewardcompleted"},
    {"Grenade/Upgrade", "granade_level", "granaderewardcompleted"},
    {"Stone/Upgrade", "stone_level", "stonerewardcompleted"},
    {"Explosion/Upgrade", "explosion_level", "explosionrewardcompleted"},
    {"Ragdoll/Upgrade", "ragdoll_reward_0", "new_rewardcompleted"},
    {"Ragdoll/Upgrade", "ragdoll_woman", "woman_rewardcompleted"},
}};

}  // namespace

TEST(RewardSoak, OneGrantPerFinishedVideoOnEveryScreen) {
    SequenceWorld w;
    std::vector<int> screens;
    for (const content::SceneRow& row : content::sceneTable().rows()) {
        // A row without a builder cannot be opened, and rfind from position 0 matches only names
        // that begin with "reward".
        if (!row.build || row.name.rfind("reward", 0) != 0) continue;
        w.place(row.mainIndex, row.build);
        screens.push_back(row.mainIndex);
    }
    // Stops here on a wrong count; an empty list would also make the modulo below divide by zero.
    ASSERT_EQ(screens.size(), 5u);

    // The seed is fixed, so the round number in a failure message leads back to the same draws.
    std::mt19937 random(20261224);
    const std::array<eng::AdMode, 4> modes{eng::AdMode::Finish, eng::AdMode::Skip, eng::AdMode::Fail,
                                           eng::AdMode::NoFill};
    int finished = 0, grants = 0;
    for (int round = 0; round < 400; ++round) {
        const int screen = screens[random() % screens.size()];
        // Weapons at levels 0 to 4 (0: nothing to raise), the ragdolls locked.
        for (int i = 0; i < 4; ++i)
            w.prefs().setInt(kOffers[static_cast<size_t>(i)].key, static_cast<int>(random() % 5));
        w.prefs().setInt("ragdoll_reward_0", 0);
        w.prefs().setInt("ragdoll_woman", 0);
        w.prefs().setInt("advancelevel", static_cast<int>(random() % 2));
        w.ads().setMode(modes[random() % modes.size()]);
        w.open(screen);
        w.analytics().clear();
        // The ad history runs on from round to round, unlike the analytics just cleared, so this
        // marks where the round's own shows begin.
        const size_t shows = w.ads().history().size();

        // One to three presses of one offer the screen has.
        const Offer* offer = nullptr;
        // Draws again until the offer fits the screen. Weapon rows fit any screen, so the loop
        // ends; a ragdoll row is taken only on screen 8 or 22, according to its key.
        while (!offer) {
            const Offer& o = kOffers[random() % kOffers.size()];
            const bool ragdoll = std::string(o.button) == "Ragdoll/Upgrade";
            if (!ragdoll)
                offer = &o;
            else if (screen == 8 && std::string(o.key) == "ragdoll_reward_0")
                offer = &o;
            else if (screen == 22 && std::string(o.key) == "ragdoll_woman")
                offer = &o;
        }
        const int before = w.prefs().getInt(offer->key, 0);
        const int presses = 1 + static_cast<int>(random() % 3);
        // An answer to an earlier press may already have led to another screen, so the remaining
        // presses are dropped then.
        for (int p = 0; p < presses && w.at() == screen; ++p) {
            w.press(offer->button);
            w.frames(1 + static_cast<int>(random() % 3));
        }
        w.frames(2);

        int finishedHere = 0;
        for (size_t i = shows; i < w.ads().history().size(); ++i)
            finishedHere += w.ads().history()[i].result == eng::ShowResult::Finished;
        ASSERT_LE(finishedHere, 1) << "round " << round << ": a second video on one screen";
        const int after = w.prefs().getInt(offer->key, 0);
        // A weapon at 0 stays at 0 even after a finished video, while one at 4 goes to 5.
        const bool raisable = before >= 1 && before <= 4;  // weapon levels; a ragdoll is 0 -> 1
        const bool ragdoll = std::string(offer->button) == "Ragdoll/Upgrade";
        const int granted = after - before;
        ASSERT_EQ(granted, finishedHere && (ragdoll || raisable) ? 1 : 0) << "round " << round;
        // The event does not depend on the grant: a video finished for a weapon at level 0 gives
        // one event and no raise.
        ASSERT_EQ(w.analytics().count(offer->event), static_cast<size_t>(finishedHere)) << "round " << round;
        finished += finishedHere;
        grants += granted;
    }
    // The run went through every kind of answer, not only one.
    EXPECT_GT(finished, 50);
    // Lower than the bound above, because finished videos for weapons at level 0 add to finished
    // but not to grants.
    EXPECT_GT(grants, 30);
}
