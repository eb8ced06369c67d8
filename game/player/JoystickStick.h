#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

// What the two on-screen sticks of the walker share (JoystickFree moves, JoystickFreeAim
// turns): a canvas widget dragged by one pointer. The deflection is the pointer's offset
// from the widget's pivot divided by (the widget's size x the sensitivity), at most 1 long;
// `joystickHorizontal`/`joystickVertical` read it. Released, the stick springs back: each
// physics step takes 25 x dt of the deflection off and snaps to 0 once it is short.
//
// Pointer handlers run in the UI routing step at the start of the frame; the spring-back
// runs in fixedUpdate. The sensitivity is read from the preferences when the scene starts.
class JoystickStick : public eng::Component,
                      public eng::BeginDragHandler,
                      public eng::DragHandler,
                      public eng::EndDragHandler,
                      public eng::DeselectHandler {
public:
    eng::Handle<eng::RectTransform> _joystickGraphic;  // the knob; may be empty
    eng::Vec2 _axis;
    bool _isDragging = false;
    float joystickVertical = 0;
    float joystickHorizontal = 0;
    eng::Handle<eng::RectTransform> _rectTransform;  // looked up on first use

    // The widget's own rectangle (the RectTransform of its object), found on first use.
    eng::RectTransform* rectTransform();

    // Sets the deflection (shortened to length 1), moves the knob and the outputs.
    void SetAxis(float x, float y);
    void UpdateJoystickGraphic();

    void onBeginDrag(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;
    void onDeselect(const eng::PointerEvent& e) override;

    void fixedUpdate() override;

protected:
    JoystickStick() = default;
    JoystickStick(const JoystickStick&) = default;
    // The divisor of the deflection (the stick's sensitivity field).
    virtual float stickSensitivity() const = 0;
    void reflectBefore(eng::Reflector& r);  // the fields ahead of the sensitivity
    void reflectAfter(eng::Reflector& r);   // the fields after it

private:
    void axisFromPointer(eng::Vec2 screen);
};

}  // namespace game
