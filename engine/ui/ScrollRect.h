#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// A scrolling area: dragging anywhere in it moves `content` inside the `viewport`
// (empty: the ScrollRect's own rectangle), held within its movement range.
//
// `normalizedPosition` is the view's place over the content, per axis 0..1: 0 when the
// content sits at its rightmost (topmost) place, 1 at its leftmost (lowest). So for a big
// content scrolled under a small view, 0 shows the content's left (bottom) edge; for a small
// knob inside a bigger pad, dragging the knob right or up lowers the value toward 0, and a
// centred knob reads 0.5. An axis without room to move reads 0.5.
//
// `onValueChanged` is called with the new position each time a drag or setNormalizedPosition
// moves the content. Components on the same object also receive the drag events (a touch
// stick puts its own BeginDrag/EndDrag handlers next to the ScrollRect).
class ScrollRect : public ComponentOf<ScrollRect>, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Event<Vec2> onValueChanged;

    void reflect(Reflector& r) override;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    bool dragging() const { return dragging_; }

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

private:
    // The range of the content's left/bottom edge in screen pixels per axis: [lo, hi].
    bool range(int axis, float& lo, float& hi, float& current) const;
    void moveContent(Vec2 screenDelta);

    bool dragging_ = false;
    int dragPointer_ = -1;
};

}  // namespace eng
