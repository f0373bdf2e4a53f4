/*
 * Grows the scenery and makes renderers of it. A Gardener lays the ground, frames and dresses each
 * site that is not on water, then scatters the rest. Every prop passes through `plant`, which
 * refuses places that break its species' rules or crowd an earlier plot, so the order of planting
 * shapes the result. Props gather in three grids of chunks: tall, low and distant. `landMeshes`
 * does all this once and keeps it for `AddLand` and `SceneryBounds`, and `PrepareLand` starts it
 * early on a worker.
 */
#include "content/island/Chunks.h"
#include "content/island/Scenery.h"
#include "content/island/Terrain.h"
#include "content/props/Nature.h"
#include "engine/async/Task.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/render/TieredRenderer.h"

namespace Keldor {
namespace {

constexpr float ChunkSize = 15;
/// From a camera to the middle of a chunk; beyond it the chunk is one plain mesh.
constexpr float DetailDistance = 32;
constexpr Color Blossoms[] = {Palette::White, Palette::Pink, Palette::Yellow, Palette::Coral, Palette::Lilac};

/// A kind of prop, and where it is found.
struct Species {
    // Never empty, since `generatorFor` reads the first. One index picks from this and from
    // `distantVariants`, so the two must match in length and order.
    std::vector<Shape> variants;
    /// What stands in for each far away; without them, nothing does.
    std::vector<Shape> distantVariants;
    /// The room that it needs on the ground, from its middle.
    float radius = 0.5f;
    /// How far it keeps from the sites; below zero it grows into their edges.
    float siteMargin = 0.95f;
    /// How far it keeps from the lines along which cameras look.
    float sightMargin = 2.2f;
    /// How far it keeps from straight behind a site's subject.
    float vistaMargin = 0;
    /// How far its top keeps from the lines along which cameras look, and the cameras fly in; for what leans.
    float crownMargin = 0;
    /// The least and the most of each: see `Terrain::GrassAt`.
    Vector2 grass{-1.5f, Infinity}, height{0.3f, Infinity};
    // In degrees.
    float maxSlope = 35;
    // The least and the most of one factor for all three axes, which keeps the scale even, as
    // `Chunks::AddProp` needs.
    Vector2 scale{0.8f, 1.25f};
    /// Small things cast no shadow, and turn their faces to the cameras.
    bool isSmall = false;
    bool sways = true;
    /// It lies flat, and so may be anywhere on a site.
    bool isMark = false;
};

// Makes one variant for each seed from 0, without the faces near the ground that look down, which
// nobody sees.
template <class Make>
std::vector<Shape> variantsOf(int count, const Make& make) {
    std::vector<Shape> variants;
    for (int seed = 0; seed < count; ++seed)
        variants.push_back(make(seed).Without([](Vector3 p, Vector3 n) { return p.y < 0.05f && n.y < -0.3f; }));
    return variants;
}

/// Plain lumps with the sizes and colours of the shapes.
std::vector<Shape> lumpsLike(const std::vector<Shape>& shapes, Color bottom, Color top) {
    // Lump i takes the box of shape i, so the result can serve as the distant variants of those
    // shapes.
    return variantsOf(static_cast<int>(shapes.size()), [&](int i) {
        const Bounds bounds = shapes[i].GetBounds();
        return Shapes::Geosphere(0.52f, 0).Scale(bounds.Size()).Move(bounds.Center()).Gradient(bottom, top).Faceted();
    });
}

// The near and the distant palms differ only in `Sides`. The same seed gives both the same height
// and lean, so the swap far away keeps the outline. Seeds 0 to 4 give heights from 3.2 to 5.
template <int Sides>
Shape palmVariant(int seed) {
    return Props::Palm({.height = 3.2f + 0.45f * seed,
                        .lean = 0.6f + 0.35f * (seed % 3),
                        .coconuts = seed % 2 * 2,
                        .seed = seed,
                        .sides = Sides});
}

// Seeds 3 to 5 take blossoms 1 to 3: pink, yellow and coral.
Shape bushVariant(int seed) {
    return seed < 3 ? Props::Bush(seed) : Props::FloweringBush(Blossoms[seed - 2], seed);
}

Shape beachFind(int seed) {
    return seed == 0   ? Props::Starfish()
           : seed == 1 ? Props::Seashell()
                       : Shapes::Rock(Vector3{1.2f, 0.7f, 1} * (0.03f * seed), seed, 0).Paint(Palette::LightRock);
}

Shape coral(int seed) {
    const Color color = seed % 2 ? Palette::Coral : Palette::Lilac;
    const Shape branch = Shapes::Rod({0.05f, -0.05f, 0}, {0.22f, 0.3f, 0}, 0.04f, 0.08f, 4);
    return (branch.Ring(4) + branch.Scale(1.2f).Rotate({0, 0, 25}))
        .Gradient(color, Lerp(color, Palette::White, 0.4f))
        .Faceted();
}

/// A flat mark that lies just clear of level ground.
Shape dapple(Vector2 center, Vector2 radii, Color color) {
    constexpr int Corners = 6;
    Shape shape;
    for (int i = 0; i < Corners; ++i) {
        // The minus sign reverses the order of the corners, and with it the side that the
        // triangles face.
        const Vector2 point = center + Scale(radii, {Cos(360.0f * i / Corners), -Sin(360.0f * i / Corners)});
        // The normal points up, so `variantsOf` keeps these faces although they lie below its
        // height limit.
        shape.AddVertex({{point.x, 0.004f, point.y}, Vector3::Up, color});
        // A fan from corner 0: six corners give four triangles.
        if (i >= 2)
            shape.AddTriangle(0, i - 1, i);
    }
    return shape;
}

Shape ripples(int seed) {
    const Color color = Lerp(Palette::Sand, Palette::WetSand, 0.5f);
    if (seed % 2)
        return dapple({}, {0.055f, 0.045f}, color) + dapple({0.13f, 0.07f}, {0.03f, 0.03f}, color);
    return dapple({}, {0.24f, 0.035f}, color) + dapple({0.16f, 0.14f}, {0.15f, 0.028f}, color);
}

Shape clover(int seed) {
    const Color color = seed % 2 ? Palette::LightGrass : Palette::DarkGrass;
    return dapple({}, {0.085f, 0.07f}, color) + dapple({0.17f, 0.08f}, {0.05f, 0.045f}, color);
}

/// Plants the island, the same way every time.
class Gardener {
public:
    Gardener() {
        // Both versions of a patch go by the same corner, so they land in the same square and can
        // replace each other.
        for (const Terrain::Patch& patch : Terrain::Ground()) {
            low.AddAt(patch.corner, patch.near);
            distant.AddAt(patch.corner, patch.distant);
        }
        // The sites come first, while the ground is still free; what is scattered later has to fit
        // around them.
        for (const Site* site : Sites::All)
            if (site->footing != Footing::Water) {
                frame(*site);
                dress(*site);
            }
        plant(_palms, {9, 0, 40}, 1.5f);
        plant(_palms, {12, 0, 41}, 1.5f);
        scatter(_palms, 32);
        scatter(_trees, 16);
        scatter(_boulders, 10);
        scatter(_reef, 14);
        scatter(_bushes, 24);
        scatter(_ferns, 8);
        scatter(_finds, 50);
        scatter(_corals, 12);
        scatter(_flowers, 12, 3);
        scatter(_tufts, 40, 2);
    }

