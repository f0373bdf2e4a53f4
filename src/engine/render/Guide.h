#pragma once

#include "engine/render/Sketch.h"

namespace Keldor {

/// Collects the lines of a guide drawing, in world space.
class GuidePen {
public:
    GuidePen(Sketch& sketch, Vector3 eye) : _sketch(sketch), _eye(eye) {}

    void Line(Vector3 from, Vector3 to, Color color);
    /// As three circles.
    void Sphere(Vector3 center, float radius, Color color);

private:
    Sketch& _sketch;
    Vector3 _eye;
};

/// For a component whose reach, path or sight a developer wants to see. Only debug builds show the lines.
class IGuide {
public:
    virtual ~IGuide() = default;
    virtual void DrawGuides(GuidePen& pen) const = 0;
};

/// Shows the guide drawings of the components on its object.
class Guide : public SceneSketcher {
public:
    void Draw(Sketch& sketch, const Camera& camera) const override;
};

} // namespace Keldor
