#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/PlayerProgress.h"
#include "game/ragdolls/navmeshtarget.h"
#include "game/shooter/scorepoints.h"

namespace game {

// The hit points of a walking enemy of the shooter scenes. The guns call TakeDamage; at 0
// or below the enemy dies: its look-at, locomotion and chase are removed, its bones turn
// into a dynamic ragdoll (15 kg each, no drag), its clips, animator and agent stop, every
// collider of its body is tagged "options" (so no gun counts a headshot on the corpse),
// and its whole spawned hierarchy is removed 3.5 s later (7 s in the scene at build
// index 2).
//
// The animator, the agent and the clip player on its object are what make it an enemy:
// without one of them the death stops before the tags and the removal.
class EnemyHealth : public eng::ComponentOf<EnemyHealth> {
public:
    static constexpr float kRemoveAfter = 3.5f;        // s
    static constexpr float kRemoveAfterLevel2 = 7.0f;  // s, in the scene at build index 2
    static constexpr float kRagdollMass = 15;          // kg per bone once dead

    int startingHealth = 50;
    int currentHealth = 0;
    int range = 0;  // a per-scene setting nothing reads
    eng::Handle<eng::Animator> anim;
    eng::Handle<eng::NavMeshAgent> navv;
    eng::Handle<eng::AudioSource> source;
    bool isMute = false;
    eng::Handle<eng::GameObject> gameoverimage;
    eng::Handle<eng::GameObject> canvastimer;
    // The head aiming and the walk driver, found by their type names ("LookAt",
    // "EnemyLocomotion") so that the health needs neither's header.
    eng::Handle<eng::Component> Lookat;
    eng::Handle<eng::Component> locomotion;
    eng::Handle<eng::Text> actualelveltext;
    std::vector<eng::Handle<eng::Rigidbody>> enemy_rigidibodies;
    eng::Handle<eng::GameObject> spawn;
    eng::Handle<navmeshtarget> navtargetq;
    int gamelevel = 0;
    float timeLeft = 0;
    PlayerProgress playerprogress;
    eng::Handle<scorepoints> scorepoint;
    bool isdead = false;
    std::vector<eng::Handle<eng::Collider>> enemycolliders;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    // The enabled healths on active objects of `scene`, dead ones included, in no set
    // order: kept as they come and go, so that counting the enemies every frame costs
    // nothing when shots and shells change the scene every frame.
    static const std::vector<EnemyHealth*>& inScene(const eng::Scene& scene);

    // Takes `amount` hit points off; at 0 or below the enemy dies (see the class).
    // `hitPoint` is where the shot struck; the health does not use it.
    void TakeDamage(int amount, eng::Vec3 hitPoint);
};

}  // namespace game
