#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/TargetClock.h"
#include "game/levels/sliderunlock.h"
#include "game/levels/unlockLevel.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

// The damage target of a level at index 9: a 0..10000 slider (or a shorter one), the
// keeper whose sum it follows, the win effect and both captions hidden.
void target(eng::Scene& s, float sliderMax) {
    eng::GameObject& back = s.createObject("Back");
    back.setTag("Back");
    auto& keeper = back.addComponent<game::somadasmagnitudes>();
    keeper.setEnabled(false);
    eng::GameObject& o = s.createObject("Target");
    auto& t = o.addComponent<game::sliderunlock>();
    auto& slider = s.createObject("Slider").addComponent<eng::Slider>();
    slider.maxValue = sliderMax;
    t.unlockslider = &slider;
    t.somadasmagnitudesvar = &keeper;
    t.newlevelparticles = &s.createObject("WinEffect");
    t.newlevelparticles->setActive(false);
    for (auto [name, field] : {std::pair{"GameOverText", &t.gameovertext}, std::pair{"WinText", &t.winleveltext}}) {
        eng::GameObject& caption = s.createObject(name);
        *field = &caption.addComponent<eng::Text>();
        caption.setActive(false);
    }
    t.winaudio = &o.addComponent<eng::AudioSource>();
    t.winaudio->setEnabled(false);
}

LevelWorld::Builder targetAt9(float sliderMax = 10000) {
    return [sliderMax](eng::Scene& s, int i) {
        if (i == 9) target(s, sliderMax);
    };
}

}  // namespace

// The sum reaching 10000 in time wins: effect, sound and caption at once, the next level
// 2 s later, even when the time runs out during that wait (the win came first).
TEST(DamageTargetTest, ReachingTheTargetLoadsTheNextLevelEvenIfTimeRunsOutMeanwhile) {
    for (float reachedAt : {20.f, 59.f}) {
        LevelWorld w(targetAt9(), 9);
        w.prefs().setInt("advancelevel", 0);  // an earlier step back
        w.frames(1);
        w.seconds(reachedAt);
        w.find<game::somadasmagnitudes>().somamagnitude = 10400;
        w.frames(1);
        EXPECT_TRUE(w.scene().findPath("WinEffect")->activeSelf());
        EXPECT_TRUE(w.scene().findPath("WinText")->activeSelf());
        EXPECT_TRUE(w.find<game::sliderunlock>().winaudio->enabled());
        w.seconds(1.9f);
        EXPECT_EQ(w.loads, 0);
        w.seconds(0.2f);
        EXPECT_EQ(w.index(), 10) << reachedAt;
        EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 1) << "a win is a step forward";
    }
}

// Short of the target after 60 s: "game over" and a reload 2 s later. A slider that ends
// below the target never reports a win, however high the sum.
TEST(DamageTargetTest, TimeOutReloadsTheLevelAndAShortSliderNeverWins) {
    for (float sliderMax : {10000.f, 5000.f}) {
        LevelWorld w(targetAt9(sliderMax), 9);
        w.frames(1);
        w.find<game::somadasmagnitudes>().somamagnitude = sliderMax == 10000 ? 9999 : 50000;
        w.seconds(60.1f);
        EXPECT_TRUE(w.scene().findPath("GameOverText")->activeSelf());
        EXPECT_FALSE(w.scene().findPath("WinEffect")->activeSelf());
        w.seconds(2.1f);
        EXPECT_EQ(w.loads, 1) << sliderMax;
        EXPECT_EQ(w.index(), 9);
    }
}

// A finished video shows the hidden level button for this visit and takes the offer
// away; a skipped or failed one changes nothing.
TEST(LevelUnlockTest, FinishedVideoRevealsTheHiddenLevelButton) {
    for (eng::AdMode mode : {eng::AdMode::Finish, eng::AdMode::Skip, eng::AdMode::Fail}) {
        eng::PlatformOptions options;
        options.adMode = mode;
        LevelWorld w(
            [](eng::Scene& s, int) {
                auto& u = s.createObject("Unlock").addComponent<game::unlockLevel>();
                u.unlockbutton = &s.createObject("UnlockButton").addComponent<eng::Button>();
                u.desertbutton = &s.createObject("DesertButton").addComponent<eng::Button>();
                u.desertbutton->gameObject().setActive(false);
                u.desertunlocked = 3;
            },
            5, {}, options);
        w.frames(1);
        EXPECT_TRUE(w.ads().isInitialized());
        w.find<game::unlockLevel>().ShowAd();
        w.frames(2);
        const bool finished = mode == eng::AdMode::Finish;
        EXPECT_EQ(w.scene().findPath("DesertButton")->activeSelf(), finished);
        EXPECT_EQ(w.scene().findPath("UnlockButton")->activeSelf(), !finished);
        EXPECT_EQ(w.analytics().count("desertunlocked"), finished ? 1u : 0u);
        if (finished) {
            EXPECT_EQ(w.analytics().last()->value, 3);
        }
        EXPECT_FALSE(w.prefs().hasKey("desertunlocked"));
    }
}

// A level may ask for less than 10000: its own target wins, a point short of it does not.
TEST(DamageTargetTest, ALevelsOwnTargetIsWhatWins) {
    for (auto [sum, wins] : {std::pair{2999.f, false}, std::pair{3000.f, true}}) {
        LevelWorld w(
            [](eng::Scene& s, int i) {
                if (i != 9) return;
                target(s, 3000);
                s.findComponent<game::sliderunlock>(true)->target = 3000;
            },
            9);
        w.frames(1);
        w.find<game::somadasmagnitudes>().somamagnitude = sum;
        w.seconds(2.2f);
        EXPECT_EQ(w.index(), wins ? 10 : 9) << sum;
    }
}

// The clock shown beside the target reads 0 exactly when the time is up and the "time is
// up" caption comes, not before: the last second reads 1 to its end.
TEST(DamageTargetTest, TheClockReadsZeroOnlyWhenTheTimeIsUp) {
    LevelWorld w(
        [](eng::Scene& s, int i) {
            if (i != 9) return;
            target(s, 10000);
            auto& clock = s.createObject("Clock").addComponent<game::TargetClock>();
            clock.target = s.findComponent<game::sliderunlock>();
            clock.text = &s.createObject("ClockText").addComponent<eng::Text>();
        },
        9);
    auto& clock = w.find<game::TargetClock>();
    w.frames(1);
    EXPECT_EQ(clock.text->text, "TIME 60");
    eng::GameObject& caption = w.find<game::sliderunlock>().gameovertext->gameObject();
    std::string before;
    ASSERT_TRUE(w.until(
        [&] {
            if (caption.activeSelf()) return true;
            before = clock.text->text;
            return false;
        },
        61 * 60));
    EXPECT_EQ(before, "TIME 1");
    EXPECT_EQ(clock.text->text, "TIME 0");
}
