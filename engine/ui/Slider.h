#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A horizontal (or vertical) value picker between `minValue` and `maxValue`.
//
// Every change of the value goes through one rule: it is clamped to the range, rounded to
// the nearest whole number when `wholeNumbers` is on, and `onValueChanged` is called with
// the new value only if that differs from value() before the call. This holds for a drag, for
// setValue from code and for a write of the "value" field through the console;
// setValueWithoutNotify applies the same clamping and rounding but calls nobody (to
// restore a stored value at scene start without side effects). Changing the range or
// `wholeNumbers` notifies nobody; value() reads the value under the new rule at once.
//
// Pressing the slider jumps the value to the pointer, dragging follows it. The pointer is
// mapped over the rectangle of the handle's parent (the usual "Handle Slide Area"), else
// of the fill's parent, else of the slider itself. `fillRect` is stretched from the start
// to the value and `handleRect` sits at the value.
class Slider : public ComponentOf<Slider, Selectable>,
               public PointerDownHandler,
               public DragHandler,
               public BeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    void reflect(Reflector& r) override;

    // The value under the current range and rounding (a range changed after the last set
    // is already applied here, so what is read is what the slider shows).
    float value() const { return constrain(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value as a fraction of the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

    void lateUpdate() override;  // places fill and handle, then the tint

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void followPointer(const PointerEvent& e);

    float value_ = 0;
};

}  // namespace eng
