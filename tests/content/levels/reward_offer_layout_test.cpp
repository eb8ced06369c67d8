// The offer that opens the bedroom, held upright: it leaves the level's title, goal, clock
// and record readable and every button of the level uncovered, so a player sees what the
// bonus is for before choosing.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

TEST(RewardOfferLayout, HeldUprightTheOfferLeavesTheLevelsCaptionsAndButtonsUncovered) {
    for (const int banner : {0, 65}) {
        SCOPED_TRACE(banner ? "under a banner" : "no banner");
        SceneWorld w("level bedroom");
        w.engine.screen().width = 390;
        w.engine.screen().height = 844;
        w.engine.screen().bottomInset = banner;
        w.frames(2);
        ASSERT_TRUE(w.object("RewardOffer").activeInHierarchy()) << "the offer is up";
        const eng::Rect panel = w.object("RewardOffer/Dim").getComponent<eng::RectTransform>()->screenRect();
        EXPECT_GE(panel.x, 0);
        EXPECT_LE(panel.xMax(), 390);
        EXPECT_GE(panel.y, static_cast<float>(banner));
        for (const char* part : {"OfferTitle", "SlowMotionReward", "NoTimeReward", "NoThanks"}) {
            const eng::Rect r =
                w.object(std::string("RewardOffer/") + part).getComponent<eng::RectTransform>()->screenRect();
            EXPECT_TRUE(r.x >= panel.x && r.xMax() <= panel.xMax() && r.y >= panel.y && r.yMax() <= panel.yMax())
                << part << " outside its panel";
        }
        for (const char* caption : {"LevelTitle", "LevelGoal", "hurtmagsoma", "TimeLeft", "HighScore"})
            EXPECT_FALSE(overlap(
                panel, w.object(std::string("Level HUD/") + caption).getComponent<eng::RectTransform>()->screenRect()))
                << "the offer over " << caption;
        for (eng::Button* b : w.scene().findComponents<eng::Button>()) {
            if (b->transform().isChildOf(w.object("RewardOffer"))) continue;
            const auto* plate = b->getComponent<eng::Image>();
            if (plate && !plate->enabled()) continue;
            eng::Rect r = b->getComponent<eng::RectTransform>()->screenRect();
            // A button's caption hangs under it (the thrower's VIDEO and NEXT).
            r.y -= 14;
            r.height += 14;
            EXPECT_FALSE(overlap(panel, r)) << "the offer over " << b->gameObject().path();
        }
    }
}
