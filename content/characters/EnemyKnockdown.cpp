#include "content/characters/EnemyKnockdown.h"

#include "content/characters/WalkingEnemy.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/LookAt.h"
#include "game/ragdolls/magnitudesoma.h"
#include "game/ragdolls/navmeshtarget.h"

namespace content {

void EnemyKnockdown::reflect(eng::Reflector& r) {
    r.field("enemy", enemy);
    r.field("knockSpeed", knockSpeed);
}

void EnemyKnockdown::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* root = enemy.get();
    if (!root || !collision.rigidbody || collision.rigidbody->isKinematic) return;
    if (collision.relativeVelocity.length() < knockSpeed) return;
    // Its own limbs are kinematic until now, so they never knock it down.
    if (auto* chase = root->getComponent<game::navmeshtarget>()) scene().destroy(*chase);
    if (auto* look = root->getComponent<game::LookAt>()) scene().destroy(*look);
    switchToRagdoll(*root);
    for (auto* k : root->getComponentsInChildren<EnemyKnockdown>(true)) k->setEnabled(false);
    // From now on its fall, tumble and landing add to the damage, as a thrown body's do.
    for (auto* m : root->getComponentsInChildren<game::magnitudesoma>(true)) m->setEnabled(true);
    // While it walked its bodies were kinematic, so the hit bounced off as off a wall;
    // the struck body now takes the blow the hitter brought (its momentum along the hit).
    if (auto* struck = getComponent<eng::Rigidbody>())
        struck->addForce(collision.relativeVelocity * collision.rigidbody->mass, eng::ForceMode::Impulse);
}

}  // namespace content
