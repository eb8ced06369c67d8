/*
 * Polls the fire area every frame and turns its state into a held or released input button, with
 * held_ remembering the last state written.
 */
#include "game/shooter/FireAreaTrigger.h"

#include "engine/core/Engine.h"

namespace game {

void FireAreaTrigger::reflect(eng::Reflector& r) {
    r.field("area", area);
    r.field("button", button);
}

void FireAreaTrigger::update() {
    const butoonfire* a = area.get();
    hold(a && a->isActiveAndEnabled() && a->CanFire() && a->pointerID != eng::Input::kMouse);
}

void FireAreaTrigger::hold(bool on) {
    // Writes only on a change, so an idle area does not keep releasing the button.
    if (on == held_) return;
    held_ = on;
    engine().input().setButton(button, on);
}

}  // namespace game
