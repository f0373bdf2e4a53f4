/*
 * Builds the water as one flat grid whose colour and opacity come from the depth of the terrain
 * beneath it, and the rocky islets from a table. Both sets of meshes live in function statics that
 * fill on first use, so PrepareSea only has to touch them on a worker. AddSea then hangs the
 * finished meshes on the island; if it runs while the worker is still building, the static's
 * initialisation makes it wait.
 */
#include "content/island/Chunks.h"
#include "content/island/Scenery.h"
#include "content/island/Terrain.h"
#include "content/props/Nature.h"
#include "engine/async/Task.h"

namespace Keldor {
namespace {

constexpr float Spacing = 2.4f;
constexpr float ChunkSize = 52;
/// Beyond the far clip of any camera over the island.
constexpr float Horizon = 400;
/// From here on the sea is its deepest blue.
constexpr float OpenDepth = 3.6f;

struct Islet {
    Vector3 position;
    float radius, height;
    int palms;
};

/// Spread so that one is in view from every site, whose cameras see only a narrow wedge.
constexpr Islet Islets[] = {{{12, 0, 118}, 24, 21, 0},  {{-38, 0, 92}, 13, 8, 2},   {{58, 0, 96}, 15, 11, 2},
                            {{-12, 0, 72}, 4.5f, 4, 1}, {{34, 0, 66}, 3.5f, 5, 0},  {{-105, 0, 30}, 16, 12, 2},
                            {{108, 0, 0}, 14, 9, 2},    {{-20, 0, -105}, 18, 12, 2}};

// The two alpha terms reach 0.55 and 0.45, so the water turns fully opaque half a unit short of
// VisibleDepth, before the terrain's drawn bed ends. At the very edge it keeps 0.3.
Color waterColor(float depth) {
    const Color color = Lerp(Palette::Lagoon, Palette::DeepSea, SmoothStep(0.3f, OpenDepth, depth));
    return color.WithAlpha(Lerp(0.3f, 0.55f, depth) + 0.45f * SmoothStep(0.9f, Terrain::VisibleDepth - 0.5f, depth));
}

/// Judged by the depth, as if every beach shelved alike.
float distanceFromShore(Vector3 position) {
    constexpr float Shelving = 0.17f;
    // Negated because ground under water is negative: a bed at -1.7 counts as 10 from the shore,
    // and dry land comes out below zero.
    return -GroundHeight(position) / Shelving;
}

/// Close together over the terrain, with one long step to the horizon at each end.
std::vector<float> gridLines(float from, float to) {
    std::vector<float> lines{-Horizon};
    for (int step = 0; from + step * Spacing <= to; ++step)
        lines.push_back(from + step * Spacing);
    lines.push_back(Horizon);
    return lines;
}

Shape surface() {
    const std::vector<float> xs = gridLines(Terrain::Extent.min.x, Terrain::Extent.max.x);
    const std::vector<float> zs = gridLines(Terrain::Extent.min.y, Terrain::Extent.max.y);
    Shape sea;
    std::vector<float> depths;
    for (const float z : zs)
        for (const float x : xs) {
            // The two outer lines on each side take OpenDepth without asking the ground, so the
            // long strips out to the horizon are one even blue.
            const bool isRim = x <= xs[1] || x >= xs[xs.size() - 2] || z <= zs[1] || z >= zs[zs.size() - 2];
            depths.push_back(isRim ? OpenDepth : -GroundHeight({x, 0, z}));
            sea.AddVertex({{x, 0, z}, Vector3::Up, waterColor(depths.back())});
        }
    const auto addUnlessBuried = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // A triangle is dropped only when all three corners are buried by 0.2 or more. With depths
        // of -0.5, -0.3 and 0.1 it stays, so the water still runs in under the beach.
        if (Max(depths[a], Max(depths[b], depths[c])) > -0.2f)
            sea.AddTriangle(a, b, c);
    };
    const auto columns = static_cast<std::uint32_t>(xs.size());
    // Vertices run along x, row after row. The last in a row has no right-hand neighbour, and
    // without the test its triangles would span back to the start of the next row.
    for (std::uint32_t near = 0; near + columns < depths.size(); ++near)
        if ((near + 1) % columns != 0) {
            addUnlessBuried(near, near + columns, near + 1);
            addUnlessBuried(near + columns + 1, near + 1, near + columns);
        }
    return sea;
}

/// A peak of unit height and radius: green shoulders under a crag.
Shape peak(int seed) {
    return Shapes::Lathe({{1, -0.1f}, {0.8f, 0.16f}, {0.56f, 0.32f}, {0.38f, 0.56f}, {0.25f, 0.86f}, {0.1f, 1}}, 11)
        .Roughen(0.1f, 0.35f, seed)
        .PaintFaces([](Vector3 p, Vector3 n) {
            return p.y + 0.3f * Shapes::Noise(p * 5) - 0.4f * n.y > 0.4f
                       ? Palette::Rock
                       : Lerp(Palette::Grass, Palette::Leaf, p.y * 2.2f);
        });
}

Shape isletShape(const Islet& islet, int seed) {
    const float radius = islet.radius;
    Shape land = Shapes::Lathe({{radius * 1.08f, -0.2f}, {radius * 0.92f, 0.5f}, {0, 0.6f}}, 12)
                     .Deform([&](Vector3 p) { return p + p.Flat() * (0.12f * Shapes::Noise(p / radius * 2, seed)); })
                     .Paint(Palette::Sand) +
                 peak(seed).Scale({radius * 0.85f, islet.height, radius * 0.8f}) +
                 peak(seed + 20)
                     .Scale({radius * 0.5f, islet.height * 0.5f, radius * 0.5f})
                     .Move({radius * (seed % 2 - 0.5f), 0, -radius * 0.2f});
    // Faces that point down can't be seen from above and are left out. The palms are added after
    // this, so neither step touches them.
    land = land.Without([](Vector3, Vector3 n) { return n.y < -0.5f; }).Faceted();
    for (int i = 0; i < islet.palms; ++i)
        land += Props::Palm({.height = 3.5f, .coconuts = 0, .seed = i, .sides = 4})
                    .Move({radius * 0.78f, 0.4f, 0})
                    .Rotate({0, 40 + 47.0f * i, 0});
    return land.Move(islet.position);
}

const Chunks::Meshes& waterMeshes() {
    static const Chunks::Meshes water = [] {
        Chunks chunks(ChunkSize);
        chunks.AddSurface(surface(), distanceFromShore);
        return chunks.TakeMeshes();
    }();
    return water;
}

// Each islet's seed is its place in the table, so a new row in the middle reshapes the islets
// after it.
const std::vector<MeshPtr>& isletMeshes() {
    static const std::vector<MeshPtr> islets = [] {
        std::vector<MeshPtr> meshes;
        for (const Islet& islet : Islets)
            meshes.push_back(isletShape(islet, static_cast<int>(meshes.size())).ToMesh());
        return meshes;
    }();
    return islets;
}

} // namespace

void PrepareSea() {
    RunAhead([] {
        waterMeshes();
        isletMeshes();
    });
}

SceneObject& AddSea(SceneObject& island) {
    for (const MeshPtr& mesh : isletMeshes())
        island.AddChild("Islet").AddComponent<MeshRenderer>({.mesh = mesh, .castsShadow = false});
    SceneObject& sea = island.AddChild("Sea");
    for (const auto& [square, mesh] : waterMeshes())
        AddModel(sea, mesh, {.shading = Shading::Water});
    return sea;
}

} // namespace Keldor
