/*
 * Tracks the one pointer that holds the fire area: `touched` shuts out further presses, and the
 * stored id decides whose release ends the hold.
 */
#include "game/player/butoonfire.h"

#include "engine/ui/PointerEvent.h"

namespace game {

void butoonfire::reflect(eng::Reflector& r) {
    r.field("touched", touched);
    r.field("pointerID", pointerID);
    r.field("canFire", canFire);
}

void butoonfire::onPointerDown(const eng::PointerEvent& e) {
    if (touched) return;
    touched = true;
    pointerID = e.pointerId;
    canFire = true;
}

void butoonfire::onPointerUp(const eng::PointerEvent& e) {
    if (e.pointerId != pointerID) return;
    canFire = false;
    touched = false;
}

}  // namespace game
