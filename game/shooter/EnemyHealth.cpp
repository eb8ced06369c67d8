/*
 * Tracks an enemy's hit points and carries out its death. Enabling and disabling keep a per-scene
 * list current, start caches the components the death acts on, and TakeDamage runs the death as
 * one sequence, from removing the drivers to scheduling the final removal. Start must come before
 * the first hit, because it sets the hit points and fills the handles.
 */
#include "game/shooter/EnemyHealth.h"

#include "engine/anim/Animation.h"
#include "engine/core/EnabledInScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void EnemyHealth::reflect(eng::Reflector& r) {
    r.field("startingHealth", startingHealth);
    r.field("currentHealth", currentHealth);
    r.field("range", range);
    r.field("anim", anim);
    r.field("navv", navv);
    r.field("source", source);
    r.field("isMute", isMute);
    r.field("gameoverimage", gameoverimage);
    r.field("canvastimer", canvastimer);
    r.field("Lookat", Lookat);
    r.field("locomotion", locomotion);
    r.field("actualelveltext", actualelveltext);
    r.field("enemy_rigidibodies", enemy_rigidibodies);
    r.field("spawn", spawn);
    r.field("navtargetq", navtargetq);
    r.field("gamelevel", gamelevel);
    r.field("timeLeft", timeLeft);
    r.field("scorepoint", scorepoint);
    r.field("isdead", isdead);
    r.field("enemycolliders", enemycolliders);
}

void EnemyHealth::onEnable() { eng::EnabledInScene<EnemyHealth>::add(*this); }

void EnemyHealth::onDisable() { eng::EnabledInScene<EnemyHealth>::remove(*this); }

const std::vector<EnemyHealth*>& EnemyHealth::inScene(const eng::Scene& scene) {
    return eng::EnabledInScene<EnemyHealth>::of(scene);
}

void EnemyHealth::start() {
    gamelevel = scene().buildIndex();
    anim = getComponent<eng::Animator>();
    navv = getComponent<eng::NavMeshAgent>();
    navtargetq = getComponent<navmeshtarget>();
    Lookat = gameObject().getComponentByName("LookAt");
    locomotion = gameObject().getComponentByName("EnemyLocomotion");
    currentHealth = startingHealth;
    scorepoint = scene().findComponent<scorepoints>();
}

void EnemyHealth::update() { timeLeft -= engine().time().deltaTime(); }

void EnemyHealth::TakeDamage(int amount, eng::Vec3 /*hitPoint*/) {
    currentHealth -= amount;
    // From 50, hits of 20 leave 30, 10 and -10: the third kills, and the count is not clamped at
    // 0.
    if (currentHealth > 0) return;
    // Set before the early return further down, so the wave spawner stops counting this enemy even
    // when a component is missing.
    isdead = true;

    // These aim and steer a living enemy; they go so that they do not work against the ragdoll.
    scene().destroy(Lookat);
    scene().destroy(locomotion);
    scene().destroy(navtargetq);

    for (const auto& h : enemy_rigidibodies) {
        eng::Rigidbody* rb = h.get();
        if (!rb) continue;
        rb->setKinematic(false);
        rb->mass = kRagdollMass;
        rb->drag = 0;
        rb->angularDrag = 0.0001f;
    }

    auto* animator = anim.get();
    auto* agent = navv.get();
    auto* clips = getComponent<eng::Animation>();
    if (!animator || !agent || !clips) return;
    // An animator left running would keep posing the bones, and an agent would keep moving the
    // object, against the physics.
    animator->setEnabled(false);
    agent->setEnabled(false);
    clips->setEnabled(false);

    // The corpse no longer reads as a head or a lamp to any gun.
    for (eng::Collider* c : gameObject().getComponentsInChildren<eng::Collider>(true))
        c->gameObject().setTag("options");
    // Going up, only the colliders directly on each ancestor are tagged, so other branches under
    // the same parents keep their tags.
    for (eng::GameObject* o = gameObject().transform().parent(); o; o = o->transform().parent()) {
        std::vector<eng::Collider*> own;
        o->getComponents(own);
        for (eng::Collider* c : own) c->gameObject().setTag("options");
    }

    scene().destroy(spawn, scene().buildIndex() == 2 ? kRemoveAfterLevel2 : kRemoveAfter);
}

}  // namespace game
