/*
 * Turns a pointer click or a press() from code into one onClick call, if the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::reflect(Reflector& r) {
    reflectSelectable(r);
    onClick.reflect("onClick", r);
    r.operation("press", this, &Button::press);
}

void Button::onPointerClick(const PointerEvent&) { press(); }

void Button::press() {
    if (isInteractable()) onClick.invoke();
}

}  // namespace eng
