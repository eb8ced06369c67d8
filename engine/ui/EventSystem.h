#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class Engine;
class Graphic;

// Routes the pointers of this frame's input to the canvas widgets (see PointerHandlers.h
// for what each handler receives and when). Owned by the UiSystem and reachable as
// `engine().system<EventSystem>()`. Every pointer (the mouse and each finger) is tracked
// on its own: its press target, drag target, hovered object and selection, so two thumbs
// on two sticks drag at once.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // Screen pixels a held pointer must travel before a drag begins, so a tap with a
    // trembling finger stays a tap.
    float dragThreshold = 10;
    // While set (a full-screen advert is up), pointers reach no widget; presses and drags
    // in progress end as if the pointers were lifted.
    bool blocked = false;

    // Routes this frame's pointer changes; the UiSystem calls it in beginFrame.
    void process();

    // The topmost raycast-target graphic under a screen point (pixels, origin
    // bottom-left), over every active canvas; null when none. Inside a routing step the
    // layout is the one the step began with.
    Graphic* raycast(Vec2 screen) const;
    // Every raycast-target graphic under the point, topmost first.
    std::vector<Graphic*> raycastAll(Vec2 screen) const;
    // Whether a pointer (Input::kMouse or a finger) is over a canvas widget now: lets 3D
    // tap handlers ignore taps that belong to the UI.
    bool isPointerOverUi(int pointerId) const;

    // Selection of one pointer. Selecting a new object sends onDeselect to the previous
    // selection of that pointer, then onSelect to the new one; if another pointer had
    // selected the same object, that selection moves here silently. Null clears it.
    void setSelectedGameObject(GameObject* object, int pointerId = -1);
    // The selection of one pointer, or (without argument) the most recent of any.
    GameObject* selectedGameObject(int pointerId) const;
    GameObject* selectedGameObject() const;

    // Whether some pointer holds a press on `object` (the object that took the press),
    // or hovers over it or one of its children; buttons tint by these.
    bool isPressing(const GameObject& object) const;
    bool isHovering(const GameObject& object) const;

    // Drops every pointer's state without sending events (at scene change).
    void reset();

private:
    struct PointerState {
        Handle<GameObject> press;  // took onPointerDown / onPointerUp
        Handle<GameObject> click;  // will take onPointerClick on release over it
        Handle<GameObject> drag;   // drag target candidate, then the object being dragged
        Handle<GameObject> hover;  // the object under the pointer with an enter handler
        Vec2 pressPosition;
        Vec2 position;
        bool held = false;
        bool dragging = false;
        bool seen = false;     // still present in this frame's input
        bool ignored = false;  // a finger already down when routing began (after an advert)
    };
    PointerEvent eventFor(int id, const PointerState& s, Vec2 delta) const;
    void pointerDown(int id, PointerState& s, Vec2 position);
    void pointerMove(int id, PointerState& s, Vec2 position, Vec2 delta);
    // `click` false: the press is cancelled (blocked, vanished) and clicks nothing.
    void pointerUp(int id, PointerState& s, Vec2 position, bool click = true);
    void updateHover(int id, PointerState& s, GameObject* under, Vec2 delta);

    const std::vector<CanvasGraphic>& drawOrder() const;

    Engine& engine_;
    // During process(): the draw order taken once for every hit test of the step.
    mutable std::vector<CanvasGraphic> order_;
    mutable CanvasDrawOrder layout_;
    bool routing_ = false;
    std::unordered_map<int, PointerState> pointers_;
    std::unordered_map<int, Handle<GameObject>> selected_;
    int lastSelectPointer_ = -1;
};

}  // namespace eng
