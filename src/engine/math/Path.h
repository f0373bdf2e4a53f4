#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Keldor {

/// A smooth curve in space, measured so that it can be travelled at an even speed.
class Path {
public:
    /// How many straight pieces measure each segment.
    static constexpr int DefaultResolution = 10;

    /// Through every point. A closed one comes round to the first again.
    static Path CatmullRom(const std::vector<Vector3>& points, bool isClosed = false,
                           int resolution = DefaultResolution);
    /// From `start`; `points` holds each waypoint followed by the two control points of the segment that leads to it.
    static Path CubicBezier(Vector3 start, const std::vector<Vector3>& points, int resolution = DefaultResolution);

    float Length() const { return _distances.back(); }
    /// `fraction` is of the length, and is clamped to [0, 1].
    Vector3 PointAt(float fraction) const;
    /// A unit vector; zero on a path without length.
    Vector3 DirectionAt(float fraction) const;

private:
    Path(std::vector<Vector3> controls, int resolution);
    int segmentCount() const { return static_cast<int>(_controls.size() / 3); }
    Vector3 evaluate(float segments) const;

    /// The start, and then each segment's two control points and its end.
    std::vector<Vector3> _controls;
    std::vector<float> _distances;
};

} // namespace Keldor
