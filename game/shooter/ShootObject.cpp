/*
 * Moves the marker found at start to the tapped point, then launches; without a marker a tap does
 * nothing.
 */
#include "game/shooter/ShootObject.h"

#include "engine/core/Scene.h"

namespace game {

void ShootObject::start() { TargetPos = scene().findWithTag("Target"); }

void ShootObject::tapped(const eng::RaycastHit& hit, eng::GameObject&) {
    eng::GameObject* marker = TargetPos.get();
    if (!marker) return;
    marker->transform().setPosition(hit.point);
    launch();
}

}  // namespace game
