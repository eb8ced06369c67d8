// The canvas menus on the screens a player has: every button of every menu screen lies
// inside the window, above the advert banner when one shows, and no two buttons overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

std::vector<eng::Rect> shownButtons(MenuWorld& w) {
    std::vector<eng::Rect> out;
    for (eng::Button* b : w.scene().findComponents<eng::Button>())
        if (auto* rt = b->gameObject().getComponent<eng::RectTransform>()) out.push_back(rt->screenRect());
    return out;
}

TEST(MenuScreens, EveryButtonLiesOnScreenAboveTheBannerAndApartFromTheOthers) {
    const char* scenes[] = {"StartMenu",    "options",  "instructions", "_StartMenu select ragdoll", "_StartMenu1",
                            "__test scene", "_manmenu", "_horsemenu",   "Scene10soldierkitchen"};
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{390, 844}, Size{1920, 1080}, Size{844, 390}})
        for (const char* name : scenes) {
            MenuWorld w(name, {}, size.width, size.height);
            for (const int banner : {0, 56 * size.height / 720}) {
                w.engine.screen().bottomInset = banner;
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + (banner ? " under a banner" : ""));
                const std::vector<eng::Rect> buttons = shownButtons(w);
                ASSERT_FALSE(buttons.empty());
                for (size_t i = 0; i < buttons.size(); ++i) {
                    const eng::Rect& r = buttons[i];  // origin bottom-left
                    EXPECT_GE(r.x, -1e-3f);
                    EXPECT_LE(r.xMax(), static_cast<float>(size.width) + 1e-3f);
                    EXPECT_GE(r.y, static_cast<float>(banner) - 1e-3f);
                    EXPECT_LE(r.y + r.height, static_cast<float>(size.height) + 1e-3f);
                    for (size_t j = i + 1; j < buttons.size(); ++j) {
                        const eng::Rect& o = buttons[j];
                        const bool apart = r.xMax() <= o.x + 1e-3f || o.xMax() <= r.x + 1e-3f ||
                                           r.y + r.height <= o.y + 1e-3f || o.y + o.height <= r.y + 1e-3f;
                        EXPECT_TRUE(apart) << "buttons " << i << " and " << j;
                    }
                }
            }
        }
}

}  // namespace