    Chunks tall{ChunkSize}, low{ChunkSize}, distant{ChunkSize};
    std::vector<Bounds> tallBounds;

private:
    struct Plot {
        Vector2 center;
        float radius;
    };

    // Mixes the place with the species, so that different kinds asked for at one point draw
    // different numbers. Changing a species' radius or the triangles of its first variant reseeds
    // it and moves all its plants.
    static RandomGenerator generatorFor(const Species& species, Vector3 point) {
        const int kind = species.variants.front().TriangleCount() + static_cast<int>(species.radius * 100);
        return RandomGenerator(static_cast<int>(point.x * 1e5f + point.z * 100) + kind);
    }

    static bool keepsClearOfSites(const Species& species, Vector2 point) {
        for (const Site* site : Sites::All) {
            // Only grass sites let plants grow in over their edges. Elsewhere the margin is at
            // least 0.1, whatever the species says.
            const float margin = site->footing == Footing::Grass ? species.siteMargin : Max(species.siteMargin, 0.1f);
            // However far a species may grow in, a core of 1.2 stays free: at a site radius of 2,
            // the -3 of the tufts becomes -0.8.
            if (Terrain::DistanceTo(*site, point) < Max(margin, 1.2f - site->radius))
                return false;
            if (Terrain::DistanceToSightLine(*site, point) < species.sightMargin ||
                Terrain::DistanceToVista(*site, point) < species.vistaMargin)
                return false;
        }
        return true;
    }

