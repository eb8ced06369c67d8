// The weapon reward screens between levels: what a finished, skipped, failed or missing
// video does for each weapon, where no-thanks leads, and the screens' guards.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "SequenceWorld.h"
#include "content/monetization/RewardScreen.h"
#include "engine/ui/Text.h"
#include "game/menus/fadein.h"
#include "game/monetization/WeaponRewardScreen.h"
#include "game/monetization/reward_explosion.h"

using content::monetization::ExtraRagdoll;
using content::monetization::NoThanksBy;
using eng::AdMode;

namespace {

struct Weapon {
    const char* card;  // the card on the screen
    const char* key;   // its level key
    const char* event;
};
constexpr Weapon kMissile{"Missile", "missile_level", "missilerewardcompleted"};
constexpr Weapon kGrenade{"Grenade", "granade_level", "granaderewardcompleted"};
constexpr Weapon kStone{"Stone", "stone_level", "stonerewardcompleted"};
constexpr Weapon kExplosion{"Explosion", "explosion_level", "explosionrewardcompleted"};

// An advert player that keeps its advert up until the test reports for it.
struct HeldPresenter : eng::AdPresenter {
    std::function<void(eng::ShowResult)> done;
    void present(const eng::AdRequest&, std::function<void(eng::ShowResult)> d) override { done = std::move(d); }
    void showBanner(bool) override {}
};

std::string upgrade(const Weapon& w) { return std::string(w.card) + "/Upgrade"; }

// A reward screen at `index`, with the keys `before` stores first.
struct ScreenWorld : SequenceWorld {
    ScreenWorld(int index, NoThanksBy by, std::optional<int> direction = 1, ExtraRagdoll extra = ExtraRagdoll::None) {
        place(index, [by, extra](eng::Scene& s) { content::monetization::buildRewardScreen(s, by, extra); });
        if (direction) prefs().setInt("advancelevel", *direction);
        screen = index;
    }
    bool screenUp() { return at() == screen && object("RewardCanvas").activeInHierarchy(); }
    int screen = 0;
};

}  // namespace

// A finished video raises the weapon one level (1..4 only), sends the weapon's event
// with 0 and moves on in the direction of travel, wrapping at 3 and 24.
TEST(RewardScreen, AFinishedVideoGrantsOneLevelSendsTheEventAndMovesOn) {
    struct Case {
        Weapon weapon;
        int index;
        std::optional<int> stored;  // the level stored before; none: never written
        int direction;
        int wantLevel;
        int wantAt;
    };
    const Case cases[] = {
        {kMissile, 24, 3, 1, 4, 3},     // forward from the last level wraps to the first
        {kMissile, 4, 5, 1, 5, 5},      // at the top (reached after the screen opened): the event and the step
        {kGrenade, 8, {}, 1, 2, 9},     // unwritten reads 1
        {kStone, 12, 0, 1, 0, 13},      // 0 is not a level to raise
        {kExplosion, 18, 4, 0, 5, 17},  // going back
        {kStone, 3, 2, 0, 3, 24},       // back from the first level wraps to the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon.card) + " at " + std::to_string(c.index));
        ScreenWorld w(c.index, NoThanksBy::Missile, c.direction);
        // A weapon at 5 when the screen opens has its button off; this one got there since.
        const bool late = c.stored == 5;
        if (c.stored && !late) w.prefs().setInt(c.weapon.key, *c.stored);
        w.open(c.index);
        if (late) w.prefs().setInt(c.weapon.key, 5);
        w.engine.time().setTimeScale(0);  // a paused level behind the screen
        w.press(upgrade(c.weapon));
        w.frames(2);
        EXPECT_EQ(w.prefs().getInt(c.weapon.key, -1), c.wantLevel);
        ASSERT_EQ(w.analytics().count(c.weapon.event), 1u);
        EXPECT_EQ(w.analytics().last()->key, c.weapon.event);
        EXPECT_EQ(w.analytics().last()->value, 0);
        EXPECT_EQ(w.engine.time().timeScale(), 1.f);
        EXPECT_EQ(w.at(), c.wantAt);
    }
}

