/*
 * Turns up to four bones toward a look-at point on top of the pose they already have, and can undo
 * it. Each applyLookAt() saves a bone's local rotation before turning it, and restorePose() writes
 * the saved rotations back and empties the slots. Enabling and disabling enter and remove the
 * animator in the AnimationSystem.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

namespace eng {

void Animator::reflect(Reflector& r) {
    r.field("body", body);
    r.field("head", head);
    r.field("leftEye", leftEye);
    r.field("rightEye", rightEye);
    r.field("speed", speed);
}

void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    weight_ = clamp01(weight);
    body_ = clamp01(bodyWeight);
    head_ = clamp01(headWeight);
    eyes_ = clamp01(eyesWeight);
    clamp_ = clamp01(clampWeight);
}

void Animator::restorePose() {
    for (auto& s : saved_) {
        if (s.t) s.t->setLocalRotation(s.local);
        s.t = nullptr;
    }
}

void Animator::turn(GameObject* bone, float amount, Saved& saved) {
    if (!bone || amount <= 0) return;
    Transform& t = bone->transform();
    Vec3 forward = t.forward();
    Vec3 to = lookAt_ - t.position();
    if (to.lengthSquared() < 1e-8f || forward.lengthSquared() < 1e-8f) return;
    to = to.normalized();
    float full = std::acos(clamp(dot(forward.normalized(), to), -1.f, 1.f)) * kRadToDeg;
    // With clamp_ 0.75 the limit is 45 degrees: a point 120 degrees off at amount 0.5 turns the
    // bone 22.5.
    float limit = 180.f * (1 - clamp_);
    float allowed = std::min(full, limit);
    if (full < 1e-4f || allowed <= 0) return;
    float turnDeg = allowed * amount;
    Vec3 axis = cross(forward, to);
    // A point straight behind: any axis across the forward one will do; the bone's up
    // keeps the turn level.
    if (axis.lengthSquared() < 1e-10f) axis = t.up();
    // Only an empty slot is filled, so a second turn before restorePose() cannot overwrite the
    // unturned rotation.
    if (!saved.t) saved = Saved{&t, t.localRotation()};
    t.setRotation(Quat::angleAxis(turnDeg, axis.normalized()) * t.rotation());
}

void Animator::applyLookAt() {
    if (weight_ <= 0) return;
    turn(body.get(), weight_ * body_, saved_[0]);
    // The head takes its share of what is left after the body.
    turn(head.get(), weight_ * head_, saved_[1]);
    turn(leftEye.get(), weight_ * eyes_, saved_[2]);
    turn(rightEye.get(), weight_ * eyes_, saved_[3]);
}

void Animator::onEnable() {
    if (auto* sys = engine().system<AnimationSystem>()) sys->add(*this);
}

void Animator::onDisable() {
    // The bones go back first, while the saved slots still hold their rotations.
    restorePose();
    if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

}  // namespace eng
