/*
 * Checks its own speed every frame and carries out the head-off and the burst with the steps
 * inherited from `GoreRig`. The dead flag is set by a burst or `Explode_ragdoll`, on this
 * component alone.
 */
#include "game/ragdolls/magnitude_gore.h"

#include "engine/core/Scene.h"

namespace game {

namespace {
constexpr float kHeadOffSpeed = 18;
constexpr float kBurstSpeed = 22;
}  // namespace

void magnitude_gore::reflect(eng::Reflector& r) {
    reflectFields(r);
    r.operation("Explode_ragdoll", this, &magnitude_gore::Explode_ragdoll);
}

// Replaces whatever thresholds the scene gave these fields.
void magnitude_gore::start() {
    mag = kHeadOffSpeed;
    mag_explode_body = kBurstSpeed;
}

void magnitude_gore::update() { reactToOwnSpeed(); }

void magnitude_gore::Explode_ragdoll() {
    if (is_dead) return;
    if (eng::GameObject* tmpl = super_blood_template.get())
        scene().instantiate(*tmpl, transform().position(), eng::Quat::identity());
    is_dead = true;
    if (eng::GameObject* body = full_body_ragdoll.get()) scene().destroy(*body);
}

void magnitude_gore::headOff() {
    // Missing parts are skipped, but the spine's audio source is required.
    hideRigHead();
    // The rig's head is already hidden here and stays so when the head-off stops.
    if (!silenceSpine()) return;
    // Velocity, release and removal concern the loose head, so they run only if it could be shown;
    // the neck steps below run either way.
    if (showLooseHead()) {
        giveHeadVelocity();
        freeLooseHead();
        scheduleLooseHeadRemoval();
    }
    removeNeckJoint();
    startDecapSound();
    startNeckBlood();
}

void magnitude_gore::burst(eng::Vec3 position) {
    if (eng::GameObject* tmpl = super_blood_template.get()) scene().instantiate(*tmpl, position, eng::Quat::identity());
    mag_explode_body = 300;
    is_dead = true;
    if (eng::GameObject* body = full_body_ragdoll.get()) scene().destroy(*body);
}

}  // namespace game
