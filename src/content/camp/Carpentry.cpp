/*
 * Turns sizes and colours into the pieces of a building, all made from a few primitives: bevelled
 * blocks, tapering poles, flat faces and sloping rows of tiles. Pieces that repeat get their
 * number from countAlong and are then stretched to fill the length. The builders return shapes by
 * value, which callers paint, move, mirror with Paired, repeat with Ring and add up. Model carries
 * lit and glowing parts side by side through that assembly, and SharedModel finally bakes both
 * into meshes that AddTo can hang on scene objects.
 */
#include "content/camp/Carpentry.h"

namespace Keldor::Carpentry {
namespace {

using namespace Shapes;

// The nearest whole number of pieces, which callers then resize to fit: a length of 1 in pieces of
// 0.3 gives Round(3.33) = 3, each 0.333 long. At least 1, because callers divide by the result.
int countAlong(float length, float each) {
    return Max(1, static_cast<int>(Round(length / each)));
}

/// A fan from the first corner. Its front is where the corners run clockwise.
Shape face(std::initializer_list<Vector3> corners, Color color) {
    Shape shape;
    // The first two corners make no triangle yet. Five corners give 0-1-2, 0-2-3 and 0-3-4, so the
    // outline must be visible in full from its first corner.
    for (const Vector3 corner : corners)
        if (const std::uint32_t index = shape.AddVertex({corner, Vector3::Up, color}); index >= 2)
            shape.AddTriangle(0, index - 1, index);
    return shape;
}

/// A side of a roof that faces -z: from an eave `reach` before the origin to a top edge `height` above it.
Shape slope(float eaveWidth, float topWidth, float reach, float height, const Covering& covering) {
    constexpr float Overlap = 1.25f, Thickness = 0.09f;
    // `across` runs from -0.5 to 0.5, and `down` from 0 at the top edge to 1 at the eave. The
    // width is not clamped, because the tips of the lowest row hang past 1.
    const auto at = [&](float across, float down) {
        return Vector3{across * LerpUnclamped(topWidth, eaveWidth, down), height * (1 - down), -reach * down};
    };
    // At right angles to the slope, whose downward direction is {0, -height, -reach}: their dot
    // product is zero. It points up and outwards.
    const Vector3 lift = Vector3{0, reach, -height}.Normalized() * Thickness;
    const Shape boards = face({at(-0.5f, 1), at(-0.5f, 0), at(0.5f, 0), at(0.5f, 1)}, covering.dark.Shaded(0.85f));
    // Faces show on one side only, so the boards get a second side for the view from beneath the
    // roof.
    Shape side = boards + boards.InsideOut();
    const int rows = countAlong(Vector2{reach, height}.Length(), covering.length);
    for (int row = 0; row < rows; ++row) {
        // Rows are laid from the top down, and each reaches a quarter of a row over the next one.
        // With 4 rows, the last would end at 4.25 / 4, so it is cut off at the eave.
        const float top = float(row) / rows, bottom = Min((row + Overlap) / rows, 1);
        // Counted anew for each row, since a slope that narrows towards the top has room for fewer
        // tiles there.
        const int count = countAlong(Lerp(topWidth, eaveWidth, bottom), covering.width);
        for (int i = 0; i < count; ++i) {
            const float left = float(i) / count - 0.5f, right = left + 1.0f / count, middle = (left + right) / 2;
            // The sines of large steps scatter the shade between 0.4 and 1 of the way to `light`,
            // yet give the same roof on every build.
            const Color color = Lerp(covering.dark, covering.light, 0.7f + 0.3f * Sin(i * 137.0f + row * 71.0f));
            const Vector3 tip = at(middle, bottom + covering.point / rows) + lift * 1.3f;
            const Vector3 lowerLeft = at(left, bottom), lowerRight = at(right, bottom);
            // The tile lies on the boards at its top and is lifted at its lower edge, so it covers
            // the start of the next row. The second face is the dark, thick edge. Both fans start
            // at the tip.
            side += face({tip, lowerLeft + lift, at(left, top), at(right, top), lowerRight + lift}, color) +
                    face({tip, lowerRight + lift, lowerRight, lowerLeft, lowerLeft + lift}, covering.dark);
        }
    }
    return side;
}

Shape pane(const Shape& shape) {
    return shape.Gradient(Palette::Honey, Palette::FlameCore);
}

} // namespace

Model& Model::operator+=(const Model& other) {
    solid += other.solid;
    glowing += other.glowing;
    return *this;
}

// Both parts take the same placement, so panes stay in their frames. The yaw is in degrees.
Model Model::At(Vector3 position, float yaw) const {
    const Placement placement{position, {0, yaw, 0}};
    return {solid.Place(placement), glowing.Place(placement)};
}

// A model without glowing triangles leaves _glowing null, which AddTo takes as the sign to add no
// "Glow" child.
SharedModel::SharedModel(const Model& model)
    : _solid(model.solid.Faceted(0.02f).ToMesh()),
      _glowing(model.glowing.TriangleCount() > 0 ? model.glowing.ToMesh() : nullptr) {}

void SharedModel::AddTo(SceneObject& object) const {
    AddModel(object, _solid);
    if (_glowing)
        object.AddChild("Glow").AddComponent<MeshRenderer>(
            {.mesh = _glowing, .materials = {{.shading = Shading::Unlit}}, .castsShadow = false});
}

// The bevel is a quarter of the smallest side, with the depth counted as 0.12 at most, so it stays
// within 0.03. A tile 0.05 thick gets 0.0125.
Shape Block(Vector3 size, Vector3 middle, Color color) {
    return RoundedBox(size, Min(Min(size.x, size.y), Min(size.z, 0.12f)) * 0.25f, 1).Move(middle).Paint(color);
}

// The order of the ends matters: the pole is a tenth thinner at `to`. Thin ones make do with four
// sides.
Shape Pole(Vector3 from, Vector3 to, float radius, Color color) {
    return Rod(from, to, radius, radius * 0.9f, radius < 0.04f ? 4 : 6).Paint(color);
}

// Each plank is a slab through the whole width and depth, so the house is solid inside. A height
// of 2 gives 7 planks of 0.286.
Shape PlankWalls(Vector3 size, Color color, Color cornerColor) {
    const int planks = countAlong(size.y, 0.3f);
    const float each = size.y / planks;
    Shape walls;
    for (int i = 0; i < planks; ++i)
        walls += Block({size.x, each, size.z}, {0, (i + 0.5f) * each, 0}, color.Shaded(i % 2 ? 0.95f : 1));
    for (const float z : {-size.z / 2, size.z / 2})
        walls += Block({0.17f, size.y, 0.17f}, {size.x / 2, size.y / 2, z}, cornerColor).Paired();
    return walls;
}

Shape LogWalls(Vector3 size) {
    constexpr float Radius = 0.15f, Overhang = 0.25f;
    // The cut ends are found by their normals along y, so the painting has to come before the log
    // is turned. Moving it by half its length centres it for the turns.
    const auto log = [](float length) {
        return Cylinder(Radius * 1.1f, length, 0.03f, 7)
            .PaintFaces([](Vector3, Vector3 n) { return Abs(n.y) > 0.9f ? Palette::CutWood : Palette::PalmBark; })
            .Move({0, -length / 2, 0});
    };
    const Shape across = log(size.x + 2 * Overhang).Rotate({0, 0, 90}).Move({0, 0, size.z / 2}).Ring(2);
    // Raised by one radius, so that the side logs lie half a log higher than those in front and
    // interlock at the corners. The topmost may therefore rise above size.y.
    const Shape along = log(size.z + 2 * Overhang).Rotate({90, 0, 0}).Move({size.x / 2, Radius, 0}).Paired();
    Shape walls;
    for (float y = Radius / 2; y < size.y; y += 2 * Radius)
        walls += (across + along).Move({0, y, 0});
    return walls;
}

Shape BambooRing(float radius, float height) {
    // Canes 0.25 thick stand about 0.2 apart, and the overlap closes the wall.
    const int canes = countAlong(2 * Pi * radius, 0.2f);
    Shape ring;
    for (int i = 0; i < canes; ++i)
        ring += Pole({0, 0, radius}, {0, height, radius}, 0.125f, Lerp(Palette::Bamboo, Palette::Straw, i % 3 * 0.3f))
                    .Rotate({0, 360.0f * i / canes, 0});
    for (const float share : {0.2f, 0.72f})
        ring += Torus(radius + 0.1f, 0.04f, 18, 4).Move({0, height * share, 0}).Paint(Palette::Bark);
    return ring;
}

Shape Deck(Vector3 size, Color color) {
    const int boards = countAlong(size.x, 0.38f), stilts = countAlong(size.x, 1.3f);
    const float each = size.x / boards;
    Shape deck = Block({size.x + 0.1f, 0.16f, size.z - 0.1f}, {0, size.y - 0.16f, 0}, Palette::Bark);
    for (int i = 0; i < boards; ++i)
        deck += Block({each, 0.1f, size.z}, {(i + 0.5f) * each - size.x / 2, size.y - 0.05f, 0},
                      color.Shaded(i % 2 ? 0.94f : 1.03f));
    // `stilts` counts the gaps, so there is one more post than that. Feet start 0.3 below the
    // origin to reach into the ground, and Ring(2) adds the back row.
    for (int i = 0; i <= stilts; ++i) {
        const Vector3 foot{(size.x - 0.3f) * (float(i) / stilts - 0.5f), -0.3f, size.z / 2 - 0.2f};
        deck += Pole(foot, {foot.x, size.y - 0.1f, foot.z}, 0.11f).Ring(2);
    }
    return deck;
}

Shape Steps(float width, float height, Color color) {
    constexpr float Tread = 0.22f;
    // The last rise leads onto the floor itself and needs no step. A height of 0.8 gives 4 rises
    // and 3 steps, 0.6, 0.4 and 0.2 high; a single rise gives an empty shape.
    const int count = countAlong(height, 0.19f);
    Shape steps;
    for (int i = 1; i < count; ++i) {
        const float top = height * (count - i) / count;
        steps += Block({width, top, Tread}, {0, top / 2, (0.5f - i) * Tread}, color.Shaded(i % 2 ? 0.94f : 1));
    }
    return steps;
}

Shape Railing(const std::vector<Vector3>& points, Color color) {
    const Vector3 rail{0, 0.52f, 0};
    Shape railing;
    for (const Vector3 point : points)
        railing += Pole(point, point + rail * 1.2f, 0.065f, color);
    for (std::size_t i = 1; i < points.size(); ++i) {
        railing += Pole(points[i - 1] + rail, points[i] + rail, 0.045f, color);
        const int bars = countAlong(Distance(points[i - 1], points[i]), 0.25f);
        // Bars stand only between the posts: a stretch of 1 has 4 gaps and 3 bars.
        for (int bar = 1; bar < bars; ++bar) {
            const Vector3 foot = Lerp(points[i - 1], points[i], float(bar) / bars);
            railing += Pole(foot, foot + rail, 0.032f, color);
        }
    }
    return railing;
}

Shape GableRoof(Vector3 size, const Covering& covering, Color gableColor) {
    constexpr float Overhang = 0.3f;
    const Vector3 eave{size.x / 2, 0, size.z / 2}, peak{0, size.y, size.z / 2};
    const Shape gable =
        Extrude({{-eave.x * 0.95f, 0}, {eave.x * 0.95f, 0}, {0, size.y * 0.95f}}, size.z - 2 * Overhang);
    // The poles run 18% beyond the peak, so the two of a pair cross above the ridge.
    const Shape crossedPoles = Pole(eave, LerpUnclamped(eave, peak, 1.18f), 0.09f).Paired();
    return slope(size.z, size.z, eave.x, size.y, covering).Rotate({0, 90, 0}).Ring(2) + gable.Paint(gableColor) +
           crossedPoles.Ring(2) + Pole(peak, {0, size.y, -peak.z}, 0.09f);
}

Shape HipRoof(Vector3 size, float ridgeLength, const Covering& covering) {
    const Vector3 peak{ridgeLength / 2, size.y + 0.03f, 0};
    const Shape front = slope(size.x, ridgeLength, size.z / 2, size.y, covering);
    // The end slopes taper to a point at the ridge's end. With a width of 4 and a ridge of 1, the
    // reach is 1.5 and the shift 0.5, which puts the eave at 2.
    const Shape end = slope(size.z, 0, (size.x - ridgeLength) / 2, size.y, covering).Move({0, 0, -peak.x});
    const Shape hips = Pole({size.x / 2, 0.09f, size.z / 2}, peak, 0.085f, covering.dark).Paired();
    return (front + end.Rotate({0, 90, 0}) + hips).Ring(2) +
           Capsule(peak, {-peak.x, peak.y + 0.001f, 0}, 0.12f, 6).Paint(covering.dark);
}

Shape RoundRoof(float radius, float height, const Covering& covering) {
    constexpr int Sides = 10;
    // The radius reaches to the middle of a side, not to a corner. For a radius of 2, each of the
    // ten sides is 4 * Tan(18), about 1.3 wide.
    return slope(2 * radius * Tan(180.0f / Sides), 0, radius, height, covering).Ring(Sides) +
           Cone(radius * 0.15f, height * 0.25f, 8).Move({0, height * 0.87f, 0}).Paint(covering.dark);
}

Shape Awning(Vector3 size, Color stripe) {
    // Made odd, so that both outer stripes have the `stripe` colour: a width of 0.66 gives 2,
    // which becomes 3.
    const int stripes = countAlong(size.x, 0.3f) | 1;
    const float half = size.x / stripes / 2;
    const Vector3 left{-half, -size.y, -size.z}, right{half, -size.y, -size.z}, hem{0, -0.12f, -0.02f};
    const Shape cloth = face({left, {-half, 0, 0}, {half, 0, 0}, right}, {}) +
                        face({left, right, right + hem, Lerp(left, right, 0.5f) + hem * 1.7f, left + hem}, {});
    Shape awning;
    for (int i = 0; i < stripes; ++i)
        awning += cloth.Move({(2 * i + 1) * half - size.x / 2, 0, 0}).Paint(i % 2 ? Palette::White : stripe);
    return awning + awning.InsideOut();
}

Model Window(Color frame, Color shutters) {
    return {Block({0.64f, 0.74f, 0.1f}, {}, frame) + Block({0.76f, 0.08f, 0.24f}, {0, -0.37f, 0}, frame) +
                Pole({0, -0.32f, -0.07f}, {0, 0.32f, -0.07f}, 0.025f, frame) +
                Pole({-0.27f, 0, -0.07f}, {0.27f, 0, -0.07f}, 0.025f, frame) +
                Block({0.17f, 0.68f, 0.08f}, {0.41f, 0, 0}, shutters).Paired(),
            pane(Block({0.5f, 0.6f, 0.13f}, {}, {}))};
}

Model Porthole(float radius, Color frame) {
    return {Torus(radius, 0.055f, 12, 4).Rotate({90, 0, 0}).Paint(frame),
            pane(Cylinder(radius, 0.03f).Rotate({-90, 0, 0}))};
}

Shape Arch(float width, float height, float depth, Color color) {
    const float radius = width / 2;
    std::vector<Vector2> outline{{-radius, 0}, {radius, 0}};
    // Goes on from the right foot over the top to the left, which closes the outline. The height
    // must be at least half the width, or the arc would start below the ground.
    for (float angle = 0; angle <= 180; angle += 30)
        outline.emplace_back(radius * Cos(angle), height - radius + radius * Sin(angle));
    return Extrude(outline, depth).Paint(color);
}

Shape Door(Color color, Color frame) {
    return Arch(0.98f, 1.56f, 0.12f, frame) + Arch(0.76f, 1.45f, 0.16f, color) +
           Geosphere(0.06f, 0).Move({0.24f, 0.68f, -0.11f}).Paint(Palette::Gold);
}

Model Lantern(Color color) {
    return {
        Cone(0.1f, 0.09f, 6).Move({0, -0.09f, 0}).Paint(Palette::DarkBark),
        Ellipsoid({0.13f, 0.15f, 0.13f}, 6).Move({0, -0.21f, 0}).Gradient(color, Lerp(color, Palette::White, 0.5f))};
}

Shape Flag(float height, Color color) {
    const Shape cloth = Extrude({{0, 0}, {0.3f, -0.02f}, {0.7f, -0.16f}, {0.35f, -0.33f}, {0, -0.38f}}, 0.03f);
    return Pole({}, {0, height, 0}, 0.035f) + cloth.Move({0, height - 0.06f, 0}).Paint(color) +
           Geosphere(0.07f, 0).Move({0, height, 0}).Paint(Palette::Gold);
}

} // namespace Keldor::Carpentry
