#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace eng {

// The animation controller's look-at: turns the body, the head and the eyes toward a
// point, on top of whatever the clips posed. Components set the weights and the point
// in their onLookAt() hook (the look-at pass, after the clips are sampled); the
// animator turns the bones in its lateUpdate, right after that pass. Before the next
// frame's clips are sampled it puts the bones back, so the turn never accumulates.
//
// Weights: `weight` scales everything; body, head and eyes say how much of the turn
// each takes (the body turns first, the head finishes from where the body left it);
// clamp 0 lets a bone turn all the way, 1 not at all, 0.5 at most 90 degrees.
class Animator : public ComponentOf<Animator> {
public:
    Handle<GameObject> body;  // the chest or upper spine
    Handle<GameObject> head;
    Handle<GameObject> leftEye;
    Handle<GameObject> rightEye;
    // Playback speed the locomotion hands the clips (1 = as authored).
    float speed = 1;

    Animator() = default;
    // A copy turns its own bones: the saved pose of the original's bones stays behind.
    Animator(const Animator& o)
        : ComponentOf<Animator>(o),
          body(o.body),
          head(o.head),
          leftEye(o.leftEye),
          rightEye(o.rightEye),
          speed(o.speed),
          lookAt_(o.lookAt_),
          weight_(o.weight_),
          body_(o.body_),
          head_(o.head_),
          eyes_(o.eyes_),
          clamp_(o.clamp_) {}

    void reflect(Reflector& r) override;

    void setLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    void setLookAtPosition(Vec3 p) { lookAt_ = p; }
    Vec3 lookAtPosition() const { return lookAt_; }
    float lookAtWeight() const { return weight_; }

    // Puts back the bones the last look-at turned. Driven by the AnimationSystem.
    void restorePose();
    // Turns the bones toward the look-at point by the weights.
    void applyLookAt();

    void lateUpdate() override { applyLookAt(); }
    void onEnable() override;
    void onDisable() override;

private:
    struct Saved {
        Transform* t = nullptr;
        Quat local;
    };
    void turn(GameObject* bone, float amount, Saved& saved);

    Vec3 lookAt_;
    float weight_ = 0, body_ = 0, head_ = 1, eyes_ = 0, clamp_ = 0.5f;
    Saved saved_[4];
};

}  // namespace eng
