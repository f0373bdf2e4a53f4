/*
 * Assembles showpieces from primitives and from the props in Nature, and returns each as a freshly
 * built shape, so a caller that needs one often should keep it. Parts are mostly painted before
 * they are joined, so that they keep their own colours. Heaps and rings are laid out by index and
 * angle instead of by chance. The parts overlap on purpose, which hides their open or flat ends.
 */
#include "content/props/Prizes.h"

#include "content/props/Nature.h"

namespace Keldor::Props {
namespace {

using namespace Shapes;

constexpr float GoldenAngle = 137.5f;

/// The place of one of `count` things that cover a heap evenly, from its top outwards.
Vector3 onHeap(int index, int count, float radius, float height) {
    // The square root gives each thing the same area, so the outer ones are not sparse. Of 17
    // things, index 0 lies at the centre and full height, while index 16 has a share of 0.94: 97%
    // of the radius and 6% of the height. The count must not be 0.
    const float share = static_cast<float>(index) / count, angle = index * GoldenAngle;
    return {radius * Sqrt(share) * Cos(angle), height * (1 - share), radius * Sqrt(share) * Sin(angle)};
}

Shape seedling(float height) {
    const Shape leaf = Leaf({.length = height * 0.75f, .width = height * 0.46f, .droop = 55, .steps = 7});
    // Leaf and stalk sizes all follow from the height, so a small seedling is a true miniature of
    // a large one.
    return Capsule({}, {0, height, 0}, height * 0.05f).Paint(Palette::Sprout) +
           leaf.Rotate({-48, 80, 0}).Ring(2).Move({0, height, 0}).Gradient(Palette::Leaf, Palette::LightLeaf);
}

Shape cottonBoll() {
    return (Sphere(0.085f).Move({0.07f, 0, 0}).Ring(5) + Sphere(0.085f).Move({0, 0.06f, 0})).Paint(Palette::Cotton) +
           Leaf({.length = 0.2f, .width = 0.08f, .droop = -50}).Move({0, -0.08f, 0}).Ring(5).Paint(Palette::Bark);
}

} // namespace

Shape PrizeWood() {
    constexpr float Radius = 0.175f, Length = 0.85f;
    // Centred on its length before the turn, so that it lies along z about the origin and can then
    // roll in place.
    const Shape log = Log(Radius, Length).Move({0, -Length / 2, 0}).Rotate({90, 0, 0});
    Shape pile;
    // Rows of 3, 2 and 1 logs. The bottom row lies at x = -2, 0 and 2 radii, the next at -1 and 1.
    // Rows rise by 1.7 radii, slightly less than the 1.73 at which round logs would just touch, so
    // no gaps show. Turns and small shifts along z keep the logs from looking alike.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
            pile +=
                log.Rotate({0, 0, 40.0f * i})
                    .Move({Radius * (2 * i + row - 2), Radius * (1 + 1.7f * row), 0.05f * Sin(140.0f * (i + 2 * row))});
    return pile + seedling(0.2f).Aim({0.35f, 1, 0}).Move({0.06f, 0.92f, -0.1f});
}

Shape PrizeCotton() {
    Shape basket = Cylinder(0.36f, 0.36f).Paint(Palette::DarkStraw) +
                   Dome(0.46f, 0.34f).Move({0, 0.38f, 0}).Paint(Palette::Cotton);
    // The hoops widen from 0.36 to 0.48 as they rise from 0.05 to 0.39, which gives the straight
    // cylinder inside a flared outline.
    for (int i = 0; i < 5; ++i)
        basket += Torus(0.36f + 0.03f * i, 0.05f, 24, 8)
                      .Move({0, 0.05f + 0.085f * i, 0})
                      .Paint(i % 2 ? Palette::DarkStraw : Palette::Straw);
    constexpr int Bolls = 17;
    for (int i = 0; i < Bolls; ++i) {
        // The white dome below fills the gaps between bolls. Adding 0.2 upwards before aiming
        // keeps the outer bolls from lying flat: the last one still points about 30 degrees above
        // the level.
        const Vector3 place = onHeap(i, Bolls, 0.4f, 0.34f);
        basket += cottonBoll().Scale(1.1f).Aim(place + Vector3::Up * 0.2f).Move(place + Vector3::Up * 0.5f);
    }
    const Shape leaf = Leaf({.length = 0.26f, .width = 0.17f, .droop = 70}).Paint(Palette::LightLeaf);
    return basket + leaf.Rotate({-20, 0, 0}).Move({0, 0.45f, 0.42f}).Ring(7);
}

Shape PrizeSeedlings() {
    // Paired binds to the small seedling alone; the tall one in the middle stays single.
    return Dome(0.56f, 0.22f).Roughen(0.03f, 0.2f).Paint(Palette::Soil).Faceted() +
           seedling(0.55f).Move({0, 0.18f, 0}) + seedling(0.26f).Move({0.33f, 0.12f, -0.16f}).Paired();
}

Shape PrizeSeeds() {
    Shape sack = Lathe(Curved({{0.22f, 0}, {0.38f, 0.1f}, {0.39f, 0.35f}, {0.3f, 0.56f}}), 20).Paint(Palette::Rope) +
                 Torus(0.31f, 0.06f, 20, 8).Move({0, 0.56f, 0}).Paint(Palette::Cloth) +
                 Torus(0.345f, 0.022f, 20).Move({0, 0.475f, 0}).Paint(Palette::Red) +
                 Dome(0.28f, 0.12f).Move({0, 0.56f, 0}).Paint(Palette::Bark) + seedling(0.32f).Move({0, 0.68f, 0});
    const Shape seed = Ellipsoid({0.042f, 0.034f, 0.066f}, 8).Paint(Palette::Honey);
    constexpr int Heaped = 30, Spilled = 9;
    // The heap's radius of 0.26 stays within the sack's mouth, and its seeds lie just above the
    // dark dome that fills it.
    for (int i = 0; i < Heaped; ++i)
        sack += seed.Rotate({0, 70.0f * i, 0}).Move(onHeap(i, Heaped, 0.26f, 0.1f) + Vector3::Up * 0.61f);
    // The first turn sets how a seed lies, the move takes it out past the sack's widest radius of
    // 0.39, and the last turn carries it round the sack. Swapping them would change the layout.
    for (int i = 0; i < Spilled; ++i)
        sack += seed.Rotate({0, 70.0f * i, 0}).Move({0, 0.03f, 0.44f + 0.01f * i}).Rotate({0, i * GoldenAngle, 0});
    return sack;
}

Shape PrizeHut() {
    // 26 posts on a radius of 0.34 stand 0.082 apart and are 0.084 thick, so they just close the
    // wall.
    Shape hut = Cylinder(0.33f, 0.55f).Paint(Palette::Bark) +
                Capsule({0, 0, 0.34f}, {0, 0.55f, 0.34f}, 0.042f, 6).Ring(26).Paint(Palette::Plank);
    // Tiers are 0.3 high but only 0.16 apart, so each covers the open top of the one below. For
    // the last, (tier < 2) is 0, which closes the roof in a point.
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 0.56f - 0.14f * tier;
        hut += Lathe({{radius - 0.04f, 0}, {radius, 0.04f}, {radius * 0.4f * (tier < 2), 0.3f}}, 14)
                   .Move({0, 0.5f + 0.16f * tier, 0})
                   .Gradient(Palette::DarkStraw, Palette::Straw)
                   .Faceted();
    }
    // Made lying flat, then stood up and moved to 0.385, just proud of the posts' outer side at
    // 0.382. Later turns swing it about the hut's axis.
    const Shape window = (Torus(0.075f, 0.022f).Paint(Palette::Cream) + Cylinder(0.075f, 0.01f).Paint(Palette::Water))
                             .Rotate({90, 0, 0})
                             .Move({0, 0.3f, 0.385f});
    return hut + RoundedBox({0.25f, 0.42f, 0.1f}, 0.045f).Move({0, 0.19f, -0.355f}).Paint(Palette::Teal) +
           Sphere(0.02f).Move({0.07f, 0.19f, -0.41f}).Paint(Palette::Gold) + window +
           window.Rotate({0, 105, 0}).Paired() + Flower(Palette::Pink).Scale(0.7f).Move({0.3f, 0, -0.42f}).Paired();
}

