/*
 * Starts the same delayed reload from a contact or a trigger entry, provided the other object is
 * tagged "Player"; a contact without a game object is ignored.
 */
#include "game/levels/losegame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void losegame::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("Player"))
        startRoutine(losegamecollision(), "losegamecollision");
}

void losegame::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("Player")) startRoutine(losegamecollision(), "losegamecollision");
}

}  // namespace game
