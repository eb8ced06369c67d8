/*
 * Turns a stone's contact with a robot into a mark that moves with the struck object.
 */
#include "game/weapons/STONE_COLLISION.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"

namespace game {

void STONE_COLLISION::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* struck = collision.gameObject;
    // An empty contact list has to stop here, since front() below needs an element.
    if (!struck || !struck->compareTag("Robot") || collision.contacts.empty()) return;
    eng::GameObject* blood = blood_template.get();
    if (!blood) return;
    eng::GameObject& mark = scene().instantiate(*blood, collision.contacts.front().point, eng::Quat::identity());
    mark.transform().setParent(struck, true);
}

}  // namespace game
