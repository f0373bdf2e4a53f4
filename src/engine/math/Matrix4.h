#pragma once

#include "engine/math/Quaternion.h"

namespace Keldor {

/// Column vectors, stored column after column as GL takes them; the identity by default.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::One);
    static Matrix4 Scaling(Vector3 scale) { return Compose({}, {}, scale); }
    /// From a view space that looks along +z to GL's clip space. The field of view is vertical.
    static Matrix4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    Vector3 Column(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }

    Matrix4 operator*(const Matrix4& other) const;
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// For affine matrices; ProjectPoint also divides by w.
    Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Column(3); }
    Vector3 ProjectPoint(Vector3 p) const;

    /// A singular matrix (a zero scale) gives all zeros, never a not-a-number.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    /// Whether it turns a shape inside out, as an odd number of negative scales does.
    bool IsMirroring() const { return Dot(Cross(Column(0), Column(1)), Column(2)) < 0; }
};

} // namespace Keldor