    static bool keepsCrownClear(const Shape& shape, const Placement& placement, float margin) {
        constexpr float CrownDepth = 1.2f;
        const Matrix4 matrix = placement.ToMatrix();
        // The crown is the top 1.2 as planted, but the vertices are tested before scaling, hence
        // the division: at a scale of 0.8 it is 1.5 of the shape's own height.
        const float top = shape.GetBounds().max.y - CrownDepth / placement.scale.y;
        Bounds crown;
        for (const Shape::Vertex& vertex : shape.Vertices())
            if (vertex.position.y > top)
                crown.Include(matrix.MultiplyPoint(vertex.position));
        // Treats the crown as a circle about its middle, as wide as the longer side of its box.
        const float reach = Max(crown.Size().x, crown.Size().z) / 2;
        for (const Site* site : Sites::All)
            if (Terrain::DistanceToSightLine(*site, crown.Center().XZ()) < margin + reach)
                return false;
        return true;
    }

    bool suits(const Species& species, Vector2 point) const {
        // Marks skip the rules about sites, but still need free ground and the right height, grass
        // and slope.
        if (!species.isMark && !keepsClearOfSites(species, point))
            return false;
        for (const Plot& plot : _plots)
            if (Distance(plot.center, point) < plot.radius + species.radius)
                return false;
        const auto isWithin = [](float value, Vector2 range) { return value >= range.x && value <= range.y; };
        return isWithin(GroundHeight({point.x, 0, point.y}), species.height) &&
               isWithin(Terrain::GrassAt(point), species.grass) && Terrain::SlopeAt(point) <= species.maxSlope;
    }

    /// Tries a few places within `spread` of the point. Its chances hang on that point alone, so that moving one site
    /// leaves the scenery of the others as it is.
    bool plant(const Species& species, Vector3 around, float spread, int tries = 12) {
        // A fresh generator for each call: asking again with the same species and point repeats
        // the same places, and earlier plants then push the new one on to a later try. Each draw
        // below moves the sequence on, so adding or reordering one changes the island.
        RandomGenerator random = generatorFor(species, around);
        for (; tries > 0; --tries) {
            const Vector3 point = around + random.InsideUnitSphere().Flat() * spread;
            if (!suits(species, point.XZ()))
                continue;
            const float scale = random.Range(species.scale.x, species.scale.y);
            // Sinks the foot on a slope so that its lower side does not hang in the air. With a
            // radius of 2 at 30 degrees that is 2 * 0.5 * 0.58, about 0.58.
            const Vector3 sunk = Vector3::Down * (species.radius * 0.5f * Tan(Terrain::SlopeAt(point.XZ())));
            const float yaw = random.Range(-1, 1) * (species.isSmall ? 50 : 180);
            const int variant = random.Integer(0, static_cast<int>(species.variants.size()));
            const Placement placement{OnGround(point) + sunk, {0, yaw, 0}, Vector3::All(scale)};
            // Comes last because it needs the final scale, turn and variant. A refusal costs one
            // try, and nothing has been added yet.
            if (species.crownMargin > 0 && !keepsCrownClear(species.variants[variant], placement, species.crownMargin))
                continue;
            // The near and the distant prop share one measure, so both sway or neither does.
            const Chunks::Measure sway = species.sways ? Props::SwayAt : nullptr;
            (species.isSmall ? low : tall).AddProp(species.variants[variant], placement, sway);
            if (!species.isSmall)
                AddBandBounds(species.variants[variant], placement.ToMatrix(), tallBounds);
            if (!species.distantVariants.empty())
                distant.AddProp(species.distantVariants[variant], placement, sway);
            // The cap lets small things grow close to big ones: a tuft may stand 0.7 + 0.12 from a
            // palm, but a palm planted after another needs 0.7 + 2. Planting the big ones first is
            // what makes room for both.
            _plots.push_back({point.XZ(), Min(species.radius, 0.7f)});
            return true;
        }
        return false;
    }

