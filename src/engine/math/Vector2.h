/*
 * Plain two-part vector arithmetic that works on copies, with the compound operators built on the
 * simple ones. Whatever needs no square root is constexpr.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace Keldor {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not guard against 0; Normalized checks the length before it divides.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return Sqrt(LengthSquared()); }
    /// Zero stays zero.
    Vector2 Normalized() const {
        const float length = Length();
        // Anything this short counts as zero, since dividing by its length would only magnify
        // rounding noise.
        return length > 1e-10f ? *this / length : Vector2{};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// Part by part: (2, 3) and (4, 5) give (8, 15).
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline float Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}
// `t` may leave [0, 1] and then runs past the ends; Lerp clamps it first.
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

} // namespace Keldor
