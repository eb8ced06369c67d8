/*
 * Turns a dragged control's value into a stick vector and reports it to listeners. BeginDrag opens
 * the gate that lets OnValueChanged through; EndDrag closes it and zeroes the vector before
 * telling listeners, so they already read a centred stick.
 */
#include "game/player/Thumbpad.h"

namespace game {

void Thumbpad::reflect(eng::Reflector& r) {
    TouchEvent.reflect("TouchEvent", r);
    TouchStateEvent.reflect("TouchStateEvent", r);
    r.field("joystickArea", joystickArea);
    r.field("touchPresent", touchPresent);
    r.field("movementVector", movementVector);
    r.operation("BeginDrag", this, &Thumbpad::BeginDrag);
    r.operation("EndDrag", this, &Thumbpad::EndDrag);
    r.operation("fire", this, &Thumbpad::fire);
    r.operation("buttonfire", this, &Thumbpad::buttonfire);
}

void Thumbpad::BeginDrag() {
    touchPresent = true;
    TouchStateEvent.invoke(true);
}

void Thumbpad::EndDrag() {
    touchPresent = false;
    centreKnob();
    movementVector = {0, 0};
    TouchStateEvent.invoke(false);
}

void Thumbpad::OnValueChanged(eng::Vec2 v) {
    if (!touchPresent) return;
    // Maps 0..1 to 1..-1, reversed: 0.5 gives 0, 0.25 gives 0.5 and 1 gives -1.
    movementVector = {2 * ((1 - v.x) - 0.5f), 2 * ((1 - v.y) - 0.5f)};
    TouchEvent.invoke(movementVector);
}

void Thumbpad::fire() {
    centreKnob();
    movementVector = {0, 0};
}

void Thumbpad::centreKnob() {
    if (eng::RectTransform* knob = joystickArea.get()) knob->anchoredPosition = {0, 0};
}

}  // namespace game
