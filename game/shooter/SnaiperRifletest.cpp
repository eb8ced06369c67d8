/*
 * Swaps the fire-area trigger for a button and switches on the Animation found through the struck
 * object's parents before the shared push and damage.
 */
#include "game/shooter/SnaiperRifletest.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

namespace game {

bool SnaiperRifletest::triggerHeld() const { return engine().input().button("Fire2"); }

void SnaiperRifletest::struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) {
    if (auto* clips = object.getComponentInParent<eng::Animation>()) clips->setEnabled(true);
    plainBodyHit(hit, object, direction);
    metalMark(hit, object);
}

}  // namespace game
