#include "game/player/KVFPSControllerFree.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quat.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

namespace {

bool shown(const eng::Component* c) { return c && c->isActiveAndEnabled(); }

// The stick's object, active or not.
eng::GameObject* stickObject(eng::Component* c) { return c ? &c->gameObject() : nullptr; }

}  // namespace

void KVFPSControllerFree::reflect(eng::Reflector& r) {
    r.field("cameraFPS", cameraFPS);
    r.field("moveDirection", moveDirection);
    r.field("controller", controller);
    r.field("sceneControllerKV", sceneControllerKV);
    r.field("joystickMoveFPS", joystickMoveFPS);
    r.field("joystickRotateFPS", joystickRotateFPS);
    r.field("walkArea", walkArea);
    r.field("movespeed", movespeed);
    r.field("rotatespeed", rotatespeed);
    r.field("rotationX", rotationX);
    r.field("rotationY", rotationY);
    r.field("moveInputKVForward", moveInputKVForward);
    r.field("moveInputKVSide", moveInputKVSide);
    r.field("rotateInputKVx", rotateInputKVx);
    r.field("rotateInputKVy", rotateInputKVy);
    r.operation("EnableControls", this, &KVFPSControllerFree::EnableControls);
    r.operation("FPSCamera", this, &KVFPSControllerFree::FPSCamera);
}

void KVFPSControllerFree::onEnable() { EnableControls(); }

void KVFPSControllerFree::start() {
    if (auto* prefs = engine().system<eng::Preferences>()) {
        movespeed = get(*prefs, kMoveSpeed, kDefaultMoveSpeed);
        rotatespeed = get(*prefs, kRotateSpeed, 5.f);
    }
    gameObject().setTag("Player");
    if (eng::GameObject* cam = cameraFPS.get()) {
        cam->transform().setLocalPosition({0, 1, 0});
        cam->transform().setLocalRotation(eng::Quat::identity());
        cam->setTag("MainCamera");
    }
    sceneControllerKV = scene().findComponent<KVSceneController>(true);
    if (!walkArea) walkArea = scene().findComponent<WalkArea>();
}

void KVFPSControllerFree::EnableControls() {
    KVSceneController* sc = sceneControllerKV.get();
    if (!sc) return;
    const bool onScreen = sc->selectControls == KVSceneController::kOnScreenControls;
    if (eng::GameObject* o = stickObject(joystickMoveFPS.get())) o->setActive(onScreen);
    if (eng::GameObject* o = stickObject(joystickRotateFPS.get())) o->setActive(onScreen);
}

void KVFPSControllerFree::fixedUpdate() {
    const float dt = engine().time().fixedDeltaTime();
    eng::Input& input = engine().input();
    JoystickFree* moveStick = joystickMoveFPS.get();
    JoystickFreeAim* aimStick = joystickRotateFPS.get();

    // A scene without a scene controller is driven like a desktop one.
    KVSceneController* sc = sceneControllerKV.get();
    if (sc && sc->selectControls == KVSceneController::kOnScreenControls) {
        if (moveStick) {
            moveInputKVForward = moveStick->joystickVertical;
            moveInputKVSide = moveStick->joystickHorizontal;
        }
        if (aimStick) {
            rotateInputKVx = aimStick->joystickHorizontal;
            rotateInputKVy = aimStick->joystickVertical;
        }
    } else {
        if (shown(moveStick) || shown(aimStick)) EnableControls();
        if (moveStick) {
            moveInputKVForward = input.axis("Vertical");
            moveInputKVSide = input.axis("Horizontal");
        }
        if (aimStick) {
            // Desktop aiming: the view turns only while the right mouse button is held. The
            // cursor stays free, so a left click fires at the very point under it (as a tap
            // does on a phone) and the on-screen buttons and sliders stay in reach.
            const bool looking = input.key(eng::Key::Mouse1);
            // The mouse axes hold the whole frame's motion: it turns the view once, in the
            // frame's first physics step, however many steps a slow frame runs.
            const uint64_t frame = engine().time().frameCount();
            const bool fresh = frame != mouseFrame_;
            mouseFrame_ = frame;
            rotateInputKVx = looking && fresh ? input.axis("Mouse X") : 0;
            rotateInputKVy = looking && fresh ? input.axis("Mouse Y") : 0;
        }
    }

    eng::GameObject* cam = cameraFPS.get();
    const eng::Transform& view = cam ? cam->transform() : transform();
    eng::Vec3 forward = view.forward();
    eng::Vec3 right = view.right();
    forward.y = 0;
    right.y = 0;
    forward = forward.normalized();
    right = right.normalized();

    eng::Vec3 m = forward * moveInputKVForward + right * moveInputKVSide;
    if (m.lengthSquared() > 1) m = m.normalized();

    eng::CharacterController* mover = controller.get();
    if (mover && mover->isGrounded()) {
        moveDirection = eng::Vec3{m.x, 0, m.z} * movespeed;
        if (input.button("Jump")) moveDirection.y = kJumpSpeed;
    }
    moveDirection.y -= kGravity * dt;
    eng::Vec3 step = moveDirection * dt;
    if (const WalkArea* area = walkArea.get()) step = area->limit(transform().position(), step);
    if (mover) mover->move(step);

    FPSCamera();
}

void KVFPSControllerFree::FPSCamera() {
    rotationX += rotateInputKVx * rotatespeed;
    rotationY += rotateInputKVy * rotatespeed;
    rotationX = ClampAngleFPS(rotationX, -360, 360);
    rotationY = ClampAngleFPS(rotationY, -80, 80);

    eng::GameObject* cam = cameraFPS.get();
    if (!cam) return;
    // Pitch about the left axis first, then yaw about up: positive x turns right,
    // positive y looks up.
    const eng::Quat target =
        eng::Quat::angleAxis(rotationX, eng::Vec3::up()) * eng::Quat::angleAxis(rotationY, eng::Vec3::left());
    eng::Quat current = cam->transform().localRotation();
    // q and -q are the same turn; blend toward the nearer one, or a yaw wrapping past
    // 360 degrees would swing the view through a degenerate rotation for a moment.
    eng::Quat to = eng::dot(current, target) < 0 ? eng::Quat{-target.x, -target.y, -target.z, -target.w} : target;
    const float t = eng::clamp01(10.f * engine().time().fixedDeltaTime());
    eng::Quat blended{eng::lerp(current.x, to.x, t), eng::lerp(current.y, to.y, t), eng::lerp(current.z, to.z, t),
                      eng::lerp(current.w, to.w, t)};
    cam->transform().setLocalRotation(blended.normalized());
}

float KVFPSControllerFree::ClampAngleFPS(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return eng::clamp(angle, min, max);
}

}  // namespace game
