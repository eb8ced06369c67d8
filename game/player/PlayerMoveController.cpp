/*
 * Walks and turns a rigid-body player from two thumbpads. The left stick is polled in update; the
 * right one is polled there too or heard through the events awake subscribes to, and
 * continuousRightController picks one of the two, so their turns do not add up. Both end in
 * turnBy. stepTarget_ carries the requested position from frame to frame until fixedUpdate clears
 * it.
 */
#include "game/player/PlayerMoveController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void PlayerMoveController::reflect(eng::Reflector& r) {
    r.field("leftController", leftController);
    r.field("rightController", rightController);
    r.field("speedMovements", speedMovements);
    r.field("speedContinuousLook", speedContinuousLook);
    r.field("speedProgressiveLook", speedProgressiveLook);
    r.field("continuousRightController", continuousRightController);
    r.field("_rigidbody", _rigidbody);
    r.field("localEulRot", localEulRot);
    r.field("prevRightTouchPos", prevRightTouchPos);
}

void PlayerMoveController::awake() {
    // The saved setting replaces whatever speed the scene's data gave.
    speedContinuousLook = get(eng::prefs(engine()), kSensitivity, 30.f);
    _rigidbody = getComponent<eng::Rigidbody>();
    // Bound listeners end with this component: the stick skips a destroyed target.
    if (Thumbpad* right = rightController.get()) {
        right->TouchEvent.add(this, &PlayerMoveController::rightStickMoved);
        right->TouchStateEvent.add(this, &PlayerMoveController::rightStickTouched);
    }
}

void PlayerMoveController::update() {
    const float dt = engine().time().deltaTime();
    eng::Transform& t = transform();
    if (Thumbpad* left = leftController.get()) {
        eng::Vec2 m = left->movementVector;
        // At 5 m/s and 0.02 s a frame, two frames without a physics step between them ask for 0.1
        // m and then 0.2 m ahead; starting from the unmoved position twice would lose the first.
        eng::Vec3 from = stepTarget_.value_or(t.position());
        eng::Vec3 to = from + t.forward() * (m.y * dt * speedMovements) + t.right() * (m.x * dt * speedMovements);
        if (eng::Rigidbody* body = _rigidbody.get()) {
            body->movePosition(to);
            stepTarget_ = to;
        }
    }
    if (continuousRightController)
        if (Thumbpad* right = rightController.get()) {
            eng::Vec2 w = right->movementVector;
            // Pitch takes the negated y. Full deflection sideways at 30 degrees per second turns
            // 0.6 degrees in a 0.02 s frame.
            turnBy(-w.y * dt * speedContinuousLook, w.x * dt * speedContinuousLook);
        }
}

void PlayerMoveController::rightStickMoved(eng::Vec2 w) {
    if (continuousRightController) return;
    const float dt = engine().time().deltaTime();
    eng::Vec2 d = w - prevRightTouchPos;
    turnBy(-d.y * dt * speedProgressiveLook, d.x * dt * speedProgressiveLook);
}

void PlayerMoveController::rightStickTouched(bool) {
    if (continuousRightController) return;
    prevRightTouchPos = {0, 0};
}

void PlayerMoveController::turnBy(float pitchDeg, float yawDeg) {
    // No turn leaves the rotation as it is (an Euler round trip would drift it).
    if (pitchDeg == 0 && yawDeg == 0) return;
    eng::Vec3 e = transform().localEulerAngles();
    // Sets the transform first, since the body is then given the world rotation that results from
    // these local angles.
    transform().setLocalEulerAngles({e.x + pitchDeg, e.y + yawDeg, 0});
    // The body is moved by the physics: it takes the turn along with its next move.
    if (eng::Rigidbody* body = _rigidbody.get()) body->moveRotation(transform().rotation());
}

}  // namespace game
