// The weapon column's side buttons (the throw toggle, the next ragdoll and the two ragdoll
// videos) with the captions under them: none lies on another or on a weapon button, on
// wide screens and on a phone held upright or on its side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

struct Box {
    std::string name;
    eng::Rect rect;
};

// Each button of the weapons' canvas, grown to take in the caption plate under it.
std::vector<Box> columnBoxes(eng::Scene& scene) {
    std::vector<Box> out;
    eng::GameObject* canvas = scene.find("Weapons UI");
    if (!canvas) return out;
    for (eng::Button* b : canvas->getComponentsInChildren<eng::Button>()) {
        eng::Rect r = b->getComponent<eng::RectTransform>()->screenRect();
        if (eng::GameObject* plate = b->transform().find("CaptionPlate")) {
            const eng::Rect p = plate->getComponent<eng::RectTransform>()->screenRect();
            const float x0 = std::min(r.x, p.x), y0 = std::min(r.y, p.y);
            const float x1 = std::max(r.xMax(), p.xMax()), y1 = std::max(r.yMax(), p.yMax());
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        out.push_back({b->gameObject().name(), r});
    }
    return out;
}

}  // namespace

TEST(WeaponColumnLayout, NoSideButtonOrItsCaptionLiesOnAnother) {
    for (const char* name : {"Scene19mansuitedkitchen", "level house"})
        for (const auto& [width, height] :
             {std::pair{1280, 720}, std::pair{390, 844}, std::pair{844, 390}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(width) + "x" + std::to_string(height));
            MenuWorld w(name, {}, width, height);
            const std::vector<Box> boxes = columnBoxes(w.scene());
            ASSERT_GE(boxes.size(), 8u);
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const eng::Rect& a = boxes[i].rect;
                    const eng::Rect& b = boxes[j].rect;
                    EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                        << boxes[i].name << " on " << boxes[j].name;
                }
        }
}
