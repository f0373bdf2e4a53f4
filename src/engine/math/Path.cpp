/*
 * Turns waypoints into a chain of cubic Bezier segments and measures it, so that a fraction of the
 * length can be turned back into a point. Both factories only arrange control points; the
 * constructor then walks the curve in short pieces and adds up their lengths. PointAt searches
 * that table, and evaluate does the curve arithmetic for both.
 */
#include "engine/math/Path.h"

#include <algorithm>
#include <stdexcept>

namespace Keldor {

Path Path::CatmullRom(const std::vector<Vector3>& points, bool isClosed, int resolution) {
    if (points.empty())
        throw std::invalid_argument("A path needs at least one point.");
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    // Neighbours of an inner point are two steps apart, but at() clamps at an open end and leaves
    // one, hence 3 there and 6 elsewhere. Points at 0, 3 and 6 get a handle of 1 each.
    const auto handle = [&](int i) {
        const bool isEnd = !isClosed && (i == 0 || i == count - 1);
        return (at(i + 1) - at(i - 1)) / (isEnd ? 3.0f : 6.0f);
    };
    std::vector<Vector3> controls{points.front()};
    for (int i = 0; i < (isClosed ? count : count - 1); ++i)
        controls.insert(controls.end(), {at(i) + handle(i), at(i + 1) - handle(i + 1), at(i + 1)});
    return Path(std::move(controls), resolution);
}

Path Path::CubicBezier(Vector3 start, const std::vector<Vector3>& points, int resolution) {
    if (points.size() % 3 != 0)
        throw std::invalid_argument("Each waypoint of a Bezier path needs two control points.");
    std::vector<Vector3> controls{start};
    for (std::size_t i = 0; i < points.size(); i += 3)
        controls.insert(controls.end(), {points[i + 1], points[i + 2], points[i]});
    return Path(std::move(controls), resolution);
}

Path::Path(std::vector<Vector3> controls, int resolution) : _controls(std::move(controls)), _distances{0} {
    Vector3 previous = _controls.front();
    for (int piece = 1; piece <= segmentCount() * resolution; ++piece) {
        const Vector3 point = evaluate(static_cast<float>(piece) / resolution);
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vector3 Path::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    // The first entry beyond `distance`. It is never the first of all, which is 0, so next[-1]
    // exists; at the full length there is none.
    const auto next = std::upper_bound(_distances.begin(), _distances.end(), distance);
    if (next == _distances.end())
        return _controls.back();
    // Pieces travelled, with a part of one. With 2 segments of 10 pieces, 12.5 pieces become 12.5
    // / 20 * 2 = 1.25 segments.
    const float pieces = (next - _distances.begin() - 1) + InverseLerp(next[-1], *next, distance);
    return evaluate(pieces / (_distances.size() - 1) * segmentCount());
}

Vector3 Path::DirectionAt(float fraction) const {
    constexpr float Reach = 0.002f;
    // At either end one of the two points is clamped, and the direction comes from the other side
    // alone.
    return (PointAt(Clamp01(fraction) + Reach) - PointAt(Clamp01(fraction) - Reach)).Normalized();
}

Vector3 Path::evaluate(float segments) const {
    // The very end belongs to the last segment: with 2 segments, 2.0 gives segment 1 and t = 1.
    const int segment = Min(static_cast<int>(segments), segmentCount() - 1);
    const Vector3* p = &_controls[segment * 3];
    const float t = segments - segment, u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

} // namespace Keldor