Shape PrizeSword() {
    // The blade hangs down from the guard at y = 0, with its tip at -0.85.
    const std::vector<Vector2> blade{{-0.05f, 0},      {0.05f, 0},      {0.075f, -0.25f}, {0.06f, -0.5f},   {0, -0.7f},
                                     {-0.13f, -0.85f}, {-0.12f, -0.6f}, {-0.07f, -0.52f}, {-0.045f, -0.25f}};
    const Shape hilt = (Capsule({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.032f) + Sphere(0.045f).Move({0, 0.25f, 0}) +
                        Tube({{{0.13f, 0, 0}, 0.024f}, {{0.15f, 0.13f, 0}, 0.02f}, {{0, 0.25f, 0}, 0.02f}}))
                           .Paint(Palette::Gold) +
                       Capsule({}, {0, 0.22f, 0}, 0.034f).Paint(Palette::DarkRed) +
                       Ellipsoid({0.04f, 0.04f, 0.05f}).Paint(Palette::Red);
    // Only the blade gets the first scale, so the hilt keeps its proportions. After the tilt and
    // the move the tip lies near (-0.19, 0.07), inside the rock.
    return (Extrude(blade, 0.045f, 0.018f).Scale({1.15f, 0.85f, 1}).Gradient(Palette::Steel, Palette::Glass) + hilt)
               .Scale({1.45f, 1.08f, 1.45f})
               .Rotate({0, 0, -10})
               .Move({0.16f, 0.8f, 0}) +
           Rock({0.3f, 0.17f, 0.26f}, 3).Move({0, 0.04f, 0});
}

// The fruit is lime above y = -0.04 and fully banana yellow at y = -0.24, by the factor (y + 0.24)
// * 5. As its stem starts at the origin, plain turns fan the bunch out from one point. The last
// move brings the lowest fruit down to about the ground.
Shape PrizeBananas() {
    // It hangs from the origin.
    const Shape banana =
        Tube({{{}, 0.03f},
              {{-0.02f, -0.14f, 0}, 0.042f},
              {{0.02f, -0.33f, 0}, 0.095f},
              {{0.2f, -0.57f, 0}, 0.11f},
              {{0.48f, -0.69f, 0}, 0.09f},
              {{0.7f, -0.67f, 0}, 0.03f}},
             {.sides = 7})
            .Paint([](Vector3 at, Vector3) { return Lerp(Palette::Banana, Palette::Lime, (at.y + 0.24f) * 5); }) +
        Sphere(0.036f).Move({0.71f, -0.67f, 0}).Paint(Palette::DarkBark);
    Shape bunch = Capsule({}, {-0.03f, 0.07f, 0}, 0.06f).Paint(Palette::Olive);
    for (const Vector3 angles : {Vector3{0, 0, -8}, {17, 0, 4}, {-17, 0, 4}, {10, 0, 26}, {-10, 0, 26}, {0, 0, 48}})
        bunch += banana.Rotate(angles);
    return bunch.Move({-0.36f, 0.8f, 0});
}

Shape PrizePond() {
    Shape pond = Cylinder(0.44f, 0.015f, 0, 20).Paint(Palette::Water) +
                 Torus(0.2f, 0.018f, 20).Move({0, 0.015f, 0}).Paint(Palette::Foam) +
                 Capsule({{0.1f, 0, 0}, 0.012f}, {{0.21f, 0.15f, 0}, 0.03f}).Ring(7).Paint(Palette::Foam);
    constexpr int Stones = 15;
    // The turn comes after the move, so the stones stand on a circle, 24 degrees apart. The index
    // as seed gives each its own form.
    for (int i = 0; i < Stones; ++i)
        pond += Stone(0.065f, i).Move({0.46f, 0.015f, 0}).Rotate({0, 360.0f * i / Stones, 0});
    return pond;
}

Shape PrizeStand() {
    // The grass disc starts at -0.07 and is 0.07 thick, which puts its top at height 0, where the
    // prizes stand.
    return Lathe({{0.45f, -0.2f}, {0.7f, -0.16f}, {0.74f, -0.09f}, {0.66f, -0.04f}}, 16)
               .Paint(Palette::Sand)
               .Faceted() +
           Cylinder(0.63f, 0.07f, 0.03f, 16).Move({0, -0.07f, 0}).Paint(Palette::Grass).Faceted() +
           GrassTuft().Scale(0.55f).Move({0.52f, 0, 0}).Ring(3);
}

} // namespace Keldor::Props
