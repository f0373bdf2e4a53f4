/*
 * Makes the island's ground from formulas: a coastline, hills and the table of sites give each
 * node of a jittered grid its height and coverings. nodes() builds that grid once, and the queries
 * and meshes read it: nodeAt interpolates in it for height, turf and slope, CollisionMesh takes
 * all of its triangles, and Ground only those that show through the water, cut and coloured by
 * covering. So drawing, collision and queries agree on the heights, save at the sunken rim that
 * visibleFaces turns up. Points are Vector2 with the world's z as their y.
 */
#include "content/island/Terrain.h"

#include "engine/math/RandomGenerator.h"

#include <array>

namespace Keldor::Terrain {
namespace {

constexpr float Spacing = 1.5f;
constexpr int Columns = static_cast<int>(Extent.Size().x / Spacing) + 1;
constexpr int Rows = static_cast<int>(Extent.Size().y / Spacing) + 1;
constexpr float SeaFloor = -4;
constexpr float BeachWidth = 6.5f;

struct Mound {
    Vector2 center;
    float radius, height;
};

constexpr Mound Hills[] = {{{-38, 32}, 11, 8.5f}, {{-45, 24}, 9, 5},        {{-49, 3}, 11, 7},    {{-25, -3}, 6, 1.5f},
                           {{12, -17}, 7, 2.8f},  {{49, -12}, 10, 6.5f},    {{-1, -34}, 8, 3.5f}, {{-29, -28}, 8, 3.5f},
                           {{30, -8}, 4, 1.2f},   {{37.5f, 7}, 4.5f, 1.6f}, {{-4, -10}, 4, 0.7f}};
/// Sandy cays off the coast; the one north of the lagoon shelters it.
constexpr Mound Cays[] = {{{10, 40}, 4.5f, 0}, {{-10, 41}, 3, 0}};

float noiseAt(Vector2 point, float size, int seed) {
    return Shapes::Noise({point.x / size, 0, point.y / size}, seed);
}

float distanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 span = to - from;
    return Distance(point, Lerp(from, to, Dot(point - from, span) / Max(span.LengthSquared(), 1e-6f)));
}

/// The distance from the coast: positive on land.
float inlandAt(Vector2 point) {
    static const std::vector<Vector2> coast =
        Shapes::Curved({{-54, 22}, {-48, 37},   {-35, 43},   {-25, 35},  {-20, 29},  {-11, 28},  {-4, 23},
                        {4, 21},   {10, 19.5f}, {15, 18.3f}, {20, 20},   {23, 26},   {29, 28},   {34, 23},
                        {38, 18},  {45, 17},    {52, 15},    {58, 4},    {60, -12},  {52, -28},  {37, -36},
                        {19, -35}, {4, -42},    {-14, -39},  {-31, -38}, {-47, -28}, {-55, -12}, {-61, 4}},
                       3, true);
    float distance = Infinity;
    bool isInside = false;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const Vector2 a = coast[i], b = coast[(i + 1) % coast.size()];
        distance = Min(distance, distanceToSegment(point, a, b));
        // Counts the coast's edges to the right of the point; an odd number means inside.
        // Comparing with > at both ends counts a shared corner once and rules out level edges, so
        // InverseLerp never divides by zero here.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y)))
            isInside = !isInside;
    }
    float inland = isInside ? distance : -distance;
    // A cay counts as land of its own: at its centre, inland is its radius, however far off the
    // coast. Even the larger, at 4.5, stays below BeachWidth and so is sand.
    for (const Mound& cay : Cays)
        inland = Max(inland, cay.radius - Distance(point, cay.center));
    return inland;
}

// Where hills overlap the higher one wins; adding them up would raise a false peak between the
// two.
float hillsAt(Vector2 point) {
    float height = 0;
    for (const Mound& hill : Hills)
        height = Max(height, hill.height * SmoothStep(hill.radius, 0, Distance(point, hill.center)));
    return height * (1 + 0.22f * noiseAt(point, 3.2f, 1));
}

