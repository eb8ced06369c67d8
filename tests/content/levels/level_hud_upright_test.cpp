// A level's HUD on a phone held upright: the title and goal read on a plate over the view.
// On every screen the offer that opens the bedroom leaves them, the clock and every button
// uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool inside(const eng::Rect& a, const eng::Rect& outer) {
    return a.x >= outer.x && a.xMax() <= outer.xMax() && a.y >= outer.y && a.yMax() <= outer.yMax();
}

eng::Rect rectOf(SceneWorld& w, const std::string& path) {
    return w.object(path).getComponent<eng::RectTransform>()->screenRect();
}

// The buttons shown now outside the offer, each with the caption that hangs under it.
struct Shown {
    std::string name;
    eng::Rect rect;
};
std::vector<Shown> shownButtons(SceneWorld& w) {
    const eng::GameObject* offer = w.scene().find("RewardOffer");
    std::vector<Shown> out;
    for (eng::Button* b : w.scene().findComponents<eng::Button>()) {
        if (offer && b->transform().isChildOf(*offer)) continue;
        const auto* plate = b->getComponent<eng::Image>();
        if (plate && !plate->enabled()) continue;
        eng::Rect r = b->getComponent<eng::RectTransform>()->screenRect();
        if (eng::GameObject* hanging = b->transform().find("CaptionPlate")) {
            const eng::Rect p = hanging->getComponent<eng::RectTransform>()->screenRect();
            const float x0 = std::min(r.x, p.x), y0 = std::min(r.y, p.y);
            r = {x0, y0, std::max(r.xMax(), p.xMax()) - x0, std::max(r.yMax(), p.yMax()) - y0};
        }
        out.push_back({b->gameObject().path(), r});
    }
    return out;
}

}  // namespace

TEST(LevelHudUpright, TheBedroomOfferLeavesTheLevelsCaptionsAndButtonsUncoveredOnEveryScreen) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{390, 844}, Size{1280, 720}, Size{1920, 1080}, Size{800, 600}})
        for (const int banner : {0, 65}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (banner ? " under a banner" : " no banner"));
            SceneWorld w("level bedroom");
            w.engine.screen().width = size.width;
            w.engine.screen().height = size.height;
            w.engine.screen().bottomInset = banner;
            w.frames(2);
            ASSERT_TRUE(w.object("RewardOffer").activeInHierarchy()) << "the offer is up";
            const eng::Rect panel = rectOf(w, "RewardOffer/Dim");
            EXPECT_GE(panel.x, 0);
            EXPECT_LE(panel.xMax(), static_cast<float>(size.width));
            EXPECT_GE(panel.y, static_cast<float>(banner));
            for (const char* part : {"OfferTitle", "SlowMotionReward", "NoTimeReward", "NoThanks"})
                EXPECT_TRUE(inside(rectOf(w, std::string("RewardOffer/") + part), panel))
                    << part << " outside its panel";
            for (const char* caption : {"LevelTitle", "LevelGoal", "hurtmagsoma", "TimeLeft", "HighScore"})
                EXPECT_FALSE(overlap(panel, rectOf(w, std::string("Level HUD/") + caption)))
                    << "the offer over " << caption;
            for (const Shown& b : shownButtons(w)) EXPECT_FALSE(overlap(panel, b.rect)) << "the offer over " << b.name;
        }
}

// Held upright the level's title and goal lie over the middle of the view (the farm's red
// barn): they sit on a plate there, clear of the buttons; on a screen held on its side they
// lie over the sky or a wall and have none, and turning the phone brings it back.
TEST(LevelHudUpright, TheTitleAndGoalSitOnAPlateOnlyUpright) {
    for (const char* name : {"level farm", "level desert", "level bedroom", "level giant", "level space"}) {
        SCOPED_TRACE(name);
        SceneWorld w(name);
        eng::GameObject& plate = w.object("Level HUD/TitlePlate");
        w.frames(1);
        EXPECT_FALSE(plate.activeInHierarchy()) << "on a wide screen";
        for (int turn = 0; turn < 2; ++turn) {
            w.engine.screen().width = 390;
            w.engine.screen().height = 844;
            w.frames(1);
            ASSERT_TRUE(plate.activeInHierarchy()) << "upright, turn " << turn;
            const eng::Rect r = rectOf(w, "Level HUD/TitlePlate");
            EXPECT_TRUE(r.x >= 0 && r.xMax() <= 390);
            for (const char* caption : {"LevelTitle", "LevelGoal"})
                EXPECT_TRUE(inside(rectOf(w, std::string("Level HUD/") + caption), r)) << caption << " off its plate";
            for (const Shown& b : shownButtons(w)) EXPECT_FALSE(overlap(r, b.rect)) << "the plate under " << b.name;
            w.engine.screen().width = 1280;
            w.engine.screen().height = 720;
            w.frames(1);
            EXPECT_FALSE(plate.activeInHierarchy()) << "on its side again, turn " << turn;
        }
    }
}

// Every caption a level or a wave can show (the win and loss lines, the clock, the wave's
// screens), held upright: its box lies inside the window, so its words wrap there instead
// of running off both sides.
TEST(LevelHudUpright, EveryCaptionALevelCanShowWrapsInsideTheWindow) {
    struct Case {
        const char* scene;
        bool waves;
    };
    for (const Case c :
         {Case{"level farm", false}, Case{"level desert", false}, Case{"level house", false},
          Case{"level kitchen", false}, Case{"level bedroom", false}, Case{"level range", false},
          Case{"level park", false}, Case{"level sofa", false}, Case{"level crates", false}, Case{"level giant", false},
          Case{"level barn", false}, Case{"level space", false}, Case{"wave farm", true}}) {
        SCOPED_TRACE(c.scene);
        SceneWorld w(c.scene, c.waves);
        w.engine.screen().width = 390;
        w.engine.screen().height = 844;
        w.frames(1);
        for (eng::Text* t : w.scene().findComponents<eng::Text>(true)) {
            if (t->gameObject().getComponentInParent<eng::Button>()) continue;  // a button's own label
            const eng::Rect r = t->getComponent<eng::RectTransform>()->screenRect();
            EXPECT_TRUE(r.x >= -0.5f && r.xMax() <= 390.5f)
                << t->gameObject().path() << " \"" << t->text << "\" spans " << r.x << " to " << r.xMax();
        }
    }
}
