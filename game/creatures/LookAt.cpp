/*
 * Keeps a smoothed look point and weight and passes both to the animator in each look-at pass. The
 * target, written from outside, is levelled with the head, the current point swings toward it
 * around the head, and the weight eases on its own clock. start() must run first, as it finds the
 * animator and seeds both points.
 */
#include "game/creatures/LookAt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/services/Log.h"

namespace game {

eng::Vec3 rotateTowards(eng::Vec3 current, eng::Vec3 target, float maxRadians) {
    const float lc = current.length(), lt = target.length();
    // A vector this short has no usable direction, and dividing by its length would blow up.
    if (lc < 1e-6f || lt < 1e-6f) return target;
    const eng::Vec3 a = current / lc, b = target / lt;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(eng::dot(a, b), -1.f, 1.f));
    if (angle <= maxRadians) return target;
    eng::Vec3 axis = eng::cross(a, b);
    if (axis.length() < 1e-6f) {
        // Opposite directions: any axis across them will do; a head turns about up.
        axis = eng::Vec3::up() - a * eng::dot(a, eng::Vec3::up());
        // Reached when `a` is vertical: for (0, 1, 0) the line above leaves nothing, and right
        // gives (1, 0, 0).
        if (axis.length() < 1e-6f) axis = eng::Vec3::right() - a * eng::dot(a, eng::Vec3::right());
    }
    axis = axis.normalized();
    // Rodrigues' rotation of a about the axis (a is perpendicular to it).
    const eng::Vec3 turned = a * std::cos(maxRadians) + eng::cross(axis, a) * std::sin(maxRadians);
    // Turning (0, 0, 1) toward (2, 0, 0) by 0.1 rad gives about (0.2, 0, 1.99): a small turn, but
    // the target's full length at once.
    return turned.normalized() * lt;
}

void LookAt::reflect(eng::Reflector& r) {
    r.field("head", head);
    r.field("lookAtTargetPosition", lookAtTargetPosition);
    r.field("lookAtCoolTime", lookAtCoolTime);
    r.field("lookAtHeatTime", lookAtHeatTime);
    r.field("looking", looking);
    r.field("lookAtPosition", lookAtPosition);
    r.field("animator", animator);
    r.field("lookAtWeight", lookAtWeight);
}

void LookAt::start() {
    const eng::GameObject* h = head.get();
    if (!h) {
        engine().log().error("No head transform - LookAt disabled");
        setEnabled(false);
        return;
    }
    animator = getComponent<eng::Animator>();
    // Both points start 1 m ahead of the head, so there is no swing until a new target is written.
    lookAtTargetPosition = lookAtPosition = h->transform().position() + transform().forward();
}

void LookAt::onLookAt() {
    const eng::GameObject* h = head.get();
    if (!h) return;
    const float dt = engine().time().deltaTime();
    const eng::Vec3 headPos = h->transform().position();
    lookAtTargetPosition.y = headPos.y;
    const eng::Vec3 c = lookAtPosition - headPos;
    const eng::Vec3 t = lookAtTargetPosition - headPos;
    // Directions from the head are turned, not the points themselves. At 60 frames a second a pass
    // covers at most about 0.105 rad, or 6 degrees.
    lookAtPosition = headPos + rotateTowards(c, t, kTurnRate * dt);

    if (looking)
        lookAtWeight = lookAtHeatTime > 0 ? eng::moveTowards(lookAtWeight, 1, dt / lookAtHeatTime) : 1;
    else
        lookAtWeight = lookAtCoolTime > 0 ? eng::moveTowards(lookAtWeight, 0, dt / lookAtCoolTime) : 0;

    if (eng::Animator* a = animator.get()) {
        a->setLookAtWeight(lookAtWeight, kBodyWeight, kHeadWeight, kEyesWeight, kClampWeight);
        a->setLookAtPosition(lookAtPosition);
    }
}

}  // namespace game
