#pragma once

#include "engine/ui/PointerEvent.h"

namespace eng {

// Interfaces a UI component multiply-inherits to receive pointer events:
//
//     class JoystickFree : public eng::ComponentOf<JoystickFree>,
//                          public eng::BeginDragHandler, public eng::DragHandler,
//                          public eng::EndDragHandler, public eng::DeselectHandler { ... };
//
// The event system (see EventSystem.h) finds the topmost raycast-target graphic under the
// pointer and hands each event to the nearest object, from that graphic's object up
// through its parents, that has an enabled component implementing the event's interface;
// every such component on that object receives it. All calls happen in the UI routing
// step at the start of the frame (after this frame's input, before any update), on the
// engine's thread; the event lives until the call returns. A handler may activate,
// deactivate or destroy objects, its own included: later events of the same frame to a
// destroyed or inactive object are dropped.

// The pointer went down over the object.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};

// The pointer that went down over the object came up (wherever it is now).
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};

// The pointer went down and came up over the same object (a tap or a click).
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};

// The pointer came over or left the object (the mouse as it moves; a finger while down).
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};

// A held pointer moved past the drag threshold: the drag target is the nearest object
// from the press point up with a DragHandler; it gets onBeginDrag once, then onDrag in
// every frame the pointer moves, then onEndDrag when the pointer comes up. Begin and
// end go to the drag target's BeginDragHandler/EndDragHandler components.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};

// The object was selected (EventSystem::setSelectedGameObject) and the same pointer
// selected something else or pressed somewhere that selects nothing. Each pointer has its
// own selection, so a second thumb never deselects what the first one holds.
// `e.pointerId` is the pointer whose selection changed.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void onSelect(const PointerEvent& e) = 0;
};
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void onDeselect(const PointerEvent& e) = 0;
};

}  // namespace eng
