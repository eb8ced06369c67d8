/*
 * Lists the gun's fields and its Reload operation for reflection, and reads the trigger from a
 * button instead of a fire area.
 */
#include "game/shooter/ak47script.h"

#include "engine/core/Engine.h"

namespace game {

void ak47script::reflect(eng::Reflector& r) {
    r.field("camera1", camera1);
    reflectShared(r);
    r.field("bulletGUI", bulletGUI);
    r.operation("Reload", static_cast<HitscanGun*>(this), &HitscanGun::Reload);
}

bool ak47script::triggerHeld() const { return engine().input().button("Fire1"); }

}  // namespace game
