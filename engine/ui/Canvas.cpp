#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

void Canvas::reflect(Reflector& r) {
    r.field("sortOrder", sortOrder);
    r.field("referenceResolution", referenceResolution);
    r.field("matchWidthOrHeight", matchWidthOrHeight);
    r.field("scaleWithScreen", scaleWithScreen);
}

float Canvas::scaleFactor() const {
    if (!scaleWithScreen || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // The canvas lays out in the screen above the bottom inset, so it scales with that
    // room too: a layout made for the full screen still fits while a banner shows.
    const Rect room = screenRect();
    float w = std::max(room.width, 1.f);
    float h = std::max(room.height, 1.f);
    // Blending the ratios in log space keeps the scale symmetric: a screen twice as wide
    // and half as high as the reference stays at scale 1 with match 0.5.
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    // Never more than the height ratio: the reference height always fits the room, so a
    // layout made for it stays on a screen wider than the reference's shape (a phone on
    // its side) and above a banner.
    return std::min(std::exp2(logW + (logH - logW) * match), h / referenceResolution.y);
}

Rect Canvas::screenRect() const {
    const Screen& s = engine().screen();
    float inset = static_cast<float>(std::clamp(s.bottomInset, 0, s.height));
    return {0, inset, static_cast<float>(s.width), static_cast<float>(s.height) - inset};
}

}  // namespace eng
