/*
 * Keeps a path in its object's space and converts it to world space on each query, so moving the
 * object moves the path. A follower stores its place as a fraction of the length, advances it each
 * update and then poses its transform.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Time.h"

namespace Keldor {
namespace {

/// Fine enough that a slow follower shows no change of pace.
constexpr int Resolution = 24;

} // namespace

Spline::Spline(const Definition& definition)
    : _path(Path::CatmullRom(definition.points, definition.isClosed, Resolution)), _isClosed(definition.isClosed) {}

float Spline::Length() const {
    return _path.Length() * Abs(GetTransform().WorldScale().x);
}

Vector3 Spline::PointAt(float fraction) const {
    return GetTransform().TransformPoint(_path.PointAt(fraction));
}

Quaternion Spline::RotationAt(float fraction) const {
    return Quaternion::LookRotation(GetTransform().LocalToWorld().MultiplyVector(_path.DirectionAt(fraction)));
}

void SplineFollower::OnUpdate() {
    const float length = _definition.spline ? _definition.spline->Length() : 0;
    if (length > 0) {
        const float sign = _definition.direction == Direction::Forward ? 1 : -1;
        // Dividing by the length turns units into a fraction: speed 3 for 0.5 seconds on length 12
        // adds 0.125, so 0.95 wraps to 0.075.
        _position = Repeat(_position + sign * _definition.speed * Time::Delta() / length, 1);
    }
    place();
}

void SplineFollower::place() const {
    if (!_definition.spline)
        return;
    const Quaternion along = _definition.spline->RotationAt(_position);
    GetTransform().SetPose(_definition.spline->PointAt(_position) + along * Vector3(_definition.offset, 0),
                           _definition.direction == Direction::Forward ? along : along * Quaternion::Euler(0, 180, 0));
}

} // namespace Keldor
