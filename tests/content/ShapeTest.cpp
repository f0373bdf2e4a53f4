/*
 * Measures generated shapes from their triangle lists alone: the signed volume they enclose, the
 * edges left unpaired and the corners whose normal disagrees with the face. One table puts solids
 * of known volume through these three checks, so a hole, a face turned inwards and a wrong size
 * each fail under the name of their case. The leaf is checked for its normals and its droop but
 * not for closed edges or volume. The last test follows paint and normals through a deformation.
 */
#include "content/shapes/Shape.h"

#include "content/props/Nature.h"
#include "support/RuntimeTest.h"

#include <array>
#include <map>

namespace Keldor {
namespace {

using namespace Shapes;

/// Negative for a shape that faces inwards.
float volumeOf(const Shape& shape) {
    // Sums the signed tetrahedra between the origin and each triangle. On a closed shape the parts
    // outside it cancel, so the result does not depend on where the shape lies.
    float volume = 0;
    const auto at = [&](std::size_t i) { return shape.Vertices()[shape.Indices()[i]].position; };
    for (std::size_t i = 0; i < shape.Indices().size(); i += 3)
        volume += Dot(at(i), Cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

/// Edges that no other triangle runs along the other way, between exactly the same points.
int openEdgesOf(const Shape& shape) {
    // Keyed by position and not by index, because corners that share a point may be separate
    // vertices with their own normals or colours. The match is exact: points that differ in the
    // last bit leave an edge open.
    std::map<std::array<float, 6>, int> balance;
    for (std::size_t i = 0; i < shape.Indices().size(); ++i) {
        const Vector3 a = shape.Vertices()[shape.Indices()[i]].position;
        // The third corner wraps to the first: for the triangle at 3, 4, 5 the edges are 3-4, 4-5
        // and 5-3.
        const Vector3 b = shape.Vertices()[shape.Indices()[i % 3 == 2 ? i - 2 : i + 1]].position;
        ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
        --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
    // An unpaired edge stands at 1 and its reverse at -1, so counting the positive entries counts
    // it once.
    int open = 0;
    for (const auto& [edge, count] : balance)
        open += count > 0;
    return open;
}

// Counts corners, not triangles: a face that is turned round adds three.
int normalsAgainstTheirFace(const Shape& shape) {
    int wrong = 0;
    const auto at = [&](std::size_t i) { return shape.Vertices()[shape.Indices()[i]]; };
    for (std::size_t i = 0; i < shape.Indices().size(); ++i) {
        const std::size_t face = i - i % 3;
        const Vector3 span =
            Cross(at(face + 1).position - at(face).position, at(face + 2).position - at(face).position);
        // Written as a negation so that a NaN counts as wrong. A triangle without area does too,
        // since its span is zero.
        wrong += !(Dot(span, at(i).normal) > 0 && Abs(at(i).normal.Length() - 1) < 1e-3f);
    }
    return wrong;
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    const float ball = 4 * Pi / 3;
    // An L of area 3; its last point lies on the straight side from (2, 0) to (0, 0), so the
    // outline also has a corner that does not turn.
    const std::vector<Vector2> corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    const struct {
        const char* name;
        Shape shape;
        // The volume of the ideal solid. The bowl, for example, is a cylinder of 8 pi less a
        // hollow of radius 1 and depth 1, which leaves 7 pi.
        float volume;
    } cases[] = {
        {"ellipsoid", Ellipsoid({1, 2, 3}, 24), 6 * ball},
        {"geosphere", Geosphere(1, 2), ball},
        {"dome", Dome(1, 2, 24), ball},
        {"cone", Cone(1, 3, 24), Pi},
        {"cylinder", Cylinder(1, 2), 2 * Pi},
        {"profile written downwards", Lathe({{1, 2}, {1, 0}}), 2 * Pi},
        {"bowl", Lathe({{2, 0}, {2, 2}, {1, 2}, {1, 1}}, 24), 7 * Pi},
        {"torus", Torus(2, 1, 24, 16), 4 * Pi * Pi},
        {"capsule pointing down", Capsule({0, 2, 0}, {0, 0, 0}, 1, 24), 2 * Pi + ball},
        {"pointed rod", Rod({1, 0, 0}, {4, 0, 0}, 1, 0, 24), Pi},
        {"curved tube", Tube({{{2, 0, 0}}, {{0, 2, 0}}, {{-2, 0, 0}}}, {.sides = 24}), 0.19f},
        {"box", RoundedBox({1, 2, 3}, 0.1f), 6},
        {"box that is all corners", RoundedBox({2, 2, 2}, 5, 6), ball},
        {"concave outline", Extrude(corner, 1), 3},
        {"bevelled outline", Extrude(corner, 1, 0.05f), 3},
        {"blade", Extrude(StarOutline(4, 2, 1), 0.1f, 0.05f), 0.54f},
        {"rock", Rock({1, 1, 1}, 3), 0.85f * ball},
        {"log", Props::Log(1, 2), 2 * Pi},
        {"mirrored", Cone(1, 3, 24).Aim({1, 1, 0}).Move({3, 0, 0}).Paired(), 2 * Pi},
        {"bent and roughened", Sphere(1, 24).Bend(20).Roughen(0.03f, 0.5f).Faceted().Smooth(), ball},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(openEdgesOf(shape), 0);
        EXPECT_EQ(normalsAgainstTheirFace(shape), 0);
        // A tenth of slack, because flat faces only approximate the curved solids.
        EXPECT_NEAR(volumeOf(shape), volume, volume * 0.1f);
    }
}

TEST(Shapes, ALeafDroopsAndIsLitOnBothSides) {
    const Shape leaf = Leaf({.length = 2, .droop = 90, .notch = 0.5f});
    EXPECT_EQ(normalsAgainstTheirFace(leaf), 0);
    // A length of 2 bent through 90 degrees is a quarter circle of radius 2 / (pi / 2) = 4 / pi,
    // and its tip hangs one radius down.
    EXPECT_NEAR(leaf.GetBounds().min.y, -4 / Pi, 0.05f);
}

TEST(Shapes, FacesKeepTheirOwnPaintAndNormalWhenDeformed) {
    const Shape shape =
        Cylinder(1, 1)
            .PaintFaces([](Vector3, Vector3 n) { return n.y > 0.9f ? Palette::CutWood : Palette::Bark; })
            .Faceted(0)
            .Deform([](Vector3 p) { return Vector3{p.x, p.y * (2 + p.x), p.z}; });
    // The top at y = 1 becomes the slope y = 2 + x, whose normal runs along (-1, 1, 0). The
    // equality works both ways: cut wood nowhere else, and no other colour on the slope.
    for (const Shape::Vertex& vertex : shape.Vertices())
        EXPECT_EQ(vertex.color == Palette::CutWood, Angle(vertex.normal, {-1, 1, 0}) < 1);
}

} // namespace
} // namespace Keldor