    /// A portrait view is narrow, so each site gets its own wings: tall at the sides, low between them.
    void frame(const Site& site) {
        const float edge = site.length + site.radius;
        for (const float side : {-1.0f, 1.0f}) {
            // Longer and wider sites get wider wings: with a length of 4 and a radius of 2, `edge`
            // is 6, the wings stand 3.6 to each side and their palms are tried around 8.5 along.
            const float wing = side * (2.4f + 0.2f * edge);
            plant(_palms, site.At({wing, 0, edge + 2.5f}), 2.2f, 30);
            plant(_bushes, site.At({wing * 0.7f, 0, edge + 1.2f}), 1.4f);
            plant(side < 0 ? _boulders : _bushes, site.At({wing, 0, edge + 1}), 2);
            plant(_ferns, site.At({wing * 0.5f, 0, edge + 1}), 1.5f);
            // Runs at least once, even for a site of no length.
            for (float along = 0; along <= site.length; along += 3.5f) {
                // The noise depends on the place alone, so a site gets the same mix each time.
                plant(Shapes::Noise(site.At({side, 0, along})) < 0 ? _ferns : _bushes,
                      site.At({side * (site.radius + 1.3f), 0, along + 1}), 1.2f);
                // Palms line only the far half. At a length of 7 the steps are 0, 3.5 and 7, and
                // only the last gets them.
                if (along > site.length / 2)
                    plant(_palms, site.At({side * (site.radius + 2), 0, along}), 1);
                for (int i = 0; i < 2; ++i)
                    plant(_flowers, site.At({side * 2, 0, along + site.radius}), 1.2f, 4);
            }
        }
    }

    /// The ground under a camera fills half of its picture, so that is where the small things go.
    void dress(const Site& site) {
        // Begins before the site, over part of its approach. The width starts at 1.6 and grows by
        // 0.2 for each unit until it reaches the radius plus 1: at a radius of 2, after 7 units.
        for (float along = -site.approach * 0.55f; along < site.length + site.radius + 1; along += 1) {
            const float width = Min(1.6f + 0.2f * (along + site.approach * 0.55f), site.radius + 1);
            const Vector3 middle = site.At({0, 0, along});
            // Their ranges of grass sort these out: ripples need -0.6 or less and clover 0.4 or
            // more, so no spot suits both.
            for (const Species* species : {&_ripples, &_clover, &_tufts})
                plant(*species, middle, width, 3);
            plant(site.footing == Footing::Grass ? _flowers : _finds, middle, width, 1);
        }
        // A ring of 15 points, 24 degrees apart, just outside the edge. Tufts keep 0.1 off sand
        // sites, so tries that fall inside are refused.
        if (site.footing == Footing::Sand)
            for (float angle = 0; angle < 360; angle += 24)
                plant(_tufts, site.At(Vector3{Sin(angle), 0, Cos(angle)} * (site.radius + 0.2f)), 0.6f, 3);
    }

