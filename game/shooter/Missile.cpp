/*
 * Copies the target's position once at start, so the flight heads for a fixed point.
 */
#include "game/shooter/Missile.h"

#include "engine/core/Scene.h"

namespace game {

void Missile::start() {
    FoundTargetObject = scene().findWithTag("Target");
    if (eng::GameObject* target = FoundTargetObject.get()) Target = target->transform().position();
}

}  // namespace game
