/*
 * Adds up the distance travelled along a spline and puts the object at that share of the path's
 * length, when enabled and in each update.
 */
#include "engine/camera/DollyCart.h"

#include "engine/core/Time.h"

namespace Keldor {

void DollyCart::OnUpdate() {
    advance(_definition.speed * Time::Delta());
}

void DollyCart::advance(float distance) {
    const Spline* path = _definition.path.Get();
    const float length = path ? path->Length() : 0;
    // Covers a missing path too, and keeps the divisions below from dividing by zero.
    if (length <= 0)
        return;
    const float reached = _definition.distance + distance;
    // On a length of 10, reaching 12 gives 2 on a closed path and 10 on an open one.
    _definition.distance = path->IsClosed() ? Repeat(reached, length) : Clamp(reached, 0, length);
    GetTransform().SetPosition(path->PointAt(_definition.distance / length));
    if (_definition.facesAlongPath)
        GetTransform().SetRotation(path->RotationAt(_definition.distance / length));
}

} // namespace Keldor
