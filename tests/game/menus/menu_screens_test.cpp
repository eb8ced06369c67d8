// The canvas menus on the screens a player has: every button of every menu screen lies
// inside the window, above the advert banner when one shows, and no two buttons overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

std::vector<eng::Rect> shownButtons(MenuWorld& w) {
    std::vector<eng::Rect> out;
    for (eng::Button* b : w.scene().findComponents<eng::Button>())
        if (auto* rt = b->gameObject().getComponent<eng::RectTransform>()) out.push_back(rt->screenRect());
    return out;
}

// The boxes of the texts that are no button's label (titles, hints, paragraphs).
std::vector<std::pair<std::string, eng::Rect>> shownTexts(MenuWorld& w) {
    std::vector<std::pair<std::string, eng::Rect>> out;
    for (eng::Text* t : w.scene().findComponents<eng::Text>())
        if (!t->gameObject().getComponentInParent<eng::Button>())
            if (auto* rt = t->gameObject().getComponent<eng::RectTransform>())
                out.emplace_back(t->text, rt->screenRect());
    return out;
}

bool apart(const eng::Rect& a, const eng::Rect& b) {
    return a.xMax() <= b.x + 1e-3f || b.xMax() <= a.x + 1e-3f || a.y + a.height <= b.y + 1e-3f ||
           b.y + b.height <= a.y + 1e-3f;
}

TEST(MenuScreens, EveryButtonLiesOnScreenAboveTheBannerAndApartFromTheOthers) {
    const char* scenes[] = {
        "StartMenu", "options",    "instructions", "_StartMenu select ragdoll", "_StartMenu1", "__test scene",
        "_manmenu",  "_horsemenu", "roster 1",     "Scene10soldierkitchen"};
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
                const bool menuScreen = std::string_view(name) != "Scene10soldierkitchen";
                ASSERT_FALSE(buttons.empty());
                for (size_t i = 0; i < buttons.size(); ++i) {
                    const eng::Rect& r = buttons[i];  // origin bottom-left
                    EXPECT_GE(r.x, -1e-3f);
                    EXPECT_LE(r.xMax(), static_cast<float>(size.width) + 1e-3f);
                    EXPECT_GE(r.y, static_cast<float>(banner) - 1e-3f);
                    EXPECT_LE(r.y + r.height, static_cast<float>(size.height) + 1e-3f);
                    for (size_t j = i + 1; j < buttons.size(); ++j)
                        EXPECT_TRUE(apart(r, buttons[j])) << "buttons " << i << " and " << j;
                    // The menu screens' own titles and paragraphs (a sandbox's score is laid out
                    // by its own scene).
                    if (!menuScreen) continue;
                    for (const auto& [words, box] : shownTexts(w))
                        EXPECT_TRUE(apart(r, box)) << "button " << i << " over \"" << words << "\"";
                }
                // Their lines wrap inside the window instead of running off its sides.
                if (menuScreen)
                    for (const auto& [words, box] : shownTexts(w)) {
                        EXPECT_GE(box.x, -1e-3f) << "\"" << words << "\"";
                        EXPECT_LE(box.xMax(), static_cast<float>(size.width) + 1e-3f) << "\"" << words << "\"";
                    }
            }
        }
}

}  // namespace
