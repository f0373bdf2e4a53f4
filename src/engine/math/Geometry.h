#pragma once

#include "engine/math/Matrix4.h"

namespace Keldor {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward; ///< Of unit length.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle; its edges count as inside.
struct Rect {
    Vector2 min, max;

    static constexpr Rect Around(Vector2 center, Vector2 size) { return {center - size / 2, center + size / 2}; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vector3 min = Vector3::All(Infinity), max = Vector3::All(-Infinity);

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vector3 Size() const { return IsEmpty() ? Vector3::Zero : max - min; }
    constexpr Vector3 Center() const { return IsEmpty() ? Vector3::Zero : (min + max) / 2; }
    constexpr bool Contains(Vector3 p) const { return MinEach(min, p) == min && MaxEach(max, p) == max; }
    constexpr void Include(Vector3 p) { *this = {MinEach(min, p), MaxEach(max, p)}; }
    /// From the nearest point of the box; 0 inside it.
    float DistanceTo(Vector3 p) const { return MaxEach(MaxEach(min - p, p - max), Vector3::Zero).Length(); }
    constexpr Bounds Grown(float by) const { return {min - Vector3::All(by), max + Vector3::All(by)}; }
    constexpr void Include(const Bounds& other) { *this = {MinEach(min, other.min), MaxEach(max, other.max)}; }

    /// The smallest box around this one's eight moved corners.
    Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty())
            return {};
        const Vector3 center = matrix.MultiplyPoint(Center()), half = Size() / 2;
        Vector3 reach;
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3 edge = matrix.Column(axis) * half[axis];
            reach += MaxEach(edge, -edge);
        }
        return {center - reach, center + reach};
    }
};

/// A local pose as content writes it, with the rotation in Euler degrees.
struct Placement {
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One;

    Matrix4 ToMatrix() const { return Matrix4::Compose(position, Quaternion::Euler(rotation), scale); }
};

} // namespace Keldor
