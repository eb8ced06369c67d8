/*
 * Builds rotations from angles, axes or directions, converts them back to angles, and blends or
 * compares them. The other code here assumes unit length, so the builders that could drift from it
 * normalize their result. A quaternion and its negation mean the same rotation, which is why slerp
 * and angle look at the sign of the dot product. Degenerate directions and near-parallel inputs
 * take separate branches, since the general formulas would divide by almost zero there.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng {

// The axis may have any length but must have a direction. Half the angle is used because applying
// a quaternion to a vector multiplies by it twice.
Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.lengthSquared() < 1e-12f) return identity();
    // With up = +Y and f = +Z this gives +X, the engine's right.
    Vec3 r = cross(up, f);
    if (r.lengthSquared() < 1e-12f) {
        // Looking straight along `up`: pick any perpendicular right axis.
        r = cross(std::fabs(f.x) < 0.9f ? Vec3::right() : Vec3::forward(), f);
    }
    r = r.normalized();
    // Already unit length, as f and r are perpendicular unit vectors. It replaces the caller's up,
    // which need not be perpendicular to f.
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch first computes a component that is large for its case, so s stays well away from
    // zero. A half turn about Y has diagonal -1, 1, -1 and trace -1, so the third branch runs with
    // s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, so there is no axis to read
    // off. Any axis perpendicular to a works for the half turn, and the second cross product
    // covers a lying along X.
    if (d < -0.999999f) {
        Vec3 axis = cross(Vec3::right(), a);
        if (axis.lengthSquared() < 1e-6f) axis = cross(Vec3::up(), a);
        return angleAxis(180.f, axis);
    }
    Vec3 c = cross(a, b);
    // Adding 1 to the cosine halves the angle without trigonometry: +Z to +X gives (0, 1, 0, 1),
    // which normalizes to 90 degrees about Y.
    return Quat{c.x, c.y, c.z, 1.f + d}.normalized();
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): yaw about Y, pitch about X, roll about Z.
    Quat q = normalized();
    float sinPitch = 2.f * (q.w * q.x - q.y * q.z);
    float pitch;
    // Rounding can push the sine just past 1, where asin would return NaN, so it is pinned to a
    // quarter turn.
    if (std::fabs(sinPitch) >= 1.f)
        pitch = std::copysign(kPi / 2, sinPitch);
    else
        pitch = std::asin(sinPitch);
    float yaw = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
    float roll = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    auto wrap = [](float rad) {
        // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become
        // 270.
        float d = std::fmod(rad * kRadToDeg, 360.f);
        return d < 0 ? d + 360.f : d;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

bool Quat::isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

// Both inputs must be unit length, since d is used as a cosine.
Quat slerp(Quat a, Quat b, float t) {
    float d = dot(a, b);
    // Flipping one end keeps its rotation but makes the blend take the short way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) is close to zero and would be a poor divisor, so a straight blend,
    // renormalized, stands in.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angle(Quat a, Quat b) {
    // The absolute value makes q and -q zero degrees apart, and the fmin below keeps rounding from
    // taking acos out of range.
    float d = std::fabs(dot(a.normalized(), b.normalized()));
    return 2.f * std::acos(std::fmin(d, 1.f)) * kRadToDeg;
}

}  // namespace eng