float shapeHeight(Vector2 point, float inland) {
    // Land rises to the plain within 3.5 of the coast, and at 1.75 is already at 0.35. The sea bed
    // steepens outwards: 10 out it lies at -2.3, and some 15 out it meets SeaFloor.
    const float swell = 0.28f * Max(0.0f, noiseAt(point, 5, 2)) * SmoothStep(5, 9, inland);
    float height = inland > 0 ? Sites::PlainHeight * Sin(90 * Clamp01(inland / 3.5f)) + swell
                              : Max(SeaFloor, inland * (0.15f - 0.008f * inland));
    height += hillsAt(point);
    // Level a little beyond each site, so that the triangles across its edge are level too.
    for (const Footing footing : {Footing::Water, Footing::Grass, Footing::Sand})
        for (const Site* site : Sites::All)
            if (site->footing == footing) {
                // Full weight reaches 1.2 past the site's edge and then fades over `blend`, so a
                // grass site well inland has no effect from 4.2 out. Near the coast the fade is
                // shorter, which leaves more of the beach its own slope. Sand comes last of the
                // footings and wins where sites overlap.
                const float blend = footing == Footing::Water ? 2.6f : inland < 1 ? 1.2f : 3;
                const float weight = SmoothStep(blend, 0, DistanceTo(*site, point) - Spacing * 0.8f);
                height = Lerp(height, site->position.y - site->depth, weight);
            }
    // Runs last, on the levelled heights. It only lowers: ground above the plain comes down to it
    // within 2 of a camera's line and is untouched from 4.5 out.
    for (const Site* site : Sites::All)
        if (height > site->position.y && site->footing != Footing::Water)
            height =
                Lerp(height, Min(height, Sites::PlainHeight), SmoothStep(4.5f, 2, DistanceToSightLine(*site, point)));
    return height;
}

float shapeGrass(Vector2 point, float inland) {
    // Turf starts BeachWidth in from the coast, or nearer to it on hills: from a hill height of
    // 1.4 up the bonus is 7, more than the whole beach.
    float grass = inland - BeachWidth + 5 * Min(hillsAt(point), 1.4f);
    for (const Site* site : Sites::All) {
        if (site->footing == Footing::Sand)
            grass = Min(grass, DistanceTo(*site, point));
        else if (site->footing == Footing::Grass)
            grass = Max(grass, 1 - DistanceTo(*site, point));
    }
    // The noise comes after the sites, so the edges of clearings waver like the rest of the
    // outline.
    return grass + 0.6f * (noiseAt(point, 2.3f, 3) - 0.4f);
}

/// A corner of the ground's triangles.
struct Node {
    Vector3 position;
    /// Each is above zero where that covering lies.
    float grass, meadow, cliff = -1;
    /// How many halvings of edges it took to make it.
    int halvings = 0;
    bool isRim = false;
};

Node between(const Node& a, const Node& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.grass, b.grass, t), Lerp(a.meadow, b.meadow, t),
            Lerp(a.cliff, b.cliff, t)};
}

/// Bare rock shows where the land is steep.
void markCliffs(std::vector<Node>& grid) {
    constexpr float CliffGradient = 0.92f;
    for (std::size_t i = Columns; i + Columns < grid.size(); ++i) {
        const auto rise = [&](int step) {
            return (grid[i + step].position.y - grid[i - step].position.y) / (2 * Spacing);
        };
        // A gradient of 0.8 along x and 0.6 along z makes 1.0, which is 0.08 beyond CliffGradient
        // and so rock where meadow is 0.
        if (grid[i].position.y > Sites::PlainHeight)
            grid[i].cliff = Vector2{rise(1), rise(Columns)}.Length() - CliffGradient + 0.35f * grid[i].meadow;
    }
}

/// A grid with every second row shifted and every node nudged, so that no rows of facets show.
const std::vector<Node>& nodes() {
    // Nothing called from here may use nodeAt or GroundHeight: they come back to nodes(), and
    // entering a static's initialiser again from within is undefined.
    static const std::vector<Node> grid = [] {
        std::vector<Node> result;
        RandomGenerator random(1);
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column) {
                // Nudges stay under half a cell, at most 0.45 along x and 0.2 along z. nodeAt
                // counts on this when it looks no further than one cell around a point.
                const Vector2 nudge{random.Range(-0.2f, 0.2f) + (row % 2 ? 0.25f : -0.25f), random.Range(-0.2f, 0.2f)};
                const Vector2 point = Extent.min + (Vector2(column, row) + nudge) * Spacing;
                const float inland = inlandAt(point);
                result.push_back({{point.x, shapeHeight(point, inland), point.y},
                                  shapeGrass(point, inland),
                                  noiseAt(point, 4.3f, 4) + 0.4f * noiseAt(point, 2.1f, 5) - 0.1f});
            }
        markCliffs(result);
        return result;
    }();
    return grid;
}

