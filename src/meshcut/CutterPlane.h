#pragma once

#include "engine/math/Geometry.h"

namespace Keldor::MeshCutter {

/// For the slicer, points nearer than this are one, and a shorter vector has no direction.
inline constexpr float LeastDistance = 0.00001f;

inline Vector3 DirectionOf(Vector3 v) {
    const float length = v.Length();
    return length > LeastDistance ? v / length : Vector3::Zero;
}

class CutterPlane {
public:
    CutterPlane(Vector3 position, Vector3 normal) : _position(position), _normal(DirectionOf(normal)) {}

    Vector3 Position() const { return _position; }
    Vector3 Normal() const { return _normal; }

    /// True on the left side, which the normal points into. The plane itself is on the right.
    bool GetSide(Vector3 point) const {
        const Vector3 offset = point - _position;
        return Dot(_normal, offset) > 0 && offset.LengthSquared() > LeastDistance * LeastDistance;
    }

    /// How far the ray's origin is from where its line meets the plane; not finite when it never does.
    float Raycast(const Ray& ray) const {
        return Abs(Dot(_normal, _position - ray.origin) / Dot(_normal, ray.direction));
    }

private:
    Vector3 _position, _normal;
};

} // namespace Keldor::MeshCutter