    void scatter(const Species& species, int count, int clump = 1) {
        RandomGenerator random = generatorFor(species, {});
        // Bounds the search at 60 tries for each plant wanted, so a species with little suitable
        // ground ends up with fewer than `count`.
        for (int tries = count * 60; tries > 0 && count > 0; --tries) {
            const Rect area = Terrain::Extent;
            const Vector3 point{random.Range(area.min.x, area.max.x), 0, random.Range(area.min.y, area.max.y)};
            if (!plant(species, point, 0, 1))
                continue;
            // Only the first of a clump counts: 12 flowers in clumps of 3 make up to 36. The extra
            // calls share one point and so repeat one sequence, which is why each gets more tries
            // than the last.
            --count;
            for (int i = 1; i < clump; ++i)
                plant(species, point, 0.9f, 2 * i + 1);
        }
    }

    const Species _palms{.variants = variantsOf(5, palmVariant<5>),
                         .distantVariants = variantsOf(5, palmVariant<4>),
                         .radius = 2,
                         .siteMargin = 1.8f,
                         .sightMargin = 4,
                         .vistaMargin = 2.1f,
                         .crownMargin = 2.5f,
                         .grass = {-5.5f, Infinity},
                         .scale = {0.85f, 1.1f}};
    const Species _trees{.variants = variantsOf(3, [](int seed) { return Props::LeafyTree(seed); }),
                         .distantVariants = variantsOf(3, [](int seed) { return Props::LeafyTree(seed, 0); }),
                         .radius = 1.8f,
                         .siteMargin = 2.5f,
                         .sightMargin = 4,
                         .vistaMargin = 2.8f,
                         .grass = {1.5f, Infinity},
                         .maxSlope = 42,
                         .scale = {0.75f, 1.1f}};
    // The lumps are sized from plain bushes for all six, so the blossoms of the last three do not
    // show far away.
    const Species _bushes{.variants = variantsOf(6, bushVariant),
                          .distantVariants = lumpsLike(variantsOf(6, Props::Bush), Palette::DarkLeaf,
                                                       Lerp(Palette::Leaf, Palette::LightLeaf, 0.7f)),
                          .radius = 0.6f,
                          .siteMargin = 1.15f};
    const Species _ferns{.variants = variantsOf(3, Props::Fern), .scale = {0.7f, 1.1f}};
    const Species _boulders{.variants = variantsOf(4, Props::Boulders),
                            .distantVariants =
                                lumpsLike(variantsOf(4, Props::Boulders), Palette::Rock, Palette::LightRock),
                            .radius = 0.9f,
                            .siteMargin = 1.5f,
                            .grass = {-Infinity, Infinity},
                            .height = {0, Infinity},
                            .scale = {0.6f, 1.2f},
                            .sways = false};
    // Copies the shapes of `_boulders`, which must be declared above it because members are
    // initialized in order of declaration. The different radius gives it a random sequence of its
    // own.
    const Species _reef{.variants = _boulders.variants,
                        .distantVariants = _boulders.distantVariants,
                        .radius = 1.6f,
                        .siteMargin = 2.6f,
                        .sightMargin = 6,
                        .grass = {-Infinity, Infinity},
                        .height = {-0.7f, 0.1f},
                        .scale = {0.8f, 1.9f},
                        .sways = false};
    const Species _finds{.variants = variantsOf(4, beachFind),
                         .radius = 0.15f,
                         .sightMargin = 0,
                         .grass = {-Infinity, -0.4f},
                         .height = {-0.5f, 0.6f},
                         .isSmall = true,
                         .sways = false};
    const Species _corals{.variants = variantsOf(2, coral),
                          .siteMargin = 0,
                          .sightMargin = 0,
                          .grass = {-Infinity, 0},
                          .height = {-1.1f, -0.7f},
                          .isSmall = true};
    // The seed indexes `Blossoms` directly, so there can be no more variants than colours.
    const Species _flowers{.variants = variantsOf(5, [](int seed) { return Props::Flower(Blossoms[seed]); }),
                           .radius = 0.12f,
                           .siteMargin = -1.8f,
                           .sightMargin = 1.1f,
                           .grass = {0.2f, Infinity},
                           .isSmall = true};
    const Species _tufts{.variants = variantsOf(4, Props::GrassTuft),
                         .radius = 0.12f,
                         .siteMargin = -3,
                         .sightMargin = 0,
                         .grass = {-0.2f, Infinity},
                         .scale = {0.6f, 0.95f},
                         .isSmall = true};

