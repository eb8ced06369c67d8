#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// Column-major 4x4 matrix, as OpenGL expects it: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scaling(Vec3 s);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Right-handed view looking down -Z in view space (OpenGL convention).
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;      // with perspective divide
    Vec3 transformDirection(Vec3 d) const;  // ignores translation
    // x, y, z, w of M * (p, 1), without the divide.
    void transform4(Vec3 p, float out[4]) const;
    Mat4 inverse() const;
};

}  // namespace eng
