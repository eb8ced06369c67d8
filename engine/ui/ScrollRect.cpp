/*
 * Slides a content rectangle inside a view, either by dragging or by setting a normalized
 * position. Both paths ask range() where the content's low edge may go in screen pixels, then
 * divide the shift by the canvas scale before adding it to anchoredPosition. Rectangles are
 * computed on demand, so reading the normalized position again right after the move tells whether
 * listeners must be called.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

void ScrollRect::reflect(Reflector& r) {
    r.field("content", content);
    r.field("viewport", viewport);
    r.field("horizontal", horizontal);
    r.field("vertical", vertical);
    onValueChanged.reflect("onValueChanged", r);
}

// Returns false when a rectangle is missing or the axis has no room; without a rectangle the
// outputs stay unset, so callers use them only after true.
bool ScrollRect::range(int axis, float& lo, float& hi, float& current) const {
    RectTransform* c = content.get();
    RectTransform* v = viewport.get();
    if (!v) v = getComponent<RectTransform>();
    if (!c || !v) return false;
    Rect view = v->screenRect(), body = c->screenRect();
    float viewMin = axis == 0 ? view.x : view.y;
    float viewSize = axis == 0 ? view.width : view.height;
    float bodySize = axis == 0 ? body.width : body.height;
    current = axis == 0 ? body.x : body.y;
    // The content's low edge may go from flush with one side of the view to flush with
    // the other, whichever of the two is bigger.
    float a = viewMin, b = viewMin + viewSize - bodySize;
    // The order of the two ends depends on which is bigger. For a view from 0 to 200, a content of
    // 500 gives [-300, 0] and a knob of 40 gives [0, 160].
    lo = std::min(a, b);
    hi = std::max(a, b);
    return hi - lo > 1e-3f;
}

Vec2 ScrollRect::normalizedPosition() const {
    float out[2] = {0.5f, 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        float lo, hi, cur;
        if (range(axis, lo, hi, cur)) out[axis] = std::clamp((hi - cur) / (hi - lo), 0.f, 1.f);
    }
    return {out[0], out[1]};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    float k = c->scaleFactor();
    Vec2 before = normalizedPosition();
    const float target[2] = {std::clamp(position.x, 0.f, 1.f), std::clamp(position.y, 0.f, 1.f)};
    for (int axis = 0; axis < 2; ++axis) {
        float lo, hi, cur;
        if (!range(axis, lo, hi, cur)) continue;
        // Position 0 is the high end, hence the subtraction from hi. With the range [-300, 0],
        // target 0.25 puts the edge at -75; from -150 that is a shift of 75 pixels. The
        // `horizontal` and `vertical` flags are not consulted here.
        float shift = (hi - target[axis] * (hi - lo) - cur) / k;
        (axis == 0 ? c->anchoredPosition.x : c->anchoredPosition.y) += shift;
    }
    Vec2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.invoke(after);
}

void ScrollRect::moveContent(Vec2 screenDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    float k = c->scaleFactor();
    Vec2 before = normalizedPosition();
    const float delta[2] = {horizontal ? screenDelta.x : 0, vertical ? screenDelta.y : 0};
    for (int axis = 0; axis < 2; ++axis) {
        float lo, hi, cur;
        // An axis that is switched off has a zero delta and keeps its place.
        if (delta[axis] == 0 || !range(axis, lo, hi, cur)) continue;
        // Clamping the edge rather than the delta lets a long drag stop exactly at the end of the
        // range.
        float next = std::clamp(cur + delta[axis], lo, hi);
        (axis == 0 ? c->anchoredPosition.x : c->anchoredPosition.y) += (next - cur) / k;
    }
    Vec2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.invoke(after);
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (dragging_) return;  // a second finger on the same area does not take it over
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    // Only the pointer that began the drag moves the content.
    if (!dragging_ || e.pointerId != dragPointer_) return;
    moveContent(e.delta);
}

void ScrollRect::onEndDrag(const PointerEvent& e) {
    if (e.pointerId == dragPointer_) dragging_ = false;
}

}  // namespace eng
