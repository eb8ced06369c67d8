/*
 * Re-aims the object every frame from the camera's current position, so either may move.
 */
#include "game/menus/lookatcameracanvas.h"

#include "engine/core/Transform.h"

namespace game {

void lookatcameracanvas::update() {
    if (eng::GameObject* c = camera.get()) transform().lookAt(c->transform().position());
}

}  // namespace game
