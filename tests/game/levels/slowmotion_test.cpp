#include "game/levels/slowmotion.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/rewardbuttonnotime.h"
#include "game/levels/rewardbuttonslowmotion.h"
#include "game/levels/rewardscreen.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

// The toggle with its button image and a walker.
void toggleScene(eng::Scene& s, int) {
    auto& toggle = s.createObject("SlowMotion").addComponent<game::slowmotion>();
    toggle.slowmotionbuttonimage = &s.createObject("ToggleImage").addComponent<eng::Image>();
    toggle.msfpscontroller = &s.createObject("Walker").addComponent<game::KVFPSControllerFree>();
}

}  // namespace

// Each press flips the toggle: 0.3 with the walker at 40 and a red button, then 1 with
// the stored walking speed (the walker's default without one) and a yellow button.
TEST(SlowMotionTest, TogglePressesAlternateSlowAndNormal) {
    for (float stored : {-1.f, 11.f}) {
        LevelWorld w(toggleScene, 9, [stored](LevelWorld& lw) {
            if (stored > 0) lw.prefs().setFloat("movespeed", stored);
        });
        w.frames(1);
        auto& toggle = w.find<game::slowmotion>();
        for (int round = 0; round < 2; ++round) {
            toggle.slowmotion_ON();
            EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.3f);
            EXPECT_EQ(toggle.msfpscontroller->movespeed, 40);
            EXPECT_EQ(toggle.slowmotionbuttonimage->color, game::slowmotion::kOnColor);
            toggle.slowmotion_ON();
            EXPECT_EQ(w.engine.time().timeScale(), 1);
            EXPECT_EQ(toggle.msfpscontroller->movespeed,
                      stored > 0 ? stored : game::KVFPSControllerFree::kDefaultMoveSpeed);
            EXPECT_EQ(toggle.slowmotionbuttonimage->color, game::slowmotion::kOffColor);
        }
    }
}

namespace {

// The offer of a timed scene: both reward buttons and no thanks on the offer's canvas,
// the screen that pauses the game, and the keeper with its countdown and the timed
// advert that waits for the no-time reward.
struct OfferScene {
    static void build(eng::Scene& s, int) {
        eng::GameObject& canvas = s.createObject("Offer");
        auto& rewardCanvas = canvas.addComponent<eng::Canvas>();
        auto button = [&](const char* name) -> eng::Button& {
            eng::GameObject& o = s.createObject(name, &canvas);
            o.addComponent<eng::Image>();
            return o.addComponent<eng::Button>();
        };
        eng::Button& slow = button("SlowReward");
        eng::Button& notime = button("NoTimeReward");
        eng::Button& nothanks = button("NoThanks");
        auto& thanksText = s.createObject("NoThanksText", &nothanks.gameObject()).addComponent<eng::Text>();

        auto& screen = canvas.addComponent<game::rewardscreen>();
        screen.rewardbuton = slow.getComponent<eng::Image>();
        screen.rewardbuton2 = notime.getComponent<eng::Image>();
        screen.nothanks = nothanks.getComponent<eng::Image>();
        screen.nothankstext = &thanksText;
        for (eng::Image* i : {screen.rewardbuton.get(), screen.rewardbuton2.get(), screen.nothanks.get()})
            i->setEnabled(false);
        thanksText.setEnabled(false);

        eng::GameObject& back = s.createObject("Back");
        back.setTag("Back");
        auto& keeper = back.addComponent<game::somadasmagnitudes>();
        keeper.timelefttext = &s.createObject("TimeLeft").addComponent<eng::Text>();
        keeper.winaudiosource = &back.addComponent<eng::AudioSource>();
        eng::GameObject& timedAdvert = s.createObject("AdsMinutes");
        timedAdvert.setActive(false);

        auto& slowReward = slow.gameObject().addComponent<game::rewardbuttonslowmotion>();
        auto& notimeReward = notime.gameObject().addComponent<game::rewardbuttonnotime>();
        slowReward.rewardbuton = &slow;
        notimeReward.rewardbuton = &slow;
        slowReward.rewardbuton2 = &notime;
        notimeReward.rewardbuton2 = &notime;
        slowReward.nothanks = &nothanks;
        notimeReward.nothanks = &nothanks;
        slowReward.rewardcanvas = &rewardCanvas;
        notimeReward.rewardcanvas = &rewardCanvas;
        notimeReward.gamecontrolleeee = &back;
        notimeReward.timertext = keeper.timelefttext;
        notimeReward.adsminutes = &timedAdvert;
    }
};

LevelWorld offer(int index, std::optional<eng::AdMode> mode = std::nullopt) {
    eng::PlatformOptions options;
    options.adMode = mode;
    return LevelWorld(OfferScene::build, index, {}, options);
}

}  // namespace

