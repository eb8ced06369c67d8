/*
 * Turns pointer movement into target angles and blends the object's rotation toward them every
 * frame. With the pointer up, update() still calls RotateTransform() with zeros, which leaves the
 * target alone but lets the easing go on. The target comes from `xDeg` and `yDeg`, not from the
 * object's pose, so an object placed at another rotation starts turning toward them from its first
 * frame.
 */
#include "game/player/rotate.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void rotate::reflect(eng::Reflector& r) {
    r.field("speed", speed);
    r.field("friction", friction);
    r.field("lerpSpeed", lerpSpeed);
    r.field("xDeg", xDeg);
    r.field("yDeg", yDeg);
    r.field("fromRotation", fromRotation);
    r.field("toRotation", toRotation);
}

void rotate::update() {
    eng::Input& input = engine().input();
    if (input.pointerHeld())
        RotateTransform(input.axis("Mouse X"), input.axis("Mouse Y"));
    else
        RotateTransform(0, 0);
}

void rotate::RotateTransform(float x, float y) {
    xDeg -= friction * static_cast<float>(speed) * x;
    yDeg -= friction * static_cast<float>(speed) * y;
    fromRotation = transform().rotation();
    toRotation = eng::Quat::euler(yDeg, xDeg, 0);
    // The share of the remaining gap closed this frame: 0.02 s at `lerpSpeed` 5 gives 0.1. The
    // clamp makes a long frame land on the target instead of passing it.
    const float f = std::clamp(engine().time().deltaTime() * lerpSpeed, 0.f, 1.f);
    // A normalised linear blend; q and -q are one turn, so blend toward the nearer one.
    eng::Quat to = eng::dot(fromRotation, toRotation) < 0
                       ? eng::Quat{-toRotation.x, -toRotation.y, -toRotation.z, -toRotation.w}
                       : toRotation;
    eng::Quat q{fromRotation.x + (to.x - fromRotation.x) * f, fromRotation.y + (to.y - fromRotation.y) * f,
                fromRotation.z + (to.z - fromRotation.z) * f, fromRotation.w + (to.w - fromRotation.w) * f};
    // A blend of two unit quaternions is shorter than 1, so it is brought back to unit length.
    transform().setRotation(q.normalized());
}

}  // namespace game
