/*
 * Turns guide lines into thin quads that face the eye. Draw makes a pen for the camera's position
 * and passes it to each component of its object that implements IGuide. The pen adds quads to the
 * sketch, and Sphere goes through Line for every segment.
 */
#include "engine/render/Guide.h"

#include "engine/camera/Camera.h"
#include "engine/core/Build.h"

namespace Keldor {
namespace {

/// Of the distance from the eye, so that a line is about four screen pixels wide anywhere.
constexpr float HalfWidth = 0.0012f;
constexpr int DegreesPerSegment = 15;

} // namespace

void GuidePen::Line(Vector3 from, Vector3 to, Color color) {
    // Square to both the line and the view. Each end is then scaled by its own distance: 0.012 to
    // either side at 10 metres, 0.024 at 20.
    const Vector3 side = Cross(to - from, from - _eye).Normalized() * HalfWidth;
    const Vector3 atFrom = side * Distance(from, _eye), atTo = side * Distance(to, _eye);
    _sketch.AddQuad({}, {from - atFrom, {}, color}, {from + atFrom, {}, color}, {to + atTo, {}, color},
                    {to - atTo, {}, color});
}

void GuidePen::Sphere(Vector3 center, float radius, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto pointAt = [&](float degrees) {
            Vector3 point = center;
            // The second axis wraps round: 0 pairs with 1, 1 with 2, 2 with 0.
            point[axis] += Cos(degrees) * radius;
            point[(axis + 1) % 3] += Sin(degrees) * radius;
            return point;
        };
        for (int degrees = 0; degrees < 360; degrees += DegreesPerSegment)
            Line(pointAt(degrees), pointAt(degrees + DegreesPerSegment), color);
    }
}

void Guide::Draw(Sketch& sketch, const Camera& camera) const {
    if (!Build::IsDebug())
        return;
    GuidePen pen(sketch, camera.GetTransform().Position());
    for (const Component* component : GetObject().Components())
        if (const auto* guide = dynamic_cast<const IGuide*>(component))
            guide->DrawGuides(pen);
}

} // namespace Keldor
