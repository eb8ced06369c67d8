#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace game {

// Turns a creature's head, eyes and upper body toward a point through the animator's
// look-at. Whoever drives the creature (its locomotion) writes `lookAtTargetPosition`
// every frame; in each look-at pass the target is brought to the head's height, the point
// looked at swings toward it by at most a full turn per second, and the look weight eases
// in over `lookAtHeatTime` while `looking` and out over `lookAtCoolTime` when not. The
// animator gets body 0.2, head 0.5, eyes 0.7 and clamp 0.5 of the turn.
//
// Without a head bone it writes "No head transform - LookAt disabled" to the log and
// switches itself off when the scene starts. An enemy's death removes it.
class LookAt : public eng::ComponentOf<LookAt> {
public:
    static constexpr float kTurnRate = 6.28f;  // radians per second
    static constexpr float kBodyWeight = 0.2f, kHeadWeight = 0.5f, kEyesWeight = 0.7f, kClampWeight = 0.5f;

    eng::Handle<eng::GameObject> head;  // the head bone; required
    eng::Vec3 lookAtTargetPosition;     // where the creature wants to look
    float lookAtCoolTime = 0.2f;        // s for the weight to fall from 1 to 0
    float lookAtHeatTime = 0.2f;        // s for the weight to rise from 0 to 1
    bool looking = true;
    eng::Vec3 lookAtPosition;             // where it looks now
    eng::Handle<eng::Animator> animator;  // on the same object, found when the scene starts
    float lookAtWeight = 0;               // 0 to 1

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onLookAt() override;
};

// Turns `current` toward `target` by at most `maxRadians`; the length becomes the
// target's. Vectors of no length give the target.
eng::Vec3 rotateTowards(eng::Vec3 current, eng::Vec3 target, float maxRadians);

}  // namespace game
