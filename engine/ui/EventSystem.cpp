#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

bool live(const GameObject* o) { return o && o->activeInHierarchy() && !o->destroying(); }

template <class H>
bool hasHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (!c->destroyed() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest object from `start` up through its parents with an enabled H.
template <class H>
GameObject* handlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform().parent())
        if (live(o) && hasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls `fn` on every enabled H of `o`. The components are collected first and checked
// again before each call: a handler may disable, deactivate or destroy what follows.
template <class H, class F>
void send(GameObject* o, F fn) {
    if (!live(o)) return;
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c || c->destroyed() || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c));
    }
}

bool isSelfOrChild(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->transform().parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

const std::vector<CanvasGraphic>& EventSystem::drawOrder() const {
    if (routing_) return order_;
    if (engine_.hasScene())
        order_ = layout_.update(engine_.scene());
    else
        order_.clear();
    return order_;
}

std::vector<Graphic*> EventSystem::raycastAll(Vec2 screen) const {
    std::vector<Graphic*> hits;
    const std::vector<CanvasGraphic>& order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        // The order may be a few handlers old within one routing step: recheck.
        if (!g->raycastTarget || g->destroyed() || !g->isActiveAndEnabled()) continue;
        if (it->rect.contains(screen)) hits.push_back(g);
    }
    return hits;
}

Graphic* EventSystem::raycast(Vec2 screen) const {
    std::vector<Graphic*> hits = raycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::isPointerOverUi(int pointerId) const {
    const Input& in = engine_.input();
    if (pointerId == Input::kMouse) return raycast(in.mousePosition()) != nullptr;
    const Touch* t = in.touchById(pointerId);
    return t && raycast(t->position) != nullptr;
}

PointerEvent EventSystem::eventFor(int id, const PointerState& s, Vec2 delta) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = s.position;
    e.delta = delta;
    e.pressPosition = s.pressPosition;
    e.pointerPress = s.press.get();
    e.pointerDrag = s.drag.get();
    e.dragging = s.dragging;
    return e;
}

void EventSystem::updateHover(int id, PointerState& s, GameObject* under, Vec2 delta) {
    GameObject* old = s.hover.get();
    if (old == under) return;
    PointerEvent e = eventFor(id, s, delta);
    // Exit what is no longer under the pointer, innermost first; enter the new chain
    // outermost last, leaving the objects both chains share alone.
    for (GameObject* o = old; o; o = o->transform().parent()) {
        if (under && isSelfOrChild(under, *o)) break;
        send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    }
    for (GameObject* o = under; o; o = o->transform().parent()) {
        if (old && isSelfOrChild(old, *o)) break;
        send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
    }
    s.hover = under;
}

void EventSystem::pointerDown(int id, PointerState& s, Vec2 position) {
    s.held = true;
    s.dragging = false;
    s.position = s.pressPosition = position;
    Graphic* g = raycast(position);
    GameObject* hit = g ? &g->gameObject() : nullptr;
    updateHover(id, s, hit, {});

    GameObject* down = handlerObject<PointerDownHandler>(hit);
    GameObject* click = handlerObject<PointerClickHandler>(hit);
    GameObject* press = down ? down : click;
    // A press somewhere else ends this pointer's selection, as on the usual engines.
    if (GameObject* sel = selectedGameObject(id); sel && sel != press) setSelectedGameObject(nullptr, id);

    s.press = press;
    // A press taken by a widget inside a clickable one (a slider on a button) belongs to
    // that widget: dragging or tapping the slider never clicks the button under it.
    s.click = down && click && down != click && isSelfOrChild(down, *click) ? nullptr : click;
    s.drag = handlerObject<DragHandler>(hit);
    PointerEvent e = eventFor(id, s, {});
    send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void EventSystem::pointerMove(int id, PointerState& s, Vec2 position, Vec2 delta) {
    s.position = position;
    if (s.held && !s.dragging && s.drag.get()) {
        Vec2 moved = position - s.pressPosition;
        if (moved.length() >= dragThreshold) {
            s.dragging = true;
            PointerEvent e = eventFor(id, s, delta);
            send<BeginDragHandler>(s.drag.get(), [&](BeginDragHandler& h) { h.onBeginDrag(e); });
            // Dragging something other than what was pressed (a list under its button)
            // lifts the press now, so the button neither stays pressed nor clicks.
            if (GameObject* press = s.press.get(); press && press != s.drag.get()) {
                PointerEvent up = eventFor(id, s, delta);
                send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(up); });
                s.press.reset();
                s.click.reset();
            }
        }
    }
    if (s.dragging && (delta.x != 0 || delta.y != 0)) {
        PointerEvent e = eventFor(id, s, delta);
        send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.onDrag(e); });
    }
}

