/*
 * Filters contacts by the tag of the other object and hands the losing ones to the inherited
 * delayed reload.
 */
#include "game/levels/Losecollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void Losecollision::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("losegame")) startRoutine(losegame(), "losegame");
}

}  // namespace game
