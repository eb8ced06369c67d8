/*
 * Converts between world space, screen pixels and the matrices for drawing. Each conversion reads
 * the object's pose and the screen size anew, so moving the camera or resizing needs no refresh.
 * Picking and projecting share the same -1 to 1 range and half extents, which makes them inverses:
 * change one and the other must follow.
 */
#include "engine/core/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"

namespace eng {

void Camera::reflect(Reflector& r) {
    r.field("fieldOfView", fieldOfView);
    r.field("nearClip", nearClip);
    r.field("farClip", farClip);
    r.field("orthographic", orthographic);
    r.field("orthographicSize", orthographicSize);
    r.field("background", background);
    r.field("depth", depth);
}

// Disabled cameras are passed over, and the result is null when no tagged object has an enabled
// one.
Camera* Camera::main(const Scene& scene) {
    for (GameObject* o : scene.objectsWithTag("MainCamera"))
        if (auto* c = o->getComponent<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

bool Camera::sees(Vec3 world) const {
    const Vec3 p = worldToScreenPoint(world);
    const Screen& s = engine().screen();
    // The depth test is needed because dividing by a negative depth mirrors x and y, which can put
    // a point behind the camera inside the screen. The clip distances are not checked.
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(s.width) && p.y <= static_cast<float>(s.height);
}

float Camera::aspect() const {
    const Screen& s = engine().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.f;
}

Mat4 Camera::viewMatrix() const {
    // The world is left-handed (x right, y up, z forward, as the camera sees it) while
    // OpenGL's view space looks down -z: mirror z. The mirror flips triangle winding,
    // which the renderer accounts for.
    const Transform& t = transform();
    // Unit scale replaces the object's own, so a scaled object does not stretch the view.
    Mat4 world = Mat4::trs(t.position(), t.rotation(), Vec3::one());
    return Mat4::scaling({1, 1, -1}) * world.inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // At 1280 by 720 with size 5, h is 5 and w about 8.89.
        float h = orthographicSize, w = h * aspect();
        return Mat4::orthographic(-w, w, -h, h, nearClip, farClip);
    }
    return Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Screen& s = engine().screen();
    // Maps pixels to -1 to 1: x = 960 on a 1280 wide screen gives 0.5.
    float nx = (screen.x / static_cast<float>(s.width)) * 2 - 1;
    float ny = (screen.y / static_cast<float>(s.height)) * 2 - 1;
    const Transform& t = transform();
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        Vec3 origin = t.position() + t.right() * (nx * w) + t.up() * (ny * h);
        return {origin, t.forward()};
    }
    float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    // A point on the plane one unit ahead: at 60 degrees its top edge is tan(30), about 0.577, up.
    Vec3 local{nx * tanHalf * aspect(), ny * tanHalf, 1};
    return {t.position(), t.transformDirection(local).normalized()};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    const Transform& t = transform();
    Vec3 local = t.rotation().inverse() * (world - t.position());
    float nx, ny;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        nx = local.x / w;
        ny = local.y / h;
    } else {
        float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
        // Keeps the divisions finite for a point level with the camera; the returned z is still
        // the real depth.
        float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        nx = local.x / (z * tanHalf * aspect());
        ny = local.y / (z * tanHalf);
    }
    return {(nx + 1) * 0.5f * static_cast<float>(s.width), (ny + 1) * 0.5f * static_cast<float>(s.height), local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Ray r = screenPointToRay({screen.x, screen.y});
    if (orthographic) return r.origin + r.direction * screen.z;
    // z is depth along the forward axis, not along the ray.
    float cosA = dot(r.direction, transform().forward());
    // Depth 10 on a ray whose cosine is 0.5 lies 20 units along it.
    return r.origin + r.direction * (screen.z / (cosA > 1e-6f ? cosA : 1e-6f));
}

}  // namespace eng
