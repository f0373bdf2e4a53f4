/*
 * Builds, multiplies and inverts 4x4 matrices, partly by hand and partly through glm. Values cross
 * to glm and back as plain bit copies, which works because both types hold sixteen floats, column
 * after column. The arithmetic written out here indexes that same layout, so a change to it would
 * have to reach both.
 */
#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace Keldor {
namespace {

glm::mat4 toGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}
Matrix4 fromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

} // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion q, Vector3 s) {
    const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
    const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
    const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
    // Each line of this list is one column: a turned axis times its scale. `q` must be of unit
    // length.
    return {{(1 - yy - zz) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0, //
             (xy - wz) * s.y, (1 - xx - zz) * s.y, (yz + wx) * s.y, 0, //
             (xz + wy) * s.z, (yz - wx) * s.z, (1 - xx - yy) * s.z, 0, //
             position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return fromGlm(glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    return fromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 product;
    // Each column of `other` goes through this matrix, so `other` acts first on a vector.
    for (int column = 0; column < 16; column += 4) {
        const float* c = other.m + column;
        for (int row = 0; row < 4; ++row)
            product.m[column + row] = m[row] * c[0] + m[4 + row] * c[1] + m[8 + row] * c[2] + m[12 + row] * c[3];
    }
    return product;
}

Vector3 Matrix4::ProjectPoint(Vector3 p) const {
    // Under Perspective, w is the depth in view space, so a point at depth 0 gives zero instead of
    // a division by 0.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w == 0 ? Vector3::Zero : MultiplyPoint(p) / w;
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = toGlm(*this);
    // The inverse divides by the determinant. A uniform scale of 1e-11 has one of about 1e-33 and
    // counts as singular.
    return fromGlm(Abs(glm::determinant(matrix)) < 1e-30f ? glm::mat4(0) : glm::inverse(matrix));
}

Matrix4 Matrix4::Transposed() const {
    return fromGlm(glm::transpose(toGlm(*this)));
}

} // namespace Keldor