// Before index 6 the timed scene runs at once with no offer; from 6 on it starts paused
// with the offer up, and no thanks lets it run.
TEST(RewardOfferTest, OfferPausesFromIndexSixAndNoThanksResumes) {
    for (int index : {5, 6}) {
        LevelWorld w = offer(index);
        w.frames(1);
        const bool up = index >= 6;
        auto& screen = w.find<game::rewardscreen>();
        EXPECT_EQ(w.engine.time().timeScale(), up ? 0 : 1) << index;
        EXPECT_EQ(screen.rewardbuton->enabled(), up);
        EXPECT_EQ(screen.nothankstext->enabled(), up);
        screen.nothankyou();
        EXPECT_EQ(w.engine.time().timeScale(), 1);
        EXPECT_FALSE(screen.nothanks->enabled());
    }
}

// A finished slow-motion video closes the offer and runs the game at 0.4; the toggle's
// first press after it still slows to 0.3. A skipped one leaves the game paused.
TEST(RewardOfferTest, SlowMotionRewardRunsAtPointFourAndSurvivesTheScene) {
    LevelWorld w = offer(8);
    w.frames(1);
    w.find<game::rewardbuttonslowmotion>().ShowAd();
    w.frames(2);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.4f);
    EXPECT_FALSE(w.scene().findPath("Offer")->activeSelf());
    EXPECT_EQ(w.analytics().count("v2slowmotionrewardcompleted"), 1u);
    w.engine.loadScene(5);  // a scene that makes no offer
    w.frames(2);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.4f) << "the reward outlives the scene";

    LevelWorld skipped = offer(8, eng::AdMode::Skip);
    skipped.frames(1);
    skipped.find<game::rewardbuttonslowmotion>().ShowAd();
    skipped.frames(2);
    EXPECT_EQ(skipped.engine.time().timeScale(), 0);
    EXPECT_TRUE(skipped.scene().findPath("Offer")->activeSelf());
}

// A finished no-time video lifts the challenge's limit for this scene: the keeper gets
// its hundred million seconds, the countdown goes, the timed advert starts now and time
// runs. A skipped one leaves the offer up and the game paused.
TEST(RewardOfferTest, NoTimeRewardLiftsTheLimitAndStartsTheTimedAdvert) {
    for (eng::AdMode mode : {eng::AdMode::Finish, eng::AdMode::Skip}) {
        LevelWorld w = offer(6, mode);
        w.frames(1);
        w.find<game::rewardbuttonnotime>().ShowAd();
        w.frames(2);
        auto& keeper = w.find<game::somadasmagnitudes>();
        const bool finished = mode == eng::AdMode::Finish;
        EXPECT_EQ(w.engine.time().timeScale(), finished ? 1 : 0);
        EXPECT_EQ(w.scene().findPath("AdsMinutes")->activeSelf(), finished);
        EXPECT_EQ(w.scene().findPath("Offer")->activeSelf(), !finished);
        EXPECT_EQ(keeper.timeleft > 1e7f, finished);
        EXPECT_EQ(keeper.winaudiosource->mute, finished);
        EXPECT_EQ(keeper.timelefttext->enabled(), !finished);
        EXPECT_EQ(w.analytics().count("timelessreward"), finished ? 1u : 0u);
    }
}