void EventSystem::pointerUp(int id, PointerState& s, Vec2 position, bool click) {
    s.position = position;
    PointerEvent e = eventFor(id, s, {});
    send<PointerUpHandler>(s.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (GameObject* target = click ? s.click.get() : nullptr) {
        Graphic* g = raycast(position);
        GameObject* under = handlerObject<PointerClickHandler>(g ? &g->gameObject() : nullptr);
        if (under == target) send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (s.dragging) send<EndDragHandler>(s.drag.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    s.held = false;
    s.dragging = false;
    s.press.reset();
    s.click.reset();
    s.drag.reset();
}

void EventSystem::process() {
    const Input& in = engine_.input();
    for (auto& [id, s] : pointers_) s.seen = false;
    // One layout for the whole step: widgets moved by a handler are hit where they were
    // when the step began, as on the usual engines.
    routing_ = false;
    drawOrder();
    routing_ = true;
    struct EndRouting {
        bool& flag;
        ~EndRouting() { flag = false; }
    } endRouting{routing_};
    if (blocked) {
        for (auto& [id, s] : pointers_) {
            if (s.held) pointerUp(id, s, s.position, false);
            updateHover(id, s, nullptr, {});
        }
        pointers_.clear();
        return;
    }

    // The mouse: always tracked, for hover. Its presses are ignored while fingers are
    // down, since a phone's system may mirror the first finger as mouse events and a
    // button would then be clicked twice.
    {
        PointerState& s = pointers_[Input::kMouse];
        s.seen = true;
        Vec2 pos = in.mousePosition();
        Vec2 delta = pos - s.position;
        if (in.mouseDown() && !s.held && in.touchCount() == 0) {
            pointerDown(Input::kMouse, s, pos);
        } else {
            if (!s.held) {
                Graphic* g = raycast(pos);
                updateHover(Input::kMouse, s, g ? &g->gameObject() : nullptr, delta);
            }
            if (s.held && !(pos == s.position)) {
                Graphic* g = raycast(pos);
                updateHover(Input::kMouse, s, g ? &g->gameObject() : nullptr, delta);
                pointerMove(Input::kMouse, s, pos, delta);
            }
            s.position = pos;
            if (s.held && (in.mouseUp() || !in.mouseHeld())) pointerUp(Input::kMouse, s, pos);
        }
    }

    for (const Touch& t : in.touches()) {
        PointerState& s = pointers_[t.fingerId];
        s.seen = true;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (t.phase == TouchPhase::Began) {
            if (s.held) pointerUp(t.fingerId, s, s.position, false);  // its end was never seen
            s.ignored = false;
            if (!ended) pointerDown(t.fingerId, s, t.position);
            continue;
        }
        // A finger that went down while routing was blocked (or before a scene change) is
        // not a press: it is left alone until it lifts.
        if (s.ignored || !s.held) {
            s.ignored = true;
            continue;
        }
        if (!(t.position == s.position)) {
            Graphic* g = raycast(t.position);
            updateHover(t.fingerId, s, g ? &g->gameObject() : nullptr, t.deltaPosition);
            pointerMove(t.fingerId, s, t.position, t.position - s.position);
        }
        if (ended) {
            pointerUp(t.fingerId, s, t.position);
            updateHover(t.fingerId, s, nullptr, {});
        }
    }

    // A finger that vanished without an end (input released everything) ends like a lift.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        auto& [id, s] = *it;
        if (!s.seen) {
            if (s.held) pointerUp(id, s, s.position, false);
            updateHover(id, s, nullptr, {});
            it = pointers_.erase(it);
        } else if (id != Input::kMouse && !s.held && !s.ignored) {
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::setSelectedGameObject(GameObject* object, int pointerId) {
    Handle<GameObject>& slot = selected_[pointerId];
    GameObject* old = slot.get();
    if (old == object) return;
    PointerEvent e;
    e.pointerId = pointerId;
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) e = eventFor(pointerId, it->second, {});
    // One object is held by one pointer at a time: another pointer's claim moves here.
    if (object)
        for (auto& [id, h] : selected_)
            if (id != pointerId && h.get() == object) h.reset();
    slot = object;
    if (object) lastSelectPointer_ = pointerId;
    send<DeselectHandler>(old, [&](DeselectHandler& h) { h.onDeselect(e); });
    send<SelectHandler>(object, [&](SelectHandler& h) { h.onSelect(e); });
}

GameObject* EventSystem::selectedGameObject(int pointerId) const {
    auto it = selected_.find(pointerId);
    return it == selected_.end() ? nullptr : it->second.get();
}

GameObject* EventSystem::selectedGameObject() const {
    if (GameObject* o = selectedGameObject(lastSelectPointer_)) return o;
    for (const auto& [id, h] : selected_)
        if (GameObject* o = h.get()) return o;
    return nullptr;
}

bool EventSystem::isPressing(const GameObject& object) const {
    for (const auto& [id, s] : pointers_)
        if (s.held && s.press.get() == &object) return true;
    return false;
}

bool EventSystem::isHovering(const GameObject& object) const {
    for (const auto& [id, s] : pointers_)
        if (isSelfOrChild(s.hover.get(), object)) return true;
    return false;
}

void EventSystem::reset() {
    pointers_.clear();
    selected_.clear();
    lastSelectPointer_ = -1;
}

}  // namespace eng
