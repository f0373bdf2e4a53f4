/*
 * Measures the open edges of a mesh by adding up how often, and in which direction, its triangles
 * run along each edge.
 */
#include "support/MeshChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Keldor {

float OpenLengthOf(const Mesh& mesh, Winding winding) {
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, int> balance;
    const auto add = [&](Vector3 from, Vector3 to) {
        const Point a{from.x, from.y, from.z}, b{to.x, to.y, to.z};
        // Both directions share one key, so neighbours that run opposite ways cancel to 0. Two
        // that run the same way give 2, which counts double, or as 0 when winding is ignored.
        balance[std::minmax(a, b)] += a < b ? 1 : -1;
    };
    ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) { add(a, b), add(b, c), add(c, a); });
    float length = 0;
    for (const auto& [edge, count] : balance) {
        const auto& [a, b] = edge;
        length +=
            std::abs(winding == Winding::Counts ? count : count % 2) * Distance({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    }
    return length;
}

} // namespace Keldor