// The label on the scene's weapon controller follows the new level.
TEST(RewardScreen, AGrantRelabelsTheWeaponControllersLevel) {
    SequenceWorld w;
    w.place(4, [](eng::Scene& s) {
        content::monetization::buildRewardScreen(s, NoThanksBy::Missile);
        eng::GameObject& label = s.createObject("MissileLevel");
        label.addComponent<eng::RectTransform>();
        auto& gc = s.createObject("GameController").addComponent<game::gamecontroller>();
        gc.missile_level_text = &label.addComponent<eng::Text>();
    });
    w.prefs().setInt("advancelevel", 7);  // a direction that loads nothing: the scene stays
    w.prefs().setInt("missile_level", 3);
    w.open(4);
    w.press(upgrade(kMissile));
    w.frames(2);
    EXPECT_EQ(w.prefs().getInt("missile_level", 0), 4);
    EXPECT_EQ(w.object("MissileLevel").getComponent<eng::Text>()->text, "Level 4");
}

// Skipped and failed videos grant nothing and send nothing; after a skipped one the
// missile, stone and grenade members move on forward, the explosion member keeps its
// screen up; after a failed one every screen stays up, to try again.
TEST(RewardScreen, ASkippedOrFailedVideoGrantsNothing) {
    struct Case {
        Weapon weapon;
        AdMode mode;
        int wantAt;
    };
    const Case cases[] = {
        {kMissile, AdMode::Skip, 13}, {kStone, AdMode::Fail, 12},     {kGrenade, AdMode::Skip, 13},
        {kGrenade, AdMode::Fail, 12}, {kExplosion, AdMode::Skip, 12}, {kExplosion, AdMode::Fail, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon.card) + " " + std::string(eng::toString(c.mode)));
        // No direction stored: the grenade's no-thanks default (back) is not used here.
        ScreenWorld w(12, NoThanksBy::Stone, std::nullopt);
        w.prefs().setInt(c.weapon.key, 2);
        w.open(12);
        w.ads().setMode(c.mode);
        w.press(upgrade(c.weapon));
        w.frames(2);
        EXPECT_EQ(w.prefs().getInt(c.weapon.key, 0), 2);
        EXPECT_EQ(w.analytics().count(c.weapon.event), 0u);
        EXPECT_EQ(w.at(), c.wantAt);
        if (c.wantAt == 12) {
            EXPECT_TRUE(w.screenUp());
        }
    }
}

