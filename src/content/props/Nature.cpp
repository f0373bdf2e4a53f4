/*
 * Builds plants, stones and wood as painted, mostly faceted shapes, from a few primitives that are
 * turned, bent, coloured and joined. Seeds drive the variation, so adding, dropping or reordering
 * random draws changes the plants that existing seeds give. Shared helpers provide leaf colours,
 * leaf clumps, blossoms and sawn wood. A palm is put together from a trunk and a crown that must
 * agree on the style's top. A finished shape can then become a mesh that carries a wind weight for
 * each vertex.
 */
#include "content/props/Nature.h"

#include "engine/math/RandomGenerator.h"

namespace Keldor::Props {
namespace {

using namespace Shapes;

/// Leaves are lit as if they all looked a little upwards, as light comes through them.
Shape translucent(const Shape& leaves) {
    Shape result;
    for (Shape::Vertex vertex : leaves.Vertices()) {
        // This test has to come before the normal is bent: with 1.2 added upwards, a unit normal
        // always ends up with a positive y, and no underside would be darkened.
        if (vertex.normal.y < 0)
            vertex.color = vertex.color.Shaded(0.92f);
        vertex.normal = (vertex.normal + Vector3::Up * 1.2f).Normalized();
        result.AddVertex(vertex);
    }
    // The vertices were copied in their old order, so the old indices still fit.
    for (std::size_t i = 0; i < leaves.Indices().size(); i += 3)
        result.AddTriangle(leaves.Indices()[i], leaves.Indices()[i + 1], leaves.Indices()[i + 2]);
    return result;
}

// The blend goes by distance from the leaf's root and reaches 1 at 5/6 of the style's length, so
// the outermost part has the full tip colour.
Shape paintedLeaf(const LeafStyle& style, Color stalk, Color tip) {
    return Leaf(style).Paint([&](Vector3 p, Vector3) { return Lerp(stalk, tip, p.Length() / style.length * 1.2f); });
}

// The turn by seed comes first, so that clumps show different sides of the same ball. Roughening
// comes before scaling, so the bumps stretch with the radii, and the move comes last, so that the
// centre is not scaled.
Shape foliage(Vector3 center, Vector3 radii, int seed, int detail) {
    return Geosphere(1, detail)
        .Rotate({seed * 37.0f, seed * 71.0f, 0})
        .Roughen(0.13f, 0.7f, seed)
        .Scale(radii)
        .Move(center);
}

/// The vertex that lies farthest in that direction.
Vector3 outermost(const Shape& shape, Vector3 direction) {
    // Needs at least one vertex. Of several equally far ones the first is kept.
    Vector3 best = shape.Vertices().front().position;
    for (const Shape::Vertex& vertex : shape.Vertices())
        if (Dot(vertex.position - best, direction) > 0)
            best = vertex.position;
    return best;
}

/// Five petals about a yellow eye, face up.
Shape blossom(Color petals, float radius) {
    Shape shape;
    // The eye lies at height 0 and the petal's corners at 0.2 to 0.25, which makes the blossom a
    // shallow cup. One petal spans about 60 of its 72 degrees, so gaps stay between the five.
    const std::uint32_t eye = shape.AddVertex({{}, Vector3::Up, Lerp(petals, Palette::Yellow, 0.35f)});
    for (const Vector3 corner : {Vector3{-0.42f, 0.2f, 0.72f}, {0, 0.25f, 1}, {0.42f, 0.2f, 0.72f}})
        shape.AddVertex({corner, Vector3::Up, petals});
    shape.AddTriangle(eye, eye + 1, eye + 2);
    shape.AddTriangle(eye, eye + 2, eye + 3);
    // The heart's downward faces are left out, as they would be hidden in the cup.
    const Shape heart = Cone(0.3f, 0.22f, 4).Without([](Vector3, Vector3 n) { return n.y < 0; });
    return (shape.Ring(5) +
            heart.Move({0, 0.1f, 0}).Paint(petals == Palette::Yellow ? Palette::Orange : Palette::Yellow))
        .Scale(radius);
}

/// The profile of a sawn end at that height, from the bark inwards.
std::vector<Vector2> sawnEnd(float radius, float height) {
    // The radii are chosen for paintedWood: the narrow strips from 0.62 to 0.52 and from 0.28 to
    // 0.18 become the dark ring lines, and the strip outside 0.86 becomes bark. Change both
    // together.
    std::vector<Vector2> profile;
    for (const float ring : {1.0f, 0.86f, 0.62f, 0.52f, 0.28f, 0.18f})
        profile.emplace_back(radius * ring, height);
    return profile;
}

Shape paintedWood(const Shape& wood, float radius) {
    return wood
        .PaintFaces([&](Vector3 p, Vector3 n) {
            const float ring = p.Flat().Length() / radius;
            // A face that is not almost level counts as the side. Its shade depends on its
            // direction alone, so a strip of bark keeps one shade from end to end.
            if (Abs(n.y) < 0.99f)
                return Lerp(Palette::Bark, Palette::DarkBark, 0.25f + 0.4f * Noise(n.Flat().Normalized() * 3));
            const bool isLine = (ring > 0.48f && ring < 0.62f) || (ring > 0.15f && ring < 0.28f);
            return ring > 0.84f ? Palette::Bark : isLine ? Palette::WoodRing : Palette::CutWood;
        })
        .Faceted(0.02f);
}

} // namespace

Shape PalmTrunk(const PalmStyle& style) {
    // The default height of 4.5 gives 4.5 * 1.15 = 5.175, cut to 5 joints of 0.9 each. Short palms
    // still get 4.
    const int joints = Max(4, static_cast<int>(style.height * 1.15f));
    const float jointHeight = style.height / joints;
    // The foot starts 0.3 below the ground, so that it shows no gap on uneven land.
    std::vector<Vector2> profile{{0.34f, -0.3f}};
    for (int joint = 1; joint <= joints; ++joint) {
        const float radius = Lerp(0.22f, 0.14f, static_cast<float>(joint) / joints);
        // A joint ends in a lip, with a narrower neck 0.02 above it. At the first of 5 joints the
        // radius is 0.204, so the lip has 0.228 and the neck 0.171. A plain trunk has the necks
        // only.
        if (!style.IsPlain())
            profile.emplace_back(radius * 1.12f, joint * jointHeight);
        profile.emplace_back(radius * 0.84f, joint * jointHeight + 0.02f);
    }
    return Lathe(profile, style.sides)
        .PaintFaces([&](Vector3 p, Vector3) {
            // Joints alternate between two shades. The part below the ground is cut towards 0 and
            // so shares the first joint's shade, as long as it is shorter than a joint.
            return Lerp(Palette::PalmBark, Palette::Bark, static_cast<int>(p.y / jointHeight) % 2 ? 0.45f : 0);
        })
        .Deform([&](Vector3 p) { return p + Vector3::Right * (style.lean * Sin(90 * Min(p.y / style.height, 1))); })
        .Faceted();
}

Shape PalmCrown(const PalmStyle& style) {
    constexpr int Fronds = 8;
    RandomGenerator random(style.seed);
    Shape leaves;
    for (int i = 0; i < Fronds; ++i) {
        // Fronds 0, 3 and 6 are young: shorter, lighter and nearly upright. They skip one random
        // draw below, as their pitch is fixed.
        const bool isYoung = i % 3 == 0;
        const LeafStyle frond{.length = (isYoung ? 1.9f : 2.4f) * random.Range(0.9f, 1.1f),
                              .width = style.IsPlain() ? 0.9f : 1.05f,
                              .droop = random.Range(75, 100),
                              .fold = -22,
                              .widest = 0.45f,
                              .notch = style.IsPlain() ? 0 : 0.35f,
                              .steps = style.sides - 1};
        leaves += paintedLeaf(frond, isYoung ? Palette::Leaf : Palette::DarkLeaf,
                              Lerp(Palette::Leaf, Palette::LightLeaf, isYoung ? 1 : 0.6f))
                      .Rotate({isYoung ? -68 : random.Range(-42, -18), 360.0f * i / Fronds + random.Range(-10, 10), 0});
    }
    const Shape nut = Geosphere(0.16f, 0).Move({0.2f, -0.18f, 0}).Paint(Palette::Coconut);
    // Only the fronds get the translucent lighting; the nuts are solid and keep their own normals.
    // Faceting comes first, because translucent bends the normals it finds.
    return translucent(leaves.Faceted()) + nut.Ring(style.IsPlain() ? 0 : style.coconuts);
}

Shape Palm(const PalmStyle& style) {
    return PalmTrunk(style) + PalmCrown(style).Move(style.Top());
}

Shape LeafyTree(int seed, int detail) {
    const TubeStyle limb{.sides = 5, .steps = 1, .ends = Ends::Flat};
    // The branch starts on the trunk's axis at height 1.2, where its radius of 0.11 fits inside
    // the trunk's 0.18 or so, and its flat end stays hidden.
    const Shape wood = Tube({{{0, -0.3f, 0}, 0.36f}, {{0.05f, 0.5f, 0}, 0.2f}, {{-0.1f, 2.6f, 0}, 0.13f}}, limb) +
                       Tube({{{0, 1.2f, 0}, 0.11f}, {{0.9f, 2.3f, 0.1f}, 0.07f}}, limb);
    const Shape crown = foliage({-0.1f, 3.2f, 0}, {1.35f, 1.05f, 1.35f}, seed, detail) +
                        foliage({1.05f, 2.55f, 0.1f}, {0.9f, 0.7f, 0.9f}, seed + 1, detail) +
                        foliage({-0.9f, 2.5f, -0.4f}, {0.85f, 0.65f, 0.85f}, seed + 2, detail);
    return (wood.Paint(Palette::Bark) + crown.Gradient(Palette::Leaf, Palette::LightLeaf)).Faceted();
}

Shape Bush(int seed) {
    const Shape lumps = foliage({0, 0.35f, 0}, {0.62f, 0.56f, 0.62f}, seed, 1) +
                        foliage({0.55f, 0.2f, -0.15f}, {0.42f, 0.4f, 0.42f}, seed + 1, 0) +
                        foliage({-0.5f, 0.16f, -0.2f}, {0.38f, 0.36f, 0.38f}, seed + 2, 0);
    // An odd seed gives a bright top, an even one a darker top.
    return lumps.Gradient(Palette::DarkLeaf, Lerp(Palette::Leaf, Palette::LightLeaf, seed % 2 ? 0.9f : 0.45f))
        .Faceted();
}

Shape FloweringBush(Color color, int seed) {
    constexpr float GoldenAngle = 137.5f;
    Shape bush = Bush(seed);
    // A copy of the bare bush, so that the search for an outermost point never lands on a blossom
    // added before.
    const Shape leaves = bush;
    for (int i = 0; i < 5; ++i) {
        // The blossoms climb from 28 to 68 degrees above the level while turning by the golden
        // angle, so they spread round the bush without lining up.
        const Vector3 outwards = Quaternion::Euler(-28 - 10.0f * i, GoldenAngle * i, 0) * Vector3::Forward;
        bush += blossom(color, 0.13f).Aim(outwards).Move(outermost(leaves, outwards));
    }
    return bush;
}

Shape Fern(int seed) {
    constexpr int Leaves = 6;
    RandomGenerator random(seed);
    Shape fern;
    // Odd leaves stand at 82 degrees and even ones at 60, which makes an inner and an outer set.
    for (int i = 0; i < Leaves; ++i)
        fern +=
            paintedLeaf({.length = random.Range(0.8f, 1.1f), .width = 0.36f, .droop = 75, .widest = 0.6f, .steps = 3},
                        Palette::DarkLeaf, Palette::LightLeaf)
                .Rotate({i % 2 ? -82.0f : -60.0f, 360.0f * i / Leaves + random.Range(-15, 15), 0});
    return translucent(fern.Faceted());
}

Shape Flower(Color petals) {
    const Vector3 head{0, 0.24f, -0.03f};
    const Shape stalk = Rod({}, head, 0.018f, 0, 3).Paint(Palette::Leaf);
    // Turned about its own eye before the move, so the blossom stays on the stalk's tip while it
    // faces up and towards -z.
    return stalk + blossom(petals, 0.1f).Rotate({-35, 0, 0}).Move(head);
}

Shape GrassTuft(int seed) {
    constexpr int Blades = 4;
    RandomGenerator random(seed);
    Shape tuft;
    for (int i = 0; i < Blades; ++i) {
        Shape blade;
        blade.AddVertex({{-0.05f, 0, 0.02f}, Vector3::Up, Palette::Leaf});
        blade.AddVertex({{0.05f, 0, 0.02f}, Vector3::Up, Palette::Leaf});
        blade.AddVertex({{0, random.Range(0.16f, 0.28f), random.Range(0.07f, 0.16f)}, Vector3::Up, Palette::DarkGrass});
        // The same triangle in both windings, so that the flat blade shows from either side.
        blade.AddTriangle(0, 1, 2);
        blade.AddTriangle(0, 2, 1);
        // Blades are 90 degrees apart and stray by up to 30, so two neighbours stay at least 30
        // degrees apart.
        tuft += blade.Rotate({0, 360.0f * i / Blades + random.Range(-30, 30), 0});
    }
    return tuft;
}

Shape Boulders(int seed) {
    return (Rock({0.85f, 0.85f, 0.7f}, seed).Move({0, 0.18f, 0}) +
            Rock({0.44f, 0.32f, 0.4f}, seed + 1, 0).Move({0.8f, 0.1f, -0.3f}) +
            Rock({0.26f, 0.2f, 0.24f}, seed + 2, 0).Move({-0.6f, 0.06f, -0.55f}))
        .Gradient(Palette::Rock.Shaded(0.9f), Palette::LightRock)
        .Faceted();
}

Shape Stone(float radius, int seed) {
    return Rock(Vector3{1.1f, 0.8f, 1} * radius, seed, 1);
}

Shape Starfish() {
    // The radius is scaled by 1.42 along five arms and by 0.58 midway between them; the height
    // stays as it is.
    const auto toArms = [](Vector3 p) { return p + p.Flat() * (0.42f * Cos(5 * Atan2(p.z, p.x))); };
    return Cone(0.12f, 0.05f, 10).Deform(toArms).Gradient(Palette::Coral, Palette::Orange).Faceted();
}

Shape Seashell() {
    const auto ribs = [](Vector3 p, Vector3) {
        return Repeat(Atan2(p.x, p.z), 90) < 45 ? Palette::Cream : Palette::Pink;
    };
    // Painting must come before the slant, which shifts the points towards -z and would change the
    // angles that ribs reads. The ribs are 45 degrees wide, one for each of the 8 sides.
    return Cone(0.09f, 0.05f, 8)
        .PaintFaces(ribs)
        .Deform([](Vector3 p) { return p + Vector3::Back * (p.y * 1.6f); })
        .Faceted();
}

Shape Log(float radius, float length) {
    std::vector<Vector2> profile = sawnEnd(radius, length);
    // Putting each point in front reverses the lower end, so the profile runs from inside the
    // bottom out to the bark, up the side and inwards again at the top.
    for (const Vector2 point : sawnEnd(radius, 0))
        profile.insert(profile.begin(), point);
    return paintedWood(Lathe(profile, 12), radius);
}

Shape Stump(float radius, float height) {
    std::vector<Vector2> profile = sawnEnd(radius, height);
    // The trunk flares to 1.25 times its radius just below the ground, so no cut is needed at the
    // bottom.
    profile.insert(profile.begin(), {{radius * 1.25f, -0.05f}, {radius * 1.04f, height * 0.4f}});
    // A root begins inside the trunk and ends 0.04 below the ground, which hides both of its ends.
    const Shape root =
        Rod({radius * 0.7f, height * 0.3f, 0}, {radius * 1.75f, -0.04f, 0}, radius * 0.38f, radius * 0.14f, 5);
    return paintedWood(Lathe(profile, 12), radius) + root.Ring(5).Paint(Palette::Bark).Faceted();
}

Shape Stick(float length, float radius, int seed) {
    RandomGenerator random(seed);
    const Vector3 knee{random.Range(-0.05f, 0.05f) * length, length * 0.55f, random.Range(-0.03f, 0.03f) * length};
    const Shape shaft = Tube({{{}, radius}, {knee, radius * 0.9f}, {{0, length, 0}, radius * 0.75f}},
                             {.sides = 6, .steps = 2, .ends = Ends::Flat});
    const Shape twig = Rod(knee, knee + Vector3{0.11f, 0.15f, 0} * length, radius * 0.7f, radius * 0.45f, 5);
    // The limit of 0.75 also catches the twig's end: it points along (0.11, 0.15), so its normal
    // has a y of about 0.81, while the twig's sides stay near 0.6 and get bark.
    return (shaft + twig)
        .PaintFaces([](Vector3, Vector3 n) { return Abs(n.y) > 0.75f ? Palette::CutWood : Palette::Bark; })
        .Faceted();
}

Shape Coconut(float radius) {
    const Shape eye =
        Ellipsoid({0.13f, 0.05f, 0.13f}, 6).Move({0, 1.02f, 0}).Rotate({14, 0, 0}).Paint(Palette::Charcoal);
    const Shape shell = Geosphere(1, 1).Scale({1, 1.1f, 1}).Gradient(Palette::Coconut, Palette::Bark).Faceted(0.06f);
    return (shell + eye.Ring(3)).Scale(radius);
}

float SwayAt(Vector3 point) {
    // On the axis the weight grows faster than the height: 0.225 at 2.5 and 0.55 from 5 upwards.
    // Parts away from the axis gain up to 0.45 more, reached about 2.5 out, which makes frond tips
    // swing. Both terms are 0 at or below the ground, and the sum never exceeds 1.
    const float height = Clamp01(point.y / 5);
    return height * (0.35f + 0.2f * height) + Clamp01(point.y) * Min(point.Flat().LengthSquared() * 0.07f, 0.45f);
}

MeshPtr SwayingMesh(const Shape& plant) {
    Mesh mesh = plant.ToMeshData();
    // The weight travels in the first texture coordinate. Entries match their positions only as
    // long as ToMeshData leaves uvs empty.
    for (const Vector3 position : mesh.positions)
        mesh.uvs.emplace_back(SwayAt(position), 0);
    return Share(std::move(mesh));
}

Material WindMaterial() {
    return {.sway = 0.22f};
}

} // namespace Keldor::Props
