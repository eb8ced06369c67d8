#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace eng {

class Canvas;

// The rectangle of a UI object, placed inside its parent's rectangle (or the canvas's
// screen rectangle for a direct child of the canvas, or the canvas object itself):
//   - `anchorMin`/`anchorMax` are fractions (0..1) of the parent rectangle; equal anchors
//     pin a point, different ones stretch between two points;
//   - `sizeDelta` is the size added to the distance between the anchors (the plain size
//     when the anchors are equal);
//   - `pivot` is the fraction of the own rectangle that sits at the anchored point;
//   - `anchoredPosition` offsets the pivot from the anchor point.
// Positions and sizes are canvas units (see Canvas::scaleFactor), y up. On a UI object
// the 3D pose of the Transform is ignored; only its parent and children count.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void reflect(Reflector& r) override;

    // Convenience for layouts: equal anchors at `anchor`, pivot there too, a fixed size.
    void place(Vec2 anchor, Vec2 position, Vec2 size);
    // Stretch over the whole parent with the given insets (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in screen pixels, origin bottom-left, as of now (computed on demand
    // from the parents, so it follows a screen resize at once).
    Rect screenRect() const;
    // The rectangle placed in a parent rectangle (screen pixels) at `scale` pixels per
    // canvas unit: what screenRect() computes at each level.
    Rect rectIn(Rect parent, float scale) const;
    // The rectangle in its own canvas units, relative to its pivot (x, y may be negative).
    Rect rect() const;
    // A screen point (pixels, origin bottom-left) in canvas units relative to the pivot.
    Vec2 screenToLocal(Vec2 screen) const;
    // Screen pixels per canvas unit of the canvas above, 1 when there is none.
    float scaleFactor() const;
    Canvas* canvas() const;             // the nearest canvas on this object or above, may be null
    RectTransform* parentRect() const;  // the nearest RectTransform above, may be null
};

}  // namespace eng
