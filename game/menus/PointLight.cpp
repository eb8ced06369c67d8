/*
 * Converts the arrow keys held this frame into a yaw step scaled by frame time: at 100 degrees per
 * second, a 0.02 s frame turns 2 degrees.
 */
#include "game/menus/PointLight.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void PointLight::update() {
    const eng::Input& in = engine().input();
    float turn = 0;
    if (in.key(eng::Key::LeftArrow)) turn += kDegreesPerSecond;
    if (in.key(eng::Key::RightArrow)) turn -= kDegreesPerSecond;
    if (turn != 0) transform().rotate({0, turn * engine().time().deltaTime(), 0});
}

}  // namespace game
