/*
 * Reads the Euler angles back and rewrites them with z at 0, keeping x and y.
 */
#include "game/player/movingmobile.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void movingmobile::update() {
    if (engine().input().touchCount() != 1) return;
    eng::Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, 0});
}

}  // namespace game
