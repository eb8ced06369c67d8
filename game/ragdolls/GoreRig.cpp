/*
 * Supplies the speed tests and the single steps of a head coming off, while the derived types'
 * headOff() and burst() settle what runs and in which order. A contact or a call to
 * reactToOwnSpeed() yields a speed, which is compared with `mag` and `mag_explode_body` to pick
 * the effect. Two private values link the steps: hideRigHead() stores the velocity and
 * showLooseHead() the first-showing flag, so both must run before giveHeadVelocity() for the
 * motion to carry over.
 */
#include "game/ragdolls/GoreRig.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdolls/StrikeSpeed.h"

namespace game {

void GoreRig::reflectFields(eng::Reflector& r) {
    r.field("head_one", head_one);
    r.field("head_two", head_two);
    r.field("head_two_joint", head_two_joint);
    r.field("mag", mag);
    r.field("mag_explode_body", mag_explode_body);
    r.field("body_particles", body_particles);
    r.field("super_blood_template", super_blood_template);
    r.field("full_body_ragdoll", full_body_ragdoll);
    r.field("spine_audio", spine_audio);
    r.field("head_decap_audio", head_decap_audio);
    r.field("is_dead", is_dead);
}

bool GoreRig::firstBodySpeed(const eng::GameObject& o, float& speed) {
    auto* rb = o.getComponentInChildren<eng::Rigidbody>();
    if (!rb) return false;
    speed = rb->velocity().length();
    return true;
}

void GoreRig::reactToOwnSpeed() {
    float v = 0;
    if (!firstBodySpeed(gameObject(), v)) return;
    // The two tests are independent: with the default limits a limb at 20 calls headOff() alone,
    // and one at 40 calls headOff() and then burst().
    if (v >= mag) headOff();
    if (v >= mag_explode_body) burst(transform().position());
}

void GoreRig::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    float v = 0;
    if (!other || !firstBodySpeed(*other, v)) return;
    if (other->compareTag("Robot") || is_dead || isOwnBody(*other)) return;
    // The speed read above is used unchanged when the contact lacks a body on either side.
    // Otherwise a 1 kg stone arriving at 40 on a resting 9 kg limb counts as 40 * 1 / 10 = 4, well
    // below the default `mag` of 15.
    v = strikeSpeed(collision, gameObject().getComponent<eng::Rigidbody>(), v);
    if (v >= mag && v < mag_explode_body)
        headOff();
    else if (v >= mag_explode_body)
        burst(other->transform().position());
}

bool GoreRig::isOwnBody(const eng::GameObject& other) const {
    const eng::GameObject* body = full_body_ragdoll.get();
    return body && (&other == body || other.transform().isChildOf(*body));
}

bool GoreRig::hideRigHead() {
    eng::GameObject* one = head_one.get();
    if (!one) return false;
    // Read now: a hidden head leaves the physics world. A head hidden before (a second
    // head-off of magnitude_gore) passes no velocity on.
    auto* rb = one->getComponentInChildren<eng::Rigidbody>(true);
    headVelocity_ = rb && one->activeInHierarchy() ? rb->velocity() : eng::Vec3{};
    one->setActive(false);
    return true;
}

bool GoreRig::silenceSpine() {
    eng::AudioSource* spine = spine_audio.get();
    if (!spine) return false;
    spine->setEnabled(false);
    return true;
}

bool GoreRig::showLooseHead() {
    eng::GameObject* two = head_two.get();
    if (!two) return false;
    // Tested before the head is activated below. A head already out keeps its place, as moving it
    // back to the neck would make it jump.
    headWasShown_ = !two->activeSelf();
    if (headWasShown_) {
        // The loose head appears where the rig's head is, so that nothing jumps.
        if (eng::GameObject* one = head_one.get())
            two->transform().setPositionAndRotation(one->transform().position(), one->transform().rotation());
    }
    two->setActive(true);
    return true;
}

bool GoreRig::removeNeckJoint() {
    eng::CharacterJoint* joint = head_two_joint.get();
    if (!joint) return false;
    scene().destroy(*joint);
    return true;
}

bool GoreRig::startDecapSound() {
    eng::AudioSource* decap = head_decap_audio.get();
    if (!decap) return false;
    decap->setEnabled(true);
    return true;
}

bool GoreRig::giveHeadVelocity() {
    eng::GameObject* two = head_two.get();
    auto* rb = two ? two->getComponent<eng::Rigidbody>() : nullptr;
    if (!rb) return false;
    // Only as the head comes off: later, the loose head flies on its own.
    if (headWasShown_) rb->setVelocity(headVelocity_);
    return true;
}

bool GoreRig::startNeckBlood() {
    eng::GameObject* blood = body_particles.get();
    if (!blood) return false;
    blood->setActive(true);
    return true;
}

bool GoreRig::freeLooseHead() {
    eng::GameObject* two = head_two.get();
    if (!two) return false;
    // Once out of the ragdoll's hierarchy, the head no longer moves or goes away with it.
    two->transform().setParent(nullptr, true);
    return true;
}

bool GoreRig::scheduleLooseHeadRemoval() {
    eng::GameObject* two = head_two.get();
    if (!two) return false;
    scene().destroy(*two, kLooseHeadSeconds);
    return true;
}

}  // namespace game
