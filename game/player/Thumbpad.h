#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One on-screen touch stick: a knob (`joystickArea`) inside a scrolling area (a
// ScrollRect on the same object whose onValueChanged is bound to OnValueChanged). While
// a drag lasts the knob's place becomes `movementVector`, each axis -1..1 with right and
// up positive, and the change listeners hear it; when the drag ends the knob snaps back
// to the centre and the vector reads (0, 0).
class Thumbpad : public eng::ComponentOf<Thumbpad>, public eng::BeginDragHandler, public eng::EndDragHandler {
public:
    eng::Event<eng::Vec2> TouchEvent;
    eng::Event<bool> TouchStateEvent;
    eng::Handle<eng::RectTransform> joystickArea;
    bool touchPresent = false;
    eng::Vec2 movementVector;

    void reflect(eng::Reflector& r) override;

    void BeginDrag();
    void EndDrag();
    // `v` is the scrolling area's normalised position, 0..1 per axis (0 = knob right/up).
    void OnValueChanged(eng::Vec2 v);
    eng::Vec2 GetTouchPosition() const { return movementVector; }
    // Button hooks of the stick's canvas: fire() recentres the knob and zeroes the
    // vector; buttonfire() does nothing.
    void fire();
    void buttonfire() {}

    void onBeginDrag(const eng::PointerEvent&) override { BeginDrag(); }
    void onEndDrag(const eng::PointerEvent&) override { EndDrag(); }

private:
    void centreKnob();
};

// A second stick of the same kind that nothing listens to (a touch test aid).
class Thumbpad1testtouch : public eng::ComponentOf<Thumbpad1testtouch, Thumbpad> {};

}  // namespace game