// No content (an offline phone): the press does nothing, the screen stays, the game
// stays paused, and no-thanks still leads on.
TEST(RewardScreen, WithoutAnAdvertTheScreenStaysAndNoThanksStillWorks) {
    ScreenWorld w(4, NoThanksBy::Missile);
    w.open(4);
    w.seconds(game::fadein::kDelay);  // no-thanks comes into view
    w.ads().setMode(AdMode::NoFill);
    w.engine.time().setTimeScale(0);
    w.press(upgrade(kMissile));
    w.frames(3);
    EXPECT_TRUE(w.ads().history().empty());
    EXPECT_TRUE(w.screenUp());
    EXPECT_EQ(w.engine.time().timeScale(), 0.f);
    w.tap("NoThanks");  // a real tap on the button where it is drawn
    w.frames(1);
    EXPECT_EQ(w.at(), 5);
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

// No-thanks: each member's step, at the sequence's real bounds (3 and 24) in both
// directions, and the grenade's default of going back.
TEST(RewardScreen, NoThanksMovesOnByItsMembersStep) {
    struct Case {
        NoThanksBy by;
        int index;
        std::optional<int> direction;
        int wantAt;
    };
    const Case cases[] = {
        {NoThanksBy::Stone, 22, 1, 23},  {NoThanksBy::Stone, 24, 1, 3},   {NoThanksBy::Stone, 3, 0, 24},
        {NoThanksBy::Missile, 4, 0, 3},  {NoThanksBy::Missile, 24, 1, 3}, {NoThanksBy::Explosion, 18, 1, 19},
        {NoThanksBy::Grenade, 8, {}, 7}, {NoThanksBy::Grenade, 8, 1, 9},  {NoThanksBy::Explosion, 18, 7, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("no-thanks at " + std::to_string(c.index));
        ScreenWorld w(c.index, c.by, c.direction);
        w.open(c.index);
        w.seconds(game::fadein::kDelay);
        w.press("NoThanks");
        EXPECT_FALSE(w.object("RateUs").getComponent<eng::Button>()->enabled());
        w.frames(1);
        EXPECT_EQ(w.at(), c.wantAt);
        EXPECT_EQ(w.analytics().events().size(), 0u);
    }
}

// A weapon at level 5 offers nothing: its button is off and greyed, its caption gives
// way to the maximum-level one. With all four at 5 the screen moves on by itself.
TEST(RewardScreen, MaxedWeaponsAreOffAndAllMaxedMovesOnAtOnce) {
    {
        ScreenWorld w(12, NoThanksBy::Stone);
        w.prefs().setInt("granade_level", 5);
        w.open(12);
        EXPECT_FALSE(w.button(upgrade(kGrenade)).enabled());
        EXPECT_FALSE(w.object("Grenade/Upgrade/Text").getComponent<eng::Text>()->enabled());
        EXPECT_TRUE(w.object("Grenade/Max").getComponent<eng::Text>()->enabled());
        EXPECT_TRUE(w.button(upgrade(kMissile)).enabled());
        EXPECT_FALSE(w.object("Missile/Max").getComponent<eng::Text>()->enabled());
        w.press(upgrade(kGrenade));
        w.frames(2);
        EXPECT_TRUE(w.ads().history().empty());
        EXPECT_EQ(w.at(), 12);
    }
    ScreenWorld w(12, NoThanksBy::Missile);
    for (const Weapon& weapon : {kMissile, kGrenade, kStone, kExplosion}) w.prefs().setInt(weapon.key, 5);
    w.open(12);
    EXPECT_EQ(w.at(), 13);
}

// Two presses before the first video reports start one video and grant once; the
// second press neither plays a second video nor sends the player on a second step.
TEST(RewardScreen, ADoubleTapStartsOneVideo) {
    ScreenWorld w(4, NoThanksBy::Missile);
    w.prefs().setInt("missile_level", 1);
    w.open(4);
    w.press(upgrade(kMissile));
    w.press(upgrade(kMissile));
    w.frames(2);
    EXPECT_EQ(w.ads().history().size(), 1u);
    EXPECT_EQ(w.prefs().getInt("missile_level", 0), 2);
    EXPECT_EQ(w.analytics().count("missilerewardcompleted"), 1u);
    EXPECT_EQ(w.at(), 5);
}

// A video still on screen when its scene is replaced grants nothing, there or later.
TEST(RewardScreen, AVideoOfAReplacedScreenGrantsNothing) {
    ScreenWorld w(4, NoThanksBy::Missile);
    HeldPresenter presenter;
    w.ads().setPresenter(&presenter);
    w.prefs().setInt("missile_level", 2);
    w.open(4);
    w.press(upgrade(kMissile));
    ASSERT_TRUE(presenter.done);
    w.engine.loadScene(9);  // the console, say, while the video plays
    w.frames(2);
    EXPECT_EQ(w.at(), 9);
    presenter.done(eng::ShowResult::Finished);
    w.frames(2);
    EXPECT_EQ(w.at(), 9);
    EXPECT_EQ(w.prefs().getInt("missile_level", 0), 2);
    EXPECT_EQ(w.analytics().count("missilerewardcompleted"), 0u);
    w.ads().setPresenter(nullptr);
}

// Two finished videos in one scene send 0 then 1; the next scene starts again at 0.
TEST(RewardScreen, TheCompletionCounterCountsWithinOneScene) {
    ScreenWorld w(18, NoThanksBy::Explosion, 7);  // a direction that stays: the screen is kept
    w.prefs().setInt("explosion_level", 1);
    w.open(18);
    auto& member = w.find<game::reward_explosion>();
    for (int i = 0; i < 2; ++i) {
        w.object("RewardCanvas").setActive(true);
        member.ShowAd();
        w.frames(2);
    }
    ASSERT_EQ(w.analytics().count("explosionrewardcompleted"), 2u);
    EXPECT_EQ(w.analytics().events()[0].value, 0);
    EXPECT_EQ(w.analytics().events()[1].value, 1);
    w.open(18);
    w.find<game::reward_explosion>().ShowAd();
    w.frames(2);
    EXPECT_EQ(w.analytics().last()->value, 0);
}
