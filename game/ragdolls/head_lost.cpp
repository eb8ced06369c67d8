/*
 * Chooses the gore thresholds by scene and carries out the head-off and the burst, using steps
 * inherited from `GoreRig`. All three ways to die end in `markDead`, which spreads the state to
 * the ragdoll's other limbs.
 */
#include "game/ragdolls/head_lost.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void head_lost::reflect(eng::Reflector& r) {
    reflectFields(r);
    r.operation("Explode_ragdoll", this, &head_lost::Explode_ragdoll);
}

void head_lost::start() {
    if (scene().buildIndex() == 3) {
        mag = kFirstLevelHeadOffSpeed;
        mag_explode_body = kFirstLevelBurstSpeed;
    } else {
        mag = kHeadOffSpeed;
        mag_explode_body = kBurstSpeed;
    }
    // Comes after the thresholds, which this check of the limb's own speed relies on.
    reactToOwnSpeed();
}

void head_lost::Explode_ragdoll() {
    if (is_dead) return;
    if (eng::GameObject* tmpl = super_blood_template.get())
        scene().instantiate(*tmpl, transform().position(), eng::Quat::identity());
    markDead();
    if (eng::GameObject* body = full_body_ragdoll.get()) scene().destroy(*body);
}

// The chain stops at the first step that returns false: steps already done are not undone, and the
// ragdoll is not marked dead.
void head_lost::headOff() {
    // In this order; a missing reference stops the head-off at its step.
    if (!hideRigHead() || !silenceSpine() || !showLooseHead() || !removeNeckJoint() || !startDecapSound() ||
        !giveHeadVelocity() || !startNeckBlood() || !freeLooseHead())
        return;
    markDead();
    scheduleLooseHeadRemoval();
}

void head_lost::burst(eng::Vec3 position) {
    if (eng::GameObject* tmpl = super_blood_template.get()) scene().instantiate(*tmpl, position, eng::Quat::identity());
    mag_explode_body = 300;
    // Marked before the body is destroyed, while its limbs can still be reached through it.
    markDead();
    if (eng::GameObject* body = full_body_ragdoll.get()) scene().destroy(*body);
}

void head_lost::markDead() {
    is_dead = true;
    eng::GameObject* body = full_body_ragdoll.get();
    if (!body) return;
    // The handle is compared because another ragdoll's limb may hang below this body; that one
    // stays alive.
    for (head_lost* h : body->getComponentsInChildren<head_lost>(true))
        if (h->full_body_ragdoll == full_body_ragdoll) h->is_dead = true;
}

}  // namespace game
