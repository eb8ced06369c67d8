/*
 * Turns a humanoid into an enemy driven by clips and a navigation agent, and later into a ragdoll.
 * buildWalkingEnemy collects the bodies and adds the driving components to the root;
 * switchToRagdoll finds them there again, so it needs that same root.
 */
#include "content/characters/WalkingEnemy.h"

#include "content/characters/Clips.h"
#include "content/characters/EnemyLocomotion.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace content {

WalkingEnemyParts buildWalkingEnemy(eng::Scene& scene, HumanoidLook look, eng::GameObject* parent) {
    // Has to be set before buildHumanoid reads the look; it changes this function's own copy only.
    look.kinematic = true;
    WalkingEnemyParts e;
    e.body = buildHumanoid(scene, look, parent);
    eng::GameObject& root = *e.body.root;
    if (e.body.head) e.body.head->setTag("head");
    for (auto* limb : e.body.limbs)
        if (auto* rb = limb->getComponent<eng::Rigidbody>()) e.bodies.push_back(rb);

    e.animation = &root.addComponent<eng::Animation>();
    clips::addHumanoidClips(*e.animation);
    e.animation->clip = "idle01";
    e.animator = &root.addComponent<eng::Animator>();
    e.animator->head = e.body.head;
    e.animator->body = e.body.chest;
    e.agent = &root.addComponent<eng::NavMeshAgent>();
    e.agent->speed = 1.4f;
    e.agent->radius = 0.35f;
    e.agent->height = look.height;
    e.locomotion = &root.addComponent<EnemyLocomotion>();
    return e;
}

// Each component is looked up and may be absent. The drivers go off first, so they no longer pose
// the bones once physics moves them.
void switchToRagdoll(eng::GameObject& enemyRoot) {
    if (auto* loco = enemyRoot.getComponent<EnemyLocomotion>()) loco->setEnabled(false);
    if (auto* anim = enemyRoot.getComponent<eng::Animation>()) anim->setEnabled(false);
    if (auto* animator = enemyRoot.getComponent<eng::Animator>()) animator->setEnabled(false);
    if (auto* agent = enemyRoot.getComponent<eng::NavMeshAgent>()) agent->setEnabled(false);
    for (auto* rb : enemyRoot.getComponentsInChildren<eng::Rigidbody>(true)) rb->setKinematic(false);
}

}  // namespace content