    // Needs nearly level ground, as a mark floats only 0.004 above it: at 0.2 degrees the ground
    // rises about 0.001 over 0.3.
    const Species _ripples{.variants = variantsOf(2, ripples),
                           .radius = 0.25f,
                           .grass = {-Infinity, -0.6f},
                           .height = {0.1f, 1},
                           .maxSlope = 0.2f,
                           .isSmall = true,
                           .sways = false,
                           .isMark = true};
    const Species _clover{.variants = variantsOf(2, clover),
                          .radius = 0.25f,
                          .grass = {0.4f, Infinity},
                          .maxSlope = 0.2f,
                          .isSmall = true,
                          .sways = false,
                          .isMark = true};

    std::vector<Plot> _plots;
};

struct LandMeshes {
    Chunks::Meshes tall, low, distant;
    std::vector<Bounds> tallBounds;
};

// The squares of `near` lead: a far mesh whose square is not among them is not drawn. The keys are
// {z, x}, so the anchor swaps them back.
void addChunks(SceneObject& object, const Chunks::Meshes& near, const Chunks::Meshes& far, bool castsShadow) {
    for (const auto& [square, mesh] : near)
        object.AddComponent<TieredRenderer>({.near = {mesh, {Props::WindMaterial()}, castsShadow},
                                             .farMesh = far.contains(square) ? far.at(square) : nullptr,
                                             .anchor = {square.second, 0, square.first},
                                             .farDistance = DetailDistance});
}

const LandMeshes& landMeshes() {
    // Planted once, by whichever thread asks first, while others wait. The meshes are moved out,
    // and the Gardener with its species and plots is then dropped.
    static const LandMeshes meshes = [] {
        Gardener gardener;
        return LandMeshes{gardener.tall.TakeMeshes(), gardener.low.TakeMeshes(), gardener.distant.TakeMeshes(),
                          std::move(gardener.tallBounds)};
    }();
    return meshes;
}

} // namespace

void PrepareLand() {
    // Called for its effect on the cache: a later `AddLand` finds the meshes ready, or waits for
    // the rest of the work.
    RunAhead([] { landMeshes(); });
    RunAhead([] { ColliderShape::Terrain::Prepare(Terrain::CollisionMesh()); });
}

// Cuts a shape into layers 0.75 high with one box each, so that a leaning palm gets a stack of
// close boxes instead of one wide box full of air.
void AddBandBounds(const Shape& shape, const Matrix4& matrix, std::vector<Bounds>& boxes) {
    constexpr float Band = 0.75f;
    std::map<int, Bounds> bands;
    for (const Shape::Vertex& vertex : shape.Vertices()) {
        const Vector3 point = matrix.MultiplyPoint(vertex.position);
        // Floor rather than a plain cast, so that points below zero get bands of their own: -0.1
        // falls in band -1, not in 0.
        bands[static_cast<int>(Floor(point.y / Band))].Include(point);
    }
    for (auto& [band, box] : bands) {
        // Faces that cross into the next band are held by both.
        if (const auto above = bands.find(band + 1); above != bands.end())
            box.max.y = above->second.min.y;
        boxes.push_back(box);
    }
}

// The reference stays valid for the rest of the program. Asking before the land is ready plants it
// here, or waits.
const std::vector<Bounds>& SceneryBounds() {
    return landMeshes().tallBounds;
}

void AddLand(SceneObject& island) {
    const LandMeshes& meshes = landMeshes();
    addChunks(island.AddChild("Growth"), meshes.tall, {}, true);
    addChunks(island.AddChild("Ground"), meshes.low, meshes.distant, false);
}

} // namespace Keldor
