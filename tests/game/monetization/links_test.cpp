// The link buttons, the rate-us placement, the share screen, the cross-promotion offer
// and the store build report.
#include <gtest/gtest.h>

#include <string>

#include "SequenceWorld.h"
#include "content/monetization/ShareScreen.h"
#include "engine/services/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/fadein.h"
#include "game/monetization/amazon_chack.h"
#include "game/monetization/crosspromoton.h"
#include "game/monetization/rateus.h"
#include "game/monetization/rateuslevels.h"

namespace {

struct ShareWorld : SequenceWorld {
    ShareWorld() { place(16, content::monetization::buildShareScreen); }
};

}  // namespace

// Each link button sends its event with its counter (counted up per press) and opens its
// own address; the developer page shares the Twitter button's event and counter, and
// the privacy policy sends nothing.
TEST(Links, EachButtonSendsItsClickAndOpensItsAddress) {
    ShareWorld w;
    w.open(16);
    w.analytics().clear();
    const eng::Settings& s = eng::settings(w.engine);
    struct Case {
        const char* button;
        const char* event;  // empty: none
        const char* key;
        int value;
        std::string link;
    };
    const Case cases[] = {
        {"Facebook", "newFacebookclicks", "newClicks", 0, s.facebookLink},
        {"Facebook", "newFacebookclicks", "newClicks", 1, s.facebookLink},
        {"Twitter", "newTwitterclicks", "newClicks", 0, s.twitterLink},
        {"Developer", "newTwitterclicks", "newClicks", 1, s.developerPageLink},
        {"Instagram", "newinstagram", "newinstagram", 0, s.instagramLink},
        {"Privacy", "", "", 0, s.privacyPolicyLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const size_t events = w.analytics().events().size();
        w.tap(c.button);
        ASSERT_FALSE(w.links().empty());
        EXPECT_EQ(w.links().back(), c.link);
        if (std::string(c.event).empty()) {
            EXPECT_EQ(w.analytics().events().size(), events);
            continue;
        }
        ASSERT_EQ(w.analytics().events().size(), events + 1);
        EXPECT_EQ(w.analytics().last()->name, c.event);
        EXPECT_EQ(w.analytics().last()->key, c.key);
        EXPECT_EQ(w.analytics().last()->value, c.value);
    }
    EXPECT_EQ(w.links().size(), std::size(cases));
}

TEST(Links, RateUsSendsItsClickAndOpensTheStoreListing) {
    SequenceWorld w;
    w.place(2, [](eng::Scene& s) { s.createObject("Links").addComponent<game::rateus>(); });
    w.open(2);
    auto& links = w.find<game::rateus>();
    links.rateus_();
    links.rateus_();
    ASSERT_EQ(w.analytics().count("newrateusclicked"), 2u);
    EXPECT_EQ(w.analytics().last()->key, "newrateusclicks");
    EXPECT_EQ(w.analytics().last()->value, 1);
    EXPECT_EQ(w.links().back(), eng::settings(w.engine).rateUsLink);
}

// The rate-us button, its image and its caption show at build indices 6, 10, 14 and 18 only.
TEST(Links, RateUsShowsOnlyInItsLevels) {
    SequenceWorld w;
    for (int index = 3; index <= 24; ++index) {
        w.place(index, [](eng::Scene& s) {
            eng::GameObject& button = s.createObject("RateUs");
            button.addComponent<eng::Image>();
            s.createObject("Caption", &button).addComponent<eng::Text>().text = "Rate us";
            auto& b = button.addComponent<eng::Button>();
            s.createObject("Placement").addComponent<game::rateuslevels>().rate_us_button = &b;
        });
        w.open(index);
        const bool want = index == 6 || index == 10 || index == 14 || index == 18;
        EXPECT_EQ(w.button("RateUs").enabled(), want) << index;
        EXPECT_EQ(w.object("RateUs").getComponent<eng::Image>()->enabled(), want) << index;
        EXPECT_EQ(w.object("RateUs/Caption").getComponent<eng::Text>()->enabled(), want) << index;
    }
}

// Sharing from a fresh store: the event with 0, slot 1 unlocked, the share link, and the
// direction's default (0, back) loads 15; forward loads 17.
TEST(Share, SharingUnlocksTheRagdollOpensTheLinkAndMovesOn) {
    for (int direction : {-1, 0, 1}) {
        SCOPED_TRACE(direction);
        ShareWorld w;
        if (direction >= 0) w.prefs().setInt("advancelevel", direction);
        w.open(16);
        w.tap("ShareButton");
        w.frames(1);
        ASSERT_EQ(w.analytics().count("shared_with_friend"), 1u);
        EXPECT_EQ(w.analytics().last()->key, "shared_with_friend");
        EXPECT_EQ(w.analytics().last()->value, 0);
        EXPECT_EQ(w.prefs().getInt("ragdoll_reward_1", 0), 1);
        ASSERT_EQ(w.links().size(), 1u);
        EXPECT_EQ(w.links().back(), eng::settings(w.engine).shareLink);
        EXPECT_EQ(w.at(), direction == 1 ? 17 : 15);
    }
}

// Once shared, the screen is skipped at once both ways, with nothing sent or opened;
// before that, continue moves on without sharing.
TEST(Share, TheScreenIsSkippedOnceSharedAndContinueNeverHoldsThePlayer) {
    for (int direction : {0, 1}) {
        ShareWorld w;
        w.prefs().setInt("ragdoll_reward_1", 1);
        w.prefs().setInt("advancelevel", direction);
        w.open(16);
        w.frames(1);
        EXPECT_EQ(w.at(), direction == 1 ? 17 : 15);
        EXPECT_TRUE(w.links().empty());
        EXPECT_EQ(w.analytics().count("shared_with_friend"), 0u);
    }
    ShareWorld w;
    w.prefs().setInt("advancelevel", 1);
    w.open(16);
    w.seconds(game::fadein::kDelay);  // continue comes into view
    w.tap("Continue");
    w.frames(1);
    EXPECT_EQ(w.at(), 17);
    EXPECT_EQ(w.prefs().getInt("ragdoll_reward_1", 0), 0);
    EXPECT_TRUE(w.links().empty());
}

// The offer sends its click, opens the other game's listing, is remembered and hidden,
// and stays hidden in every later scene.
TEST(CrossPromotion, UsedOnceTheOfferIsGoneForGood) {
    ShareWorld w;
    w.open(16);
    EXPECT_TRUE(w.object("CrossPromotion").activeSelf());
    w.tap("CrossPromotion/Try");
    ASSERT_EQ(w.analytics().count("crosspromotion_clicked"), 1u);
    EXPECT_EQ(w.analytics().last()->key, "crosspromotion_clicked");
    EXPECT_EQ(w.analytics().last()->value, 0);
    EXPECT_EQ(w.links().back(), eng::settings(w.engine).crossPromotionLink);
    EXPECT_EQ(w.prefs().getInt("crosspromotionstatus", 0), 1);
    EXPECT_FALSE(w.object("CrossPromotion").activeSelf());
    w.open(16);
    EXPECT_FALSE(w.object("CrossPromotion").activeSelf());
}

// The store build report goes out when its scene starts, with the scene's value.
TEST(StoreBuild, ReportsItsValueWhenTheSceneStarts) {
    SequenceWorld w;
    w.place(2, [](eng::Scene& s) { s.createObject("Store").addComponent<game::amazon_chack>().amazoncheck = 2; });
    w.open(2);
    ASSERT_EQ(w.analytics().count("amazoncheck"), 1u);
    EXPECT_EQ(w.analytics().last()->key, "amazoncheck");
    EXPECT_EQ(w.analytics().last()->value, 2);
}
