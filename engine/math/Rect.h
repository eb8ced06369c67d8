#pragma once

#include "engine/math/Vec2.h"

namespace eng {

// An axis-aligned rectangle: x, y of one corner, then width and height. The immediate
// GUI measures from the top-left corner of the screen; the canvas from the bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
