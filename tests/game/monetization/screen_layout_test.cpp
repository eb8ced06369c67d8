// The screens between levels keep every offer and button on screen and apart, in the
// landscape they are authored for and on a phone held either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

// The comparisons include the border, so a widget flush with the screen edge still counts as
// inside.
bool inside(const eng::Rect& r, const eng::Rect& screen) {
    return r.x >= screen.x && r.y >= screen.y && r.xMax() <= screen.xMax() && r.yMax() <= screen.yMax();
}
// Strict comparisons let neighbours touch: spans 0 to 100 and 100 to 200 share an edge but do not
// overlap, since 100 < 100 is false.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

TEST(ScreenLayout, OffersAndButtonsStayOnScreenAndApart) {
    struct Case {
        const char* scene;
        // Each path must name an object with a RectTransform, whose rectangle is read below.
        std::vector<std::string> widgets;
    };
    const std::vector<Case> cases = {
        {"reward stone 2",
         {"RewardCanvas/Missile", "RewardCanvas/Grenade", "RewardCanvas/Stone", "RewardCanvas/Explosion",
          "RewardCanvas/Ragdoll", "RewardCanvas/NoThanks", "RewardCanvas/RateUs"}},
        {"share",
         {"ShareCanvas/ShareCard", "ShareCanvas/CrossPromotion", "ShareCanvas/Continue", "ShareCanvas/Facebook",
          "ShareCanvas/Twitter", "ShareCanvas/Instagram", "ShareCanvas/Developer", "ShareCanvas/Privacy"}},
    };
    struct Size {
        int w, h;
    };
    for (const Case& c : cases) {
        for (Size size : {Size{1280, 720}, Size{390, 844}, Size{844, 390}, Size{1920, 1080}}) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
            // A new world for each scene and size, so no layout or banner carries over from the
            // size before.
            SceneWorld w(c.scene);
            // The size has to be set before the two seconds run, so that the layout measured
            // afterwards was made for it.
            w.engine.screen().width = size.w;
            w.engine.screen().height = size.h;
            w.seconds(2);  // the banner is up and the declines are in view
            const eng::Rect screen{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
            std::vector<eng::Rect> rects;
            for (const std::string& path : c.widgets) {
                rects.push_back(w.object(path).getComponent<eng::RectTransform>()->screenRect());
                // EXPECT rather than ASSERT, so one run reports each widget that is off screen and
                // still goes on to the overlaps.
                EXPECT_TRUE(inside(rects.back(), screen)) << path;
            }
            // Starting j after i takes each pair once and never compares a widget with itself: 21
            // pairs for the seven reward widgets, 28 for the eight on the share screen.
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(overlap(rects[i], rects[j])) << c.widgets[i] << " and " << c.widgets[j];
        }
    }
}
