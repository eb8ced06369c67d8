/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle. Pointer
 * events become a fraction of the slide area and go through setNormalizedValue() to set(), where
 * values are constrained and listeners called. lateUpdate() then places the fill and handle from
 * the current value, so setters need not touch them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

void Slider::reflect(Reflector& r) {
    reflectSelectable(r);
    r.field("fillRect", fillRect);
    r.field("handleRect", handleRect);
    r.field("direction", direction);
    r.field("minValue", minValue);
    r.field("maxValue", maxValue);
    r.field("wholeNumbers", wholeNumbers);
    // Written through the same rule as setValue, so a console write notifies listeners.
    float v = value();
    r.field("value", v);
    // The range and rounding fields come before the value, so both this comparison and setValue()
    // already use the limits just written.
    if (v != value()) setValue(v);
    onValueChanged.reflect("onValueChanged", r);
}

float Slider::constrain(float v) const {
    // std::clamp needs ordered bounds, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    if (std::isnan(v)) return;  // a NaN would never compare equal and notify forever
    v = constrain(v);
    // value() applies today's limits, while value_ may still hold an older number. If value_ is 8
    // and the maximum drops to 5, setting 5 notifies nobody but must still store 5, or raising the
    // maximum would bring 8 back.
    if (v == value()) {
        value_ = v;
        return;
    }
    value_ = v;
    if (notify) onValueChanged.invoke(v);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    // This also works for a reversed range: minimum 10, maximum 0 and value 7 give 0.3.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

void Slider::followPointer(const PointerEvent& e) {
    if (!isInteractable()) return;
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = getComponent<RectTransform>();
    if (!area) return;
    Rect r = area->screenRect();
    bool horizontalAxis = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float extent = horizontalAxis ? r.width : r.height;
    // An area without extent has no place to map the pointer to, so the value stays.
    if (extent <= 0) return;
    float t = horizontalAxis ? (e.position.x - r.x) / extent : (e.position.y - r.y) / extent;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) { followPointer(e); }
void Slider::onBeginDrag(const PointerEvent& e) { followPointer(e); }
void Slider::onDrag(const PointerEvent& e) { followPointer(e); }

void Slider::lateUpdate() {
    float t = normalizedValue();
    bool horizontalAxis = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* f = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // `a` refers to the one edge that moves with the value; the other stays at the start side.
        // Reversed, a fraction of 0.25 fills from 0.75 to 1.
        float& a = horizontalAxis ? (reversed ? lo.x : hi.x) : (reversed ? lo.y : hi.y);
        a = reversed ? 1 - t : t;
        f->anchorMin = lo;
        f->anchorMax = hi;
    }
    if (RectTransform* h = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        if (horizontalAxis) {
            h->anchorMin = {at, 0};
            h->anchorMax = {at, 1};
        } else {
            h->anchorMin = {0, at};
            h->anchorMax = {1, at};
        }
    }
    Selectable::lateUpdate();
}

}  // namespace eng
