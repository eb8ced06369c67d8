/*
 * Measures how far the object moved over the ground since the last frame, smooths that into a
 * speed, picks the animation clip from it and then aims the head at a point ahead on the path.
 * start() must run first, because update() measures its step from the position stored there. The
 * heading is kept between frames, so a standing enemy goes on looking the way it last walked or
 * turned.
 */
#include "content/characters/EnemyLocomotion.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

namespace {
// Writes one 3D-point field of a component found only by its type name, so the
// locomotion needs no header of the component that aims the head.
class PointWriter : public eng::Reflector {
public:
    PointWriter(std::string_view name, eng::Vec3 value) : name_(name), value_(value) {}
    bool written = false;

protected:
    void visit(std::string_view name, eng::Vec3& v) override {
        if (name == name_) {
            v = value_;
            // Tells update() that the point was delivered; while this stays false it falls back to
            // the Animator.
            written = true;
        }
    }

private:
    // A view, not a copy: the text passed in must outlive the writer, as the literal in update()
    // does.
    std::string_view name_;
    eng::Vec3 value_;
};
}  // namespace

void EnemyLocomotion::reflect(eng::Reflector& r) {
    r.field("walkSpeed", walkSpeed);
    r.field("runSpeed", runSpeed);
    r.field("stillBelow", stillBelow);
    r.field("lookAhead", lookAhead);
    r.field("eyeHeight", eyeHeight);
    r.field("fade", fade);
    r.field("attackWithin", attackWithin);
}

void EnemyLocomotion::start() {
    last_ = transform().position();
    heading_ = transform().forward();
    camera_ = scene().findWithTag("MainCamera");
    started_ = true;
}

bool EnemyLocomotion::withinReach(eng::Vec3 at) const {
    const eng::GameObject* cam = camera_.get();
    // A missing camera counts as out of reach, which is why update() may use camera_ unchecked
    // once this returned true.
    if (attackWithin <= 0 || !cam) return false;
    eng::Vec3 d = cam->transform().position() - at;
    d.y = 0;
    return d.length() <= attackWithin;
}

void EnemyLocomotion::update() {
    const float dt = engine().time().deltaTime();
    // A zero dt would divide by zero below. last_ is left alone here, so movement made meanwhile
    // counts in the next step.
    if (!started_ || dt <= 0) return;
    eng::Vec3 now = transform().position();
    eng::Vec3 step = now - last_;
    step.y = 0;
    last_ = now;
    const float raw = step.length() / dt;
    // A quarter-second smoothing keeps the clip choice from flickering at a corner.
    speed_ += (raw - speed_) * std::min(1.f, dt / 0.25f);
    // Under 5 cm/s a step has no reliable direction, and a zero step has none to normalize, so the
    // old heading stays.
    if (raw > 0.05f) heading_ = step.normalized();

    if (auto* anim = getComponent<eng::Animation>(); anim && anim->isActiveAndEnabled()) {
        if (speed_ < stillBelow && withinReach(now)) {
            anim->speed = 1;
            // Square up to the player: a quick turn toward the camera, about the vertical.
            eng::Vec3 toCam = camera_.get()->transform().position() - now;
            toCam.y = 0;
            if (toCam.length() > 0.05f) {
                const eng::Quat face = eng::Quat::lookRotation(toCam.normalized());
                // At 60 frames a second this covers a tenth of the remaining angle per frame.
                transform().setRotation(eng::slerp(transform().rotation(), face, std::min(1.f, dt * 6)));
                heading_ = toCam.normalized();
            }
            // One punch after the other, each played to its end.
            if (!anim->isPlaying("attack01") && !anim->isPlaying("attack02")) {
                anim->crossFade(rightPunch_ ? "attack01" : "attack02", 0.1f);
                rightPunch_ = !rightPunch_;
            }
        } else if (speed_ < stillBelow) {
            anim->speed = 1;
            if (!anim->isPlaying("idle01")) anim->crossFade("idle01", fade);
        } else if (speed_ >= runSpeed && anim->hasClip("run")) {
            // With runSpeed 3.5 the clip plays at normal rate at 4.9 m/s, and at about 0.71 when
            // running starts.
            anim->speed = std::clamp(speed_ / (runSpeed * 1.4f), 0.7f, 1.6f);
            if (!anim->isPlaying("run") || anim->weight("run") < 1) anim->crossFade("run", fade);
        } else {
            anim->speed = std::clamp(speed_ / walkSpeed, 0.5f, 2.0f);
            if (!anim->isPlaying("walk") || anim->weight("walk") < 1) anim->crossFade("walk", fade);
        }
    }

    lookTarget_ = now + heading_ * lookAhead + eng::Vec3{0, eyeHeight, 0};
    if (auto* lookAt = gameObject().getComponentByName("LookAt"); lookAt && lookAt->enabled()) {
        PointWriter w("lookAtTargetPosition", lookTarget_);
        lookAt->reflect(w);
        if (w.written) return;
    }
    if (auto* animator = getComponent<eng::Animator>(); animator && animator->enabled()) {
        animator->setLookAtWeight(1, 0.2f, 0.5f, 0.7f, 0.5f);
        animator->setLookAtPosition(lookTarget_);
    }
}

}  // namespace content
