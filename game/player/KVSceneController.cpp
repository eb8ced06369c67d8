/*
 * Switches a keyboard-and-mouse scene to the on-screen sticks at the first touch, then tells every
 * walker found in the scene.
 */
#include "game/player/KVSceneController.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/player/KVFPSControllerFree.h"

namespace game {

void KVSceneController::reflect(eng::Reflector& r) {
    r.field("selectControls", selectControls);
    r.field("touchShowsSticks", touchShowsSticks);
}

void KVSceneController::update() {
    if (!touchShowsSticks || selectControls == kOnScreenControls) return;
    if (engine().input().touches().empty()) return;
    // Set before the walkers are called, because EnableControls reads it to show or hide the
    // sticks.
    selectControls = kOnScreenControls;
    touchShowsSticks = false;
    for (KVFPSControllerFree* walker : scene().findComponents<KVFPSControllerFree>()) walker->EnableControls();
}

}  // namespace game
