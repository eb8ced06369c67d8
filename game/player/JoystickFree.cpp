/*
 * Loads the saved sensitivity of the move stick and of the aim stick at start, and reflects each
 * under its own name.
 */
#include "game/player/JoystickFree.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/player/JoystickFreeAim.h"

namespace game {

void JoystickFree::reflect(eng::Reflector& r) {
    reflectBefore(r);
    r.field("sensitivity", sensitivity);
    reflectAfter(r);
}

void JoystickFree::start() {
    // The 2 stands in for an unsaved key; without a Preferences system the sensitivity keeps the
    // value it had.
    if (auto* prefs = engine().system<eng::Preferences>()) sensitivity = get(*prefs, kMoveSensitivity, 2.f);
}

void JoystickFreeAim::reflect(eng::Reflector& r) {
    reflectBefore(r);
    r.field("sensitivityaim", sensitivityaim);
    reflectAfter(r);
}

void JoystickFreeAim::start() {
    if (auto* prefs = engine().system<eng::Preferences>()) sensitivityaim = get(*prefs, kAimSensitivity, 10.f);
}

}  // namespace game