using Face = std::array<std::uint32_t, 3>;

std::array<Face, 2> facesOf(int column, int row) {
    const std::uint32_t near = row * Columns + column, far = near + Columns;
    // Odd rows are shifted right and even ones left, half a cell apart, so the diagonal changes
    // sides with them and stays the short one.
    if (row % 2)
        return {Face{near, far, far + 1}, Face{near, far + 1, near + 1}};
    return {Face{near, far, near + 1}, Face{far, far + 1, near + 1}};
}

std::vector<Face> allFaces() {
    std::vector<Face> faces;
    for (int row = 0; row + 1 < Rows; ++row)
        for (int column = 0; column + 1 < Columns; ++column)
            for (const Face& face : facesOf(column, row))
                faces.push_back(face);
    return faces;
}

Node nodeAt(Vector2 point) {
    const Node openSea{{point.x, SeaFloor, point.y}, -BeachWidth, 0};
    if (!Extent.Contains(point))
        return openSea;
    const Vector2 cell = (point - Extent.min) / Spacing;
    const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
    const auto area = [&](const Node& a, const Node& b) {
        const Vector2 u = a.position.XZ() - point, v = b.position.XZ() - point;
        return u.y * v.x - u.x * v.y;
    };
    for (int r = Max(row - 1, 0); r <= Min(row + 1, Rows - 2); ++r)
        for (int c = Max(column - 1, 0); c <= Min(column + 1, Columns - 2); ++c)
            for (const Face& face : facesOf(c, r)) {
                const Node &first = nodes()[face[0]], &second = nodes()[face[1]], &third = nodes()[face[2]];
                const float u = area(second, third), v = area(third, first), w = area(first, second);
                // Each area is positive for a point inside and weighs the corner opposite. The
                // small tolerance lets a point on a shared edge be found in spite of rounding,
                // instead of dropping through to the open sea. Weights of 1, 1 and 2 go halfway
                // from first to second, then halfway on to third.
                if (Min(u, Min(v, w)) >= -1e-5f)
                    return between(between(first, second, v / Max(u + v, 1e-9f)), third, w / (u + v + w));
            }
    return openSea;
}

using Polygon = std::vector<Node>;

std::vector<Polygon> visibleFaces() {
    // The sea's own grid is coarser, so the bed runs on a little under water that already hides it.
    constexpr float Deepest = -VisibleDepth - 0.4f;
    // Its rim turns up to the surface, or a low look through the shallows would pass over it into the sky.
    const auto turnedUp = [](Node node) {
        node.isRim = node.position.y <= Deepest;
        node.position.y = node.isRim ? -0.05f : node.position.y;
        return node;
    };
    std::vector<Polygon> faces;
    for (const Face& face : allFaces()) {
        const Node &a = nodes()[face[0]], &b = nodes()[face[1]], &c = nodes()[face[2]];
        if (Max(a.position.y, Max(b.position.y, c.position.y)) > Deepest)
            faces.push_back({turnedUp(a), turnedUp(b), turnedUp(c)});
    }
    return faces;
}

Vector3 normalOf(const Polygon& face) {
    // Turned-up corners would tilt the face, so it is lit as if it lay flat.
    if (face[0].isRim || face[1].isRim || face[2].isRim)
        return Vector3::Up;
    return Cross(face[1].position - face[0].position, face[2].position - face[0].position).Normalized();
}

/// The part of a polygon where a covering, times `sign`, is beyond the level.
Polygon clipped(const Polygon& polygon, float Node::* covering, float sign, float level = 0) {
    Polygon part;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Node &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        // A corner exactly on the level is out for either sign. With grass at -1 and 3 and the
        // level at 0, the cut lies a quarter of the way from the lower end.
        const bool isIn = (a.*covering - level) * sign > 0, isNextIn = (b.*covering - level) * sign > 0;
        if (isIn)
            part.push_back(a);
        // Always from the lower end, so that the faces on both sides of an edge find the very same point.
        const Node &low = a.*covering < b.*covering ? a : b, &high = &low == &a ? b : a;
        if (isIn != isNextIn)
            part.push_back(between(low, high, InverseLerp(low.*covering, high.*covering, level)));
    }
    return part;
}

