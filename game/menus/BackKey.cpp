/*
 * Polls the pause button each frame and resets the time scale before loading the menu.
 */
#include "game/menus/BackKey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

void BackKey::update() {
    if (!engine().input().buttonDown("Pause")) return;
    engine().time().setTimeScale(1);
    engine().loadScene(catalogue::kStartMenu);
}

}  // namespace game
