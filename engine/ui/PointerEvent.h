#pragma once

#include "engine/math/Vec2.h"

namespace eng {

class GameObject;

// One pointer's event as delivered to a widget. Positions are screen pixels, origin
// bottom-left. `pointerId` is Input::kMouse (-1) for the mouse, else the finger id, so a
// widget dragged by one thumb can tell that thumb's events from the other's.
struct PointerEvent {
    int pointerId = -1;
    Vec2 position;                       // where the pointer is now
    Vec2 delta;                          // movement since the previous frame
    Vec2 pressPosition;                  // where it went down
    GameObject* pointerPress = nullptr;  // the object that took the press (may be null)
    GameObject* pointerDrag = nullptr;   // the object being dragged (may be null)
    bool dragging = false;
};

}  // namespace eng
