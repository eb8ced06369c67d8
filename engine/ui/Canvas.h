#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace eng {

// The root of a UI tree drawn over the 3D view. Widgets are the RectTransforms (and their
// Images, Texts, Buttons, ...) on this object and its descendants; they activate and
// deactivate like any scene object.
//
// The canvas covers the screen above its bottom inset (the advert banner's strip, the
// whole screen when none shows) and scales with that room: layouts are authored for
// `referenceResolution` (1280x720), and one canvas unit is `scaleFactor()` screen pixels,
// blended between the width and the height ratio by `matchWidthOrHeight` (0 = width,
// 1 = height, 0.5 = their geometric mean, so a phone in either aspect keeps the layout),
// and never more than the height ratio, so the reference height always fits the room.
class Canvas final : public ComponentOf<Canvas> {
public:
    int sortOrder = 0;  // canvases with a higher order draw later, on top, and are hit first
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    bool scaleWithScreen = true;  // false: one canvas unit is one pixel

    void reflect(Reflector& r) override;

    // Screen pixels per canvas unit for the current screen size and inset.
    float scaleFactor() const;
    // The screen in pixels, origin bottom-left, above the screen's bottom inset (the
    // advert banner's strip).
    Rect screenRect() const;
};

}  // namespace eng
