#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"

namespace game {

// What the two on-screen sticks of the walker share (JoystickFree moves, JoystickFreeAim
// turns): a canvas widget dragged by one pointer. The deflection is the pointer's offset
// from the widget's pivot divided by (the widget's size x the sensitivity), at most 1 long;
// `joystickHorizontal`/`joystickVertical` read it. Released, the stick springs back: each
// physics step takes 25 x dt of the deflection off and snaps to 0 once it is short.
//
// Pointer handlers run in the UI routing step at the start of the frame; the spring-back
// runs in fixedUpdate. The sensitivity is read from the stick's saved key when the scene
// starts; each stick names its key, its default and the name its sensitivity is shown by.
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
    float sensitivity;

    // The widget's own rectangle (the RectTransform of its object), found on first use.
    eng::RectTransform* rectTransform();

    // Sets the deflection (shortened to length 1), moves the knob and the outputs.
    void SetAxis(float x, float y);
    void UpdateJoystickGraphic();

    void reflect(eng::Reflector& r) override;

    void onBeginDrag(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;
    void onDeselect(const eng::PointerEvent& e) override;

    void fixedUpdate() override;

protected:
    // `field` is the sensitivity's reflected name, `key` its saved setting, `fallback` its
    // value when nothing is saved.
    JoystickStick(std::string_view field, SavedKey<float> key, float fallback)
        : sensitivity(fallback), sensitivityField_(field), sensitivityKey_(key), fallback_(fallback) {}
    JoystickStick(const JoystickStick&) = default;

    void start() override;

private:
    void axisFromPointer(eng::Vec2 screen);

    std::string_view sensitivityField_;
    SavedKey<float> sensitivityKey_;
    float fallback_;
};

}  // namespace game
