#include "engine/render/MouseLook.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace eng {
namespace {
// Euler angles come back in [0, 360); the pitch limits speak in -180..180.
float signedAngle(float deg) { return deg > 180 ? deg - 360 : deg; }
}  // namespace

void MouseLook::reflect(Reflector& r) {
    r.field("axes", axes);
    r.field("sensitivityX", sensitivityX);
    r.field("sensitivityY", sensitivityY);
    r.field("minimumX", minimumX);
    r.field("maximumX", maximumX);
    r.field("minimumY", minimumY);
    r.field("maximumY", maximumY);
}

void MouseLook::start() {
    // Carry on from the pose the scene gave the object (a tilted camera keeps its tilt).
    rotationY_ = clamp(-signedAngle(transform().localEulerAngles().x), minimumY, maximumY);
}

void MouseLook::update() {
    const Input& in = engine().input();
    Transform& t = transform();
    float dx = in.axis("Mouse X") * sensitivityX;
    float dy = in.axis("Mouse Y") * sensitivityY;
    // The yaw is read back from the pose each frame (others may turn the object too);
    // straight up or down that reading breaks down, so the pitch stops just short of it.
    const float lo = std::max(minimumY, -89.f), hi = std::min(maximumY, 89.f);
    // Only a yaw range narrower than a full turn limits the yaw.
    auto clampYaw = [this](float yaw) {
        if (maximumX - minimumX >= 360) return yaw;
        return clamp(signedAngle(yaw), minimumX, maximumX);
    };
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            float yaw = clampYaw(t.localEulerAngles().y + dx);
            rotationY_ = clamp(rotationY_ + dy, lo, hi);
            t.setLocalEulerAngles({-rotationY_, yaw, 0});
            break;
        }
        case RotationAxes::MouseX: {
            Vec3 e = t.localEulerAngles();
            t.setLocalEulerAngles({e.x, clampYaw(e.y + dx), e.z});
            break;
        }
        case RotationAxes::MouseY: {
            rotationY_ = clamp(rotationY_ + dy, lo, hi);
            t.setLocalEulerAngles({-rotationY_, t.localEulerAngles().y, 0});
            break;
        }
    }
}

}  // namespace eng
