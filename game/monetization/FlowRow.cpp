/*
 * Breaks the items into lines that fit the canvas, then places each line centred on x = 0. It runs
 * every frame but reads only sizes and writes only positions, so repeating it changes nothing
 * until a size does.
 */
#include "game/monetization/FlowRow.h"

#include <algorithm>

namespace game {

void FlowRow::reflect(eng::Reflector& r) {
    r.field("canvas", canvas);
    r.field("centreY", centreY);
    r.field("gap", gap);
    r.field("margin", margin);
}

void FlowRow::layout() {
    eng::Canvas* c = canvas.get();
    // The scale is a divisor below, so without a positive one the items stay where they are.
    if (!c || c->scaleFactor() <= 0) return;
    const float width = c->screenRect().width / c->scaleFactor() - 2 * margin;

    // Lines of items, each as wide as fits (at least one item per line).
    struct Line {
        size_t first = 0, count = 0;
        float width = 0, height = 0;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::RectTransform* rt = items[i].get();
        if (!rt) continue;
        const eng::Vec2 size = rt->sizeDelta;
        // With 968 units free, a gap of 20 and items 300 wide, a line grows 300, 620, 940; a
        // fourth would need 1260 and opens the next line.
        if (lines.empty() || (lines.back().count > 0 && lines.back().width + gap + size.x > width)) {
            lines.push_back({i, 0, 0, 0});
        }
        Line& line = lines.back();
        line.width += (line.count > 0 ? gap : 0) + size.x;
        line.height = std::max(line.height, size.y);
        // Counts by index, so empty handles inside a line are included and the placing loop skips
        // them again.
        line.count = i - line.first + 1;
    }
    float total = 0;
    for (const Line& line : lines) total += line.height;
    total += gap * static_cast<float>(lines.empty() ? 0 : lines.size() - 1);

    // Down: `centreY` is the centre of the first line.
    float top =
        grow == Grow::Centre ? centreY + total * 0.5f : centreY + (lines.empty() ? 0 : lines.front().height * 0.5f);
    for (const Line& line : lines) {
        float x = -line.width * 0.5f;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            eng::RectTransform* rt = items[i].get();
            if (!rt) continue;
            // The items are pivoted on their centres.
            rt->anchoredPosition = {x + rt->sizeDelta.x * 0.5f, top - line.height * 0.5f};
            x += rt->sizeDelta.x + gap;
        }
        top -= line.height + gap;
    }
}

}  // namespace game
