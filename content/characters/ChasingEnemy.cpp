#include "content/characters/ChasingEnemy.h"

#include "content/characters/EnemyKnockdown.h"
#include "content/characters/EnemyLocomotion.h"
#include "engine/core/GameObject.h"
#include "game/creatures/LookAt.h"
#include "game/ragdolls/magnitudesoma.h"
#include "game/ragdolls/navmeshspeed.h"
#include "game/ragdolls/navmeshtarget.h"

namespace content {

WalkingEnemyParts buildChasingEnemy(eng::Scene& scene, const HumanoidLook& look, const ChaseSettings& settings,
                                    eng::GameObject* parent) {
    WalkingEnemyParts e = buildWalkingEnemy(scene, look, parent);
    eng::GameObject& root = *e.body.root;
    e.agent->stoppingDistance = settings.reach;
    // Once there, it swings at the player.
    e.locomotion->attackWithin = settings.reach + 0.6f;
    auto& speed = root.addComponent<game::navmeshspeed>();
    speed.navspeed = settings.navspeed;
    speed.navacell = settings.navacell;
    root.addComponent<game::navmeshtarget>();
    auto& look_at = root.addComponent<game::LookAt>();
    look_at.head = e.body.head;
    for (eng::GameObject* limb : e.body.limbs) {
        auto& k = limb->addComponent<EnemyKnockdown>();
        k.enemy = &root;
        k.knockSpeed = settings.knockSpeed;
        // Scored like any ragdoll once knocked down (EnemyKnockdown switches it on): while
        // it walks, its kinematic feet touch the ground every step.
        limb->addComponent<game::magnitudesoma>().setEnabled(false);
    }
    return e;
}

}  // namespace content
