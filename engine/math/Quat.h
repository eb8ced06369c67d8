#pragma once

#include "engine/math/Vec3.h"

namespace eng {

// Unit quaternion rotation. Euler angles are in degrees, applied Z, then X, then Y
// (roll, pitch, yaw), the usual order for a first-person view.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    // Rotation whose forward (+Z) points along `forward` and whose up is as close to `up` as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Shortest rotation taking direction `from` to direction `to`.
    static Quat fromTo(Vec3 from, Vec3 to);

    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = cross(q, v) * 2.f;
        return v + t * w + cross(q, t);
    }
    constexpr bool operator==(const Quat&) const = default;

    constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
    Quat inverse() const { return normalized().conjugate(); }
    Quat normalized() const;
    Vec3 eulerAngles() const;  // degrees, each in [0, 360)
    bool isFinite() const;
};

inline float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quat slerp(Quat a, Quat b, float t);
// Angle in degrees between two rotations.
float angle(Quat a, Quat b);

}  // namespace eng