Color sandColor(const Node& node) {
    // A rim node was lifted almost to the surface; coloured by that height it would show as wet
    // sand out at sea.
    const float height = node.isRim ? SeaFloor : node.position.y;
    const Color shallows = Lerp(Palette::WetSand, Lerp(Palette::Foam, Palette::Lagoon, 0.6f), -height * 1.5f);
    const Color dry = Lerp(Palette::Sand, Palette::WetSand, 0.3f * SmoothStep(-1.6f, 0, node.grass));
    return height < 0 ? Lerp(shallows, Lerp(Palette::Lagoon, Palette::DeepSea, 0.35f), SmoothStep(0.8f, 2.4f, -height))
                      : Lerp(Palette::WetSand, dry, height / 0.16f);
}

/// A darker line of sand under the edge of the turf.
Color rimColor(const Node&) {
    return Palette::WetSand;
}

Color grassColor(const Node& node) {
    return Lerp(Palette::Grass, Palette::DarkGrass, 0.06f + 0.55f * Clamp01(-node.meadow) + node.position.y * 0.03f);
}

Color meadowColor(const Node& node) {
    return Lerp(grassColor(node), Palette::LightGrass, 0.4f);
}

Color cliffColor(const Node& node) {
    return Lerp(Palette::Rock, Palette::LightRock, node.position.y / 12);
}

/// Coverings meet along their own outlines, cut across the triangles, and not in a saw's teeth along them.
void addFace(Shape& ground, const Polygon& face, float variation) {
    constexpr float RimWidth = 0.1f;
    // Taken from the whole face before it is cut, so all its pieces are lit as one facet.
    const Vector3 normal = normalOf(face);

    const auto add = [&](const Polygon& part, Color (*colorOf)(const Node&), float contrast) {
        const auto first = static_cast<std::uint32_t>(ground.Vertices().size());
        for (const Node& node : part)
            ground.AddVertex({node.position, normal, colorOf(node).Shaded(1 + variation * contrast)});
        // A fan is enough because cutting a triangle along straight lines leaves convex parts; a
        // part with fewer than three corners adds no triangle.
        for (std::uint32_t i = 2; i < part.size(); ++i)
            ground.AddTriangle(first, first + i - 1, first + i);
    };
    const Polygon soft = clipped(face, &Node::cliff, -1);
    const Polygon green = clipped(soft, &Node::grass, 1), sand = clipped(soft, &Node::grass, -1);
    add(clipped(face, &Node::cliff, 1), cliffColor, 0.06f);
    add(clipped(sand, &Node::grass, -1, -RimWidth), sandColor, 0.016f);
    add(clipped(sand, &Node::grass, 1, -RimWidth), rimColor, 0.016f);
    add(clipped(green, &Node::meadow, -1), grassColor, 0.022f);
    add(clipped(green, &Node::meadow, 1), meadowColor, 0.022f);
}

/// The length of an edge that crosses the turf's outline where a camera comes close to it; otherwise 0.
float coarseLength(const Node& a, const Node& b) {
    constexpr float FineEnough = 0.8f, Close = 1.5f;
    constexpr int MostHalvings = 2;
    const float length = Distance(a.position, b.position);
    // The answer is the same with a and b swapped, as it must be for the two faces that share the
    // edge. An edge of 1.5 is halved once, to 0.75, and then counts as fine.
    if (length < FineEnough || Max(a.halvings, b.halvings) == MostHalvings || (a.grass > 0) == (b.grass > 0))
        return 0;
    for (const Site* site : Sites::All)
        if (site->footing == Footing::Sand && DistanceTo(*site, (a.position + b.position).XZ() / 2) < Close)
            return length;
    return 0;
}

