/*
 * Makes rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Angles are in degrees, halved where they enter a quaternion. Most results end in
 * Normalized, which keeps rounding from building up and turns a vanishing quaternion into the
 * identity. glm does the matrix conversion and the slerp.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Keldor {
namespace {

glm::quat toGlm(Quaternion q) {
    // glm's constructor takes w first, while Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quaternion fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vector3 anyPerpendicular(Vector3 v) {
    // Up is no use for a nearly vertical `v`, as the cross product would shrink towards zero. `v`
    // must be a unit vector.
    return Cross(Abs(v.y) < 0.9f ? Vector3::Up : Vector3::Back, v).Normalized();
}

/// Rounding noise just below zero would otherwise read back as 360.
float foldAngle(float degrees) {
    return Abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

} // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return Quaternion{0, Sin(yaw / 2), 0, Cos(yaw / 2)} * Quaternion{Sin(pitch / 2), 0, 0, Cos(pitch / 2)} *
           Quaternion{0, 0, Sin(roll / 2), Cos(roll / 2)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 v = axis.Normalized() * Sin(degrees / 2);
    return Quaternion{v.x, v.y, v.z, Cos(degrees / 2)}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero)
        return {};
    const Vector3 side = Cross(up.Normalized(), f);
    // `up` is zero or runs along `f`, so it cannot settle the roll.
    if (side.LengthSquared() < 1e-10f)
        return FromTo(Vector3::Forward, f);
    const Vector3 r = side.Normalized();
    const Vector3 u = Cross(f, r);
    return fromGlm(glm::quat_cast(glm::mat3(r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z)));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized(), b = to.Normalized();
    const float cosine = Dot(a, b);
    // Opposite directions have no single shortest turn, and the sum below would vanish; half a
    // turn about any perpendicular serves.
    if (cosine < -0.999999f)
        return AngleAxis(180, Cross(a, anyPerpendicular(a)));
    const Vector3 axis = Cross(a, b);
    // Adding 1 to the cosine halves the angle. At 90 degrees the axis has length 1 and w is 1,
    // which normalise to 0.707 each, the sine and cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::Right, up = *this * Vector3::Up, forward = *this * Vector3::Forward;
    // Never negative, which keeps pitch within ±90: Euler(100, 0, 0) reads back as (80, 180, 180).
    const float level = forward.XZ().Length();
    const float pitch = Atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn, and it is given as yaw.
    if (level < 1e-4f)
        return {foldAngle(pitch), foldAngle(Atan2(-right.z, right.x)), 0};
    return {foldAngle(pitch), foldAngle(Atan2(forward.x, forward.z)), foldAngle(Atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = Sqrt(Dot(*this, *this));
    return length > 1e-10f ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // `q` and `-q` are the same rotation, so the sign of w is dropped to get the shorter turn.
    return 2 * Atan2(Vector3{turn.x, turn.y, turn.z}.Length(), Abs(turn.w));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return fromGlm(glm::slerp(toGlm(a), toGlm(b), t)).Normalized();
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    // Flipping `b` when the dot product is negative keeps the blend on the short way round.
    const float ofA = 1 - Clamp01(t), ofB = Clamp01(t) * Sign(Dot(a, b));
    return Quaternion{a.x * ofA + b.x * ofB, a.y * ofA + b.y * ofB, a.z * ofA + b.z * ofB, a.w * ofA + b.w * ofB}
        .Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. The test for 0 guards the division when
    // `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Keldor
