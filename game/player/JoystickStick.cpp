/*
 * Turns pointer positions into a stick deflection and lets it fall back to zero after release. The
 * drag handlers go through axisFromPointer to SetAxis, and so does the spring-back in fixedUpdate,
 * directly, so the knob and the two outputs follow the deflection on both paths. While _isDragging
 * is set, fixedUpdate leaves the deflection alone.
 */
#include "game/player/JoystickStick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Preferences.h"
#include "engine/ui/EventSystem.h"

namespace game {

eng::RectTransform* JoystickStick::rectTransform() {
    if (!_rectTransform) _rectTransform = getComponent<eng::RectTransform>();
    return _rectTransform.get();
}

void JoystickStick::reflect(eng::Reflector& r) {
    r.field("_joystickGraphic", _joystickGraphic);
    r.field("_axis", _axis);
    r.field(sensitivityField_, sensitivity);
    r.field("_isDragging", _isDragging);
    r.field("joystickVertical", joystickVertical);
    r.field("joystickHorizontal", joystickHorizontal);
    r.field("_rectTransform", _rectTransform);
    r.operation("UpdateJoystickGraphic", this, &JoystickStick::UpdateJoystickGraphic);
}

void JoystickStick::start() {
    if (auto* prefs = engine().system<eng::Preferences>()) sensitivity = get(*prefs, sensitivityKey_, fallback_);
}

void JoystickStick::SetAxis(float x, float y) {
    eng::Vec2 a{x, y};
    if (a.length() > 1) a = a.normalized();
    _axis = a;
    UpdateJoystickGraphic();
    joystickHorizontal = _axis.x;
    joystickVertical = _axis.y;
}

void JoystickStick::UpdateJoystickGraphic() {
    eng::RectTransform* knob = _joystickGraphic.get();
    eng::RectTransform* own = rectTransform();
    if (!knob || !own) return;
    eng::Rect r = own->rect();
    // Half the longer side serves both directions: on a 200 x 100 widget a full deflection puts
    // the knob 100 units out, even vertically.
    knob->anchoredPosition = _axis * (std::max(r.width, r.height) * 0.5f);
}

void JoystickStick::axisFromPointer(eng::Vec2 screen) {
    eng::RectTransform* own = rectTransform();
    if (!own) return;
    eng::Rect r = own->rect();
    const float s = sensitivity;
    const float dx = r.width * s, dy = r.height * s;
    // A stick of no size or a sensitivity of 0 would give an infinite or undefined
    // deflection that the walker turns into a position of NaN: ignore such a drag.
    if (!(std::isfinite(dx) && std::isfinite(dy)) || dx == 0 || dy == 0) return;
    eng::Vec2 p = own->screenToLocal(screen);
    // On a widget 200 wide with sensitivity 2, a pointer 100 right of the pivot gives 100 / 400 =
    // 0.25.
    SetAxis(p.x / dx, p.y / dy);
}

void JoystickStick::onBeginDrag(const eng::PointerEvent& e) {
    if (!gameObject().activeInHierarchy()) return;
    if (auto* events = engine().system<eng::EventSystem>()) events->setSelectedGameObject(&gameObject(), e.pointerId);
    axisFromPointer(e.position);
    _isDragging = true;
}

void JoystickStick::onDrag(const eng::PointerEvent& e) { axisFromPointer(e.position); }

// Only the flag changes here; the deflection is left for fixedUpdate to wind down.
void JoystickStick::onEndDrag(const eng::PointerEvent&) { _isDragging = false; }

void JoystickStick::onDeselect(const eng::PointerEvent&) { _isDragging = false; }

void JoystickStick::fixedUpdate() {
    if (_isDragging || (_axis.x == 0 && _axis.y == 0)) return;
    const float dt = engine().time().fixedDeltaTime();
    eng::Vec2 a = _axis - _axis * (dt * 25.f);
    // The limit is on the squared length, so the snap comes below about 0.32. With a step of 0.02
    // s each step halves the deflection: 1 becomes 0.5, then 0.25, which snaps to 0.
    if (a.x * a.x + a.y * a.y <= 0.1f) a = {};
    SetAxis(a.x, a.y);
}

}  // namespace game
