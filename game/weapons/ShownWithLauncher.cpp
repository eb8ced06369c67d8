/*
 * Copies one object's active flag onto a list of objects by polling it.
 */
#include "game/weapons/ShownWithLauncher.h"

namespace game {

void ShownWithLauncher::reflect(eng::Reflector& r) {
    r.field("launcher", launcher);
    r.field("shown", shown);
}

void ShownWithLauncher::update() {
    const eng::GameObject* live = launcher.get();
    // A launcher that is gone counts as off, which hides the list.
    const bool on = live && live->activeSelf();
    for (const auto& h : shown)
        if (eng::GameObject* o = h.get(); o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace game