/// Halves coarse edges, which rounds the clearings. The faces on both sides of an edge do alike, so no crack opens.
void addRefinedFace(Shape& ground, const Polygon& face, float variation) {
    int worst = 0;
    float longest = 0;
    for (int i = 0; i < 3; ++i)
        if (const float length = coarseLength(face[i], face[(i + 1) % 3]); length > longest) {
            longest = length;
            worst = i;
        }
    if (longest == 0)
        return addFace(ground, face, variation);
    const Node &from = face[worst], &to = face[(worst + 1) % 3], &apex = face[(worst + 2) % 3];
    Node middle = from.grass < to.grass ? between(from, to, 0.5f) : between(to, from, 0.5f);
    middle.halvings = Max(from.halvings, to.halvings) + 1;
    // Computed anew: a blended value would put the outline just where it was, and halving would
    // round nothing. The height stays the blend, so the ground keeps the shape that nodeAt and the
    // collider have.
    middle.grass = shapeGrass(middle.position.XZ(), inlandAt(middle.position.XZ()));
    addRefinedFace(ground, {from, middle, apex}, variation);
    addRefinedFace(ground, {middle, to, apex}, variation);
}

Shape blendedFace(const Polygon& face) {
    const bool isCliff = face[0].cliff + face[1].cliff + face[2].cliff > 0;
    Shape shape;
    for (const Node& node : face) {
        const Color green = node.meadow > 0 ? meadowColor(node) : grassColor(node);
        const Color soft = Lerp(sandColor(node), green, SmoothStep(-0.5f, 0.5f, node.grass));
        shape.AddVertex({node.position, normalOf(face), isCliff ? cliffColor(node) : soft});
    }
    shape.AddTriangle(0, 1, 2);
    return shape;
}

} // namespace

// Negative inside the site and 0 on its edge. With a length it measures from the line, so the site
// is a strip with round ends.
float DistanceTo(const Site& site, Vector2 point) {
    const Vector2 start = site.position.XZ();
    return (site.length == 0 ? Distance(point, start)
                             : distanceToSegment(point, start, site.At({0, 0, site.length}).XZ())) -
           site.radius;
}

float DistanceToSightLine(const Site& site, Vector2 point) {
    return distanceToSegment(point, site.At({0, 0, -site.approach}).XZ(), site.position.XZ());
}

float DistanceToVista(const Site& site, Vector2 point) {
    constexpr float VistaLength = 8;
    return distanceToSegment(point, site.position.XZ(), site.At({0, 0, site.length + site.radius + VistaLength}).XZ());
}

float GrassAt(Vector2 point) {
    return nodeAt(point).grass;
}

float SlopeAt(Vector2 point) {
    // The two samples lie 1 apart, so their difference is already the gradient along that axis.
    const auto rise = [&](Vector2 step) { return nodeAt(point + step).position.y - nodeAt(point - step).position.y; };
    return Atan2(Vector2{rise({0.5f, 0}), rise({0, 0.5f})}.Length(), 1);
}

std::vector<Patch> Ground() {
    std::vector<Patch> patches;
    RandomGenerator random(2);
    for (const Polygon& face : visibleFaces()) {
        patches.push_back({.corner = face[0].position, .distant = blendedFace(face)});
        // One shade is drawn per face and shared by all the pieces it is refined into, so halving
        // shows no seams. The fixed seed keeps the shades the same in every run.
        addRefinedFace(patches.back().near, face, random.Range(-1, 1));
    }
    return patches;
}

MeshPtr CollisionMesh() {
    static const MeshPtr shared = [] {
        // Node numbers serve as vertex indices, so positions go in just as nodes() orders them.
        // The deep bed is included, at its true height and without the turned-up rim.
        Mesh mesh{.name = "Terrain", .submeshes = {{}}};
        for (const Node& node : nodes())
            mesh.positions.push_back(node.position);
        for (const Face& face : allFaces())
            mesh.submeshes[0].insert(mesh.submeshes[0].end(), face.begin(), face.end());
        return Share(std::move(mesh));
    }();
    return shared;
}

} // namespace Keldor::Terrain

namespace Keldor {

// Outside the terrain's extent this gives SeaFloor, -4.
float GroundHeight(Vector3 position) {
    return Terrain::nodeAt(position.XZ()).position.y;
}

Vector3 OnGround(Vector3 position) {
    return {position.x, GroundHeight(position), position.z};
}

} // namespace Keldor
