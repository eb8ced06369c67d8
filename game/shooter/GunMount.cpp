/*
 * Recomputes only the mount's local x from the camera's field of view and aspect; y and z stay as
 * placed.
 */
#include "game/shooter/GunMount.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace game {

void GunMount::reflect(eng::Reflector& r) {
    r.field("side", side);
    r.field("keepInside", keepInside);
}

void GunMount::fit() {
    const eng::Camera* cam = getComponentInParent<eng::Camera>();
    if (!cam) return;
    eng::Vec3 at = transform().localPosition();
    const float halfFov = cam->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180;
    // At z 0.5 and a 60 degree view, aspect 0.5 gives a half-width of 0.144, so x is 0.079 instead
    // of 0.2.
    const float halfWidth = std::tan(halfFov) * cam->aspect() * std::max(at.z, 0.f);
    at.x = std::min(side, keepInside * halfWidth);
    transform().setLocalPosition(at);
}

}  // namespace game
