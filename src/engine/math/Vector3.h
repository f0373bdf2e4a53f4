/*
 * Three-part vector arithmetic, and the directions and angles that the rest of the maths builds
 * on. The free functions take and return copies, so calls can be nested freely. Angles come out in
 * degrees, because they go through Atan2 from the scalar helpers.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Keldor {

/// Left-handed: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 xy, float z) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vector3 All(float value) { return {value, value, value}; }

    // Only declared here, because a type is incomplete inside its own body; the values follow
    // below it.
    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Any index but 0 and 1 gives z, with no range check.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector2 XY() const { return {x, y}; }
    // The z lands in the result's y.
    constexpr Vector2 XZ() const { return {x, z}; }
    /// The same vector with no height.
    constexpr Vector3 Flat() const { return {x, 0, z}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return Sqrt(LengthSquared()); }
    /// Zero stays zero.
    Vector3 Normalized() const {
        const float length = Length();
        // Guards the division: without the limit a zero vector would turn into not-a-numbers.
        return length > 1e-10f ? *this / length : Vector3{};
    }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Right{1, 0, 0},
    Vector3::Left{-1, 0, 0}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0}, Vector3::Forward{0, 0, 1},
    Vector3::Back{0, 0, -1};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters: Cross(Right, Up) is Forward, and Cross(Up, Right) is Back.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// With MaxEach, gives the two corners of the box round two points.
constexpr Vector3 MinEach(Vector3 a, Vector3 b) {
    return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)};
}
constexpr Vector3 MaxEach(Vector3 a, Vector3 b) {
    return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (b - a).Length();
}
inline bool IsFinite(Vector3 v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // 10 apart with a step of 3 goes 0.3 of the way. A step that reaches the target returns it
    // exactly, so repeated calls settle. The test for 0 matters when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
// Takes away the part along the normal. The normal must have length 1: one of length 2 would take
// away four times too much.
constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 unitNormal) {
    return v - unitNormal * Dot(v, unitNormal);
}
/// The unsigned angle between two directions, in [0, 180].
inline float Angle(Vector3 a, Vector3 b) {
    // Both arguments grow with the two lengths alike, so the inputs need not be unit vectors. A
    // zero vector gives 0.
    return Atan2(Cross(a, b).Length(), Dot(a, b));
}
/// Positive when the turn from `a` to `b` is a positive one about `axis`.
inline float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    // Forward to Right about Up is +90, and Right to Forward is -90. Exactly opposite vectors have
    // a zero cross product, which counts as positive, so they give +180.
    return Angle(a, b) * Sign(Dot(axis, Cross(a, b)));
}

} // namespace Keldor
