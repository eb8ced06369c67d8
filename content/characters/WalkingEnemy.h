#pragma once

#include <vector>

#include "content/characters/Humanoid.h"

namespace eng {
class Animation;
class Animator;
class NavMeshAgent;
class Rigidbody;
}  // namespace eng

namespace content {

class EnemyLocomotion;

// A walking enemy of the shooter scenes: a humanoid whose bodies are kinematic, so they
// follow the clips while it lives, with on its root the clip player (every humanoid
// clip, "idle01" to start with), the animator (head and chest for the look-at), the
// navigation agent that walks it and the locomotion that plays the walk from the
// agent's motion. Its head collider is tagged "head". switchToRagdoll makes it a ragdoll.
struct WalkingEnemyParts {
    HumanoidParts body;
    eng::Animation* animation = nullptr;
    eng::Animator* animator = nullptr;
    EnemyLocomotion* locomotion = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    std::vector<eng::Rigidbody*> bodies;  // the ragdoll bones, pelvis first
};

WalkingEnemyParts buildWalkingEnemy(eng::Scene& scene, HumanoidLook look, eng::GameObject* parent = nullptr);

// Death: every body becomes dynamic under gravity, the clips, the look-at and the agent
// stop and the locomotion is disabled; the body falls from the pose it had.
void switchToRagdoll(eng::GameObject& enemyRoot);

}  // namespace content
