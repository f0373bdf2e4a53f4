/*
 * Merges the trees, undergrowth and fruit stalks that the data's fruit type calls for into one
 * model, and makes two fruit meshes. The helpers return shapes already placed in the site's
 * coordinates; trees and stalks share the crown positions, so they meet. AddTrees joins the shapes
 * and collects the bounds of the tall ones for a component on the model's object. The fruit meshes
 * are built once around the origin, so placing them is left to the caller.
 */
#include "content/levels/rockthrow/Grove.h"

#include "content/island/Scenery.h"
#include "content/props/Nature.h"
#include "day/DayTransition.h"

namespace Keldor::Levels::Grove {
namespace {

using namespace RockThrow;
using namespace Shapes;

constexpr Vector3 LeftCrown{-0.8f, 4.05f, TargetDistance + 0.45f}, RightCrown{1.0f, 4.15f, TargetDistance + 0.5f};

/// The crowns tip backwards, so that no leaf hangs before the fruit.
constexpr Vector3 CrownTilt{22, 0, 0};

// The foot stands `lean` short of the crown, so that the leaning trunk arrives under it: a crown
// at x -0.8 with a lean of 0.55 is rooted at -1.35.
Shape palm(Vector3 crown, float lean, int seed) {
    const Props::PalmStyle style{.height = crown.y, .lean = lean, .coconuts = 0, .seed = seed};
    return Props::PalmTrunk(style).Move({crown.x - lean, 0, crown.z}) +
           Props::PalmCrown(style).Place({crown, CrownTilt, Vector3::All(0.8f)});
}

Shape bananaPlant(Vector3 crown, float lean, int seed) {
    const Shape stem = Tube({{{crown.x - lean, -0.1f, crown.z}, 0.24f},
                             {{crown.x - lean * 0.4f, crown.y / 2, crown.z}, 0.16f},
                             {crown, 0.1f}},
                            {.sides = 7, .steps = 3});
    Shape leaves;
    // Even and odd leaves take two pitches, which gives two tiers, and the seed turns the whole
    // crown: 17 degrees for seed 1, 34 for seed 2.
    for (int i = 0; i < 8; ++i)
        leaves += Leaf({.length = 1.75f, .width = 0.7f, .droop = 70, .fold = 12, .widest = 0.55f, .steps = 6})
                      .Paint(Palette::LightLeaf.Shaded(1.25f))
                      .Rotate({i % 2 ? -40.0f : -66.0f, 45.0f * i + 17 * seed, 0});
    return (stem.Gradient(Palette::Olive, Palette::Bamboo) + leaves.Place({crown, CrownTilt})).Faceted();
}

Shape hiveTree() {
    const Vector3 fork{-1.1f, 2.7f, TargetDistance + 0.6f};
    const Shape trunk = Tube({{fork.Flat() + Vector3{-0.15f, -0.2f, 0}, 0.45f},
                              {fork.Flat() + Vector3::Up * 0.6f, 0.28f},
                              {fork, 0.22f},
                              {fork + Vector3{-0.2f, 1.9f, 0.3f}, 0.14f}},
                             {.sides = 7, .steps = 2});
    // Starts at the trunk's fork but thinner, 0.17 against 0.22, so that its end stays buried in
    // the trunk.
    const Shape bough = Tube({{fork, 0.17f},
                              {{-0.2f, 3.65f, TargetDistance + 0.15f}, 0.11f},
                              {{0.7f, 3.87f, TargetDistance}, 0.08f},
                              {{1.6f, 4.4f, TargetDistance + 0.4f}, 0.05f}},
                             {.sides = 6, .steps = 2});
    const Knot clumps[] = {
        {{-1.4f, 5.0f, 1}, 1.2f}, {{0.2f, 5.3f, 1.1f}, 1.1f}, {{1.6f, 4.75f, 0.6f}, 0.8f}, {{-2.4f, 4.4f, 0.8f}, 0.8f}};
    Shape tree = (trunk + bough).Paint(Palette::Bark);
    // A knot serves here as centre and radius, its z counted from TargetDistance. Flattening has
    // to come before the move, or a centre at height 5 would sink to 3.6.
    for (const Knot& clump : clumps)
        tree += Geosphere(clump.radius)
                    .Scale({1, 0.72f, 1})
                    .Move(clump.position + Vector3::Forward * TargetDistance)
                    .Gradient(Palette::LightLeaf, Palette::Sprout);
    return tree.Faceted();
}

Shape stalkTo(Vector3 fruit) {
    const Vector3 crown = Distance(fruit, LeftCrown) < Distance(fruit, RightCrown) ? LeftCrown : RightCrown;
    // Ends at 0.9 of the radius above the fruit's centre, just inside a round fruit, so that no
    // gap shows. The raised middle knot makes the stalk arch over and come down from above.
    const Vector3 end = fruit + Vector3::Up * FruitRadius * 0.9f;
    return Tube({{crown, 0.05f}, {Lerp(crown, end, 0.75f) + Vector3::Up * 0.22f, 0.035f}, {end, 0.03f}},
                {.sides = 5, .steps = 3})
        .Paint(Palette::Olive);
}

/// What of the undergrowth stands tall.
std::vector<Shape> bushes() {
    return {Props::FloweringBush(Palette::Pink, 3).Move({-3, 0, 6.4f}), Props::Bush(4).Move({3.1f, 0, 4.6f})};
}

Shape undergrowth() {
    Shape shape = Props::Fern(1).Move({-1.75f, 0, 5.6f}) + Props::Fern(2).Move({1.9f, 0, 5.8f}) +
                  Props::Stone(0.2f, 5).Move({-1.2f, 0.05f, 4.4f}) +
                  Props::Flower(Palette::Yellow).Move({0.9f, 0, 4.3f});
    for (const Shape& bush : bushes())
        shape += bush;
    return shape;
}

} // namespace

void AddTrees(SceneObject& site, const RockThrowData& data) {
    Shape grove = undergrowth();
    // The flights in and out keep clear of the trees and the bushes as they do of the island's.
    std::vector<Bounds> obstacles;
    for (const Shape& bush : bushes())
        AddBandBounds(bush, {}, obstacles);
    const auto add = [&](const Shape& tree) {
        // Taken tree by tree before the merge, since the joined shape no longer tells them apart.
        // Stalks and the roost's branch skip this and so block nothing.
        AddBandBounds(tree, {}, obstacles);
        grove += tree;
    };
    if (data.fruitType == FruitType::Beehive) {
        add(hiveTree());
    } else {
        const auto tree = data.HasBananas() ? bananaPlant : palm;
        add(tree(LeftCrown, 0.55f, 1));
        add(tree(RightCrown, -0.5f, 2));
        for (const FruitData& fruit : data.allFruits)
            grove += stalkTo(fruit.position);
    }
    if (data.fruitType == FruitType::CoconutBat)
        grove += Tube({{RightCrown, 0.06f},
                       {Roost + Vector3{0.35f, 0.36f, 0}, 0.04f},
                       {Roost + Vector3{-0.42f, 0.33f, 0}, 0.03f}},
                      {.sides = 5})
                     .Paint(Palette::DarkBark);
    // The move empties the list, so every obstacle must be in it by now.
    AddModel(site, "Trees", grove.ToMesh()).GetObject().AddComponent<Day::Obstruction>({std::move(obstacles)});
}

MeshPtr CoconutMesh() {
    static const MeshPtr mesh = Props::Coconut(FruitRadius).Rotate({-100, 0, 0}).ToMesh();
    return mesh;
}

MeshPtr BananasMesh() {
    static const MeshPtr mesh = [] {
        const Shape banana =
            Tube({{{0, 0.26f, -0.02f}, 0.022f},
                  {{0, 0.17f, -0.13f}, 0.06f},
                  {{0, -0.02f, -0.22f}, 0.075f},
                  {{0, -0.2f, -0.18f}, 0.055f},
                  {{0, -0.3f, -0.09f}, 0.015f}},
                 {.sides = 6, .steps = 2})
                .Paint([](Vector3 p, Vector3) {
                    // Colours go by height along the fruit: the knot at 0.26 turns lime, the tip
                    // at -0.3 dark, and those between stay yellow.
                    return p.y > 0.2f ? Palette::Lime : p.y < -0.285f ? Palette::DarkBark : Palette::Banana;
                });
        return banana.Ring(7).ToMesh();
    }();
    return mesh;
}

} // namespace Keldor::Levels::Grove
