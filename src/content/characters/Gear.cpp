/*
 * Builds hair, hats, eyewear and other small pieces as shapes that a caller adds together and puts
 * on a figure. The head pieces are laid out about the middle of the head, with +x to his right and
 * +z to the front. Hats are modelled with their rim near y = 0 and go through worn, which seats
 * them on the skull; lenses are modelled facing +y and go through onEye. Spike is the building
 * block of the locks, tails and horns.
 */
#include "content/characters/Gear.h"

#include "content/characters/HumanRig.h"

namespace Keldor::Human::Gear {
namespace {

using namespace Palette;
using namespace Shapes;

/// Where a hat meets the head, and the head's radius there, with its hair.
constexpr float HatLine = 0.105f, HatRadius = 0.243f;

/// Pushed back a little, so that the brows show.
Shape worn(const Shape& hat) {
    // The lift comes before the turn, so the hat swings about the middle of the head and stays
    // seated. Whatever must line up with a hat has to repeat both.
    return hat.Scale({1, 1, 0.95f}).Move({0, HatLine, 0}).Rotate({-13, 0, 0});
}

Shape onEye(const Shape& lens, float lift) {
    // EyePlace is on the right, so callers pair or mirror the result. The added share of forward
    // turns the lens further to the front than the skull under it, which slopes away sideways.
    const Vector3 place = OnFace(EyePlace), normal = (HeadNormal(place) + Vector3::Forward * 0.3f).Normalized();
    return lens.Aim(normal).Move(place + normal * lift);
}

} // namespace

Shape Spike(Vector3 root, Vector3 middle, Vector3 tip, float radius, int steps) {
    // A radius of zero closes the tip to a point. The sides grow with the steps: 1 step gives 5
    // sides, 2 give 6 and 3 give 7.
    return Tube({{root, radius * 0.9f}, {middle, radius}, {tip, 0}},
                {.sides = 4 + steps, .steps = steps, .ends = Ends::Flat});
}

Shape Blossom(float radius, Color petals, Color heart) {
    Shape blossom;
    constexpr int Corners = 15;
    blossom.AddVertex({{0, radius * 0.1f, 0}, Vector3::Up, petals.Shaded(0.85f)});
    // Each third corner is drawn in to 0.55 of the radius, so 15 corners make five petals with two
    // outer corners each. The pitch of -12 lifts the rim into a shallow cup.
    for (int i = 0; i < Corners; ++i)
        blossom.AddVertex(
            {Quaternion::Euler(-12, 360.0f * i / Corners, 0) * Vector3{0, 0, i % 3 ? radius : radius * 0.55f},
             Vector3::Up, petals});
    // Vertex 0 is the middle and the rim is 1 to 15. The remainder closes the ring: the last
    // triangle is 0, 15, 1.
    for (int i = 0; i < Corners; ++i)
        blossom.AddTriangle(0, 1 + i, 1 + (i + 1) % Corners);
    return blossom + Cone(radius * 0.33f, radius * 0.3f, 5).Move({0, radius * 0.14f, 0}).Paint(heart);
}

Shape Quiff(Color hair) {
    // The first five locks stay single and lean different ways; the two at the nape and the
    // temples are paired.
    return (Spike({-0.1f, 0.15f, 0.1f}, {0.01f, 0.185f, 0.165f}, {0.15f, 0.125f, 0.185f}, 0.062f, 3) +
            Spike({-0.08f, 0.17f, 0.04f}, {0.03f, 0.24f, 0.1f}, {0.17f, 0.27f, 0.13f}, 0.068f, 3) +
            Spike({-0.06f, 0.17f, -0.02f}, {-0.03f, 0.26f, 0.01f}, {0.07f, 0.33f, -0.01f}, 0.064f, 3) +
            Spike({-0.06f, 0.17f, 0.1f}, {-0.135f, 0.155f, 0.125f}, {-0.2f, 0.07f, 0.125f}, 0.05f) +
            Spike({0, 0.16f, -0.08f}, {-0.04f, 0.22f, -0.14f}, {-0.08f, 0.25f, -0.24f}, 0.06f) +
            Spike({0.06f, 0.04f, -0.19f}, {0.08f, -0.08f, -0.185f}, {0.11f, -0.19f, -0.19f}, 0.06f, 1).Paired() +
            Spike({0.15f, 0.13f, 0.04f}, {0.215f, 0.08f, 0.06f}, {0.232f, -0.02f, 0.065f}, 0.042f, 1).Paired())
        .Paint(hair);
}

Shape Fringe(Color hair) {
    return (Spike({-0.05f, 0.17f, 0.12f}, {0.02f, 0.15f, 0.17f}, {0.09f, 0.105f, 0.19f}, 0.04f, 1) +
            Spike({0.15f, 0.13f, 0.06f}, {0.205f, 0.07f, 0.08f}, {0.225f, -0.02f, 0.08f}, 0.04f, 1).Paired())
        .Paint(hair);
}

Shape Mane(Color hair, float length) {
    const auto lock = [&](float yaw) {
        return Spike({0, 0.1f, -0.15f}, {0, -length * 0.5f, -0.175f}, {0, -length, -0.22f}, 0.095f, 1)
            .Rotate({0, yaw, 0});
    };
    // The middle lock is not paired, as its mirror image would lie on top of it. The others give
    // five locks in all, at 0, 32 and 64 degrees to either side.
    return (lock(0) + lock(32).Paired() + lock(64).Paired()).Paint(hair);
}

Shape Hat(const HatStyle& style) {
    constexpr float BandHeight = 0.05f;
    const float top = HatRadius * style.taper;
    // With the default style the radius goes from 0.243 at the foot to about 0.216 at 68% of the
    // height and 0.146 at the top edge, so the crown bulges before it closes.
    const auto crown = Lathe({{HatRadius, 0},
                              {Lerp(top, HatRadius, 0.55f), style.height * 0.68f},
                              {top * 0.8f, style.height},
                              {0, style.height + 0.015f}},
                             12);
    // The profile runs out along the underside and back over the top, and both ends lie inside the
    // crown's foot, where they do not show. A negative droop turns the edge up.
    const auto brim = Lathe({{HatRadius * 0.8f, -0.01f}, {style.brim, -style.droop}, {HatRadius * 0.9f, 0.025f}}, 14);
    return worn((crown + brim).Paint(style.color) +
                Cylinder(HatRadius + 0.006f, BandHeight, 0, 12).Move({0, 0.012f, 0}).Paint(style.band));
}

Shape Cap(Color color, float height) {
    return worn(Dome(HatRadius + 0.012f, height, 12).Move({0, -0.01f, 0}).Paint(color));
}

Shape Headband(Color color, float thickness) {
    return worn(Torus(HatRadius + 0.002f, thickness, 12, 5).Paint(color));
}

Shape Tails(Color color) {
    return (Spike({0.16f, 0.06f, -0.17f}, {0.27f, 0.05f, -0.21f}, {0.38f, -0.02f, -0.22f}, 0.036f, 1) +
            Spike({0.16f, 0.06f, -0.17f}, {0.24f, -0.02f, -0.21f}, {0.3f, -0.15f, -0.2f}, 0.036f, 1))
        .Paint(color);
}

Shape Tricorn(Color color, Color trim) {
    const auto pinched = [](Vector3 p) {
        // `corner` is -1 at the front and 1 at 60 degrees to either side and at the back. A brim
        // point at radius 0.33 and height 0.14 goes to about 0.41 and 0.09 at a corner, but to
        // 0.25 and 0.19 at the front, where the skull sits.
        const float corner = Cos(3 * Atan2(p.x, p.z) + 180), flare = InverseLerp(0, 0.13f, p.y);
        return p.Flat() * (1 + corner * 0.24f * flare) + Vector3::Up * (p.y * (1 - corner * 0.35f));
    };
    const Shape brim =
        Lathe({{HatRadius - 0.01f, -0.01f}, {0.33f, 0.14f}, {HatRadius - 0.04f, 0.04f}}, 12).Paint(color) +
        Torus(0.33f, 0.014f, 12, 3).Move({0, 0.14f, 0}).Paint(trim);
    const Shape skull =
        Extrude({{-0.02f, -0.04f},
                 {0.02f, -0.04f},
                 {0.022f, -0.018f},
                 {0.04f, 0.005f},
                 {0.024f, 0.036f},
                 {-0.024f, 0.036f},
                 {-0.04f, 0.005f},
                 {-0.022f, -0.018f}},
                0.02f)
            .Paint(White) +
        Cone(0.011f, 0.005f, 4).Aim(Vector3::Forward).Move({0.016f, 0.004f, 0.01f}).Paint(Black).Paired();
    return worn(brim.Deform(pinched) + Dome(0.2f, 0.21f, 9).Paint(color) +
                skull.Rotate({6, 0, 0}).Move({0, 0.09f, 0.246f}));
}

Shape Horns(Color color, float size) {
    const Vector3 root{0.17f, 0.15f, 0};
    // Size scales the offsets and not the root, so horns of any size grow from the same spot.
    return Spike(root, root + Vector3{0.14f, 0.05f, 0} * size, root + Vector3{0.17f, 0.24f, 0.02f} * size,
                 0.052f * size)
        .Paint(color)
        .Paired();
}

Shape AnimalEars(Color fur, Color lining) {
    return (Ellipsoid({0.08f, 0.08f, 0.04f}, 8).Paint(fur) +
            Dome(0.046f, 0.016f, 7).Aim(Vector3::Forward).Move({0, 0, 0.03f}).Paint(lining))
        .Move({0.18f, 0.225f, 0.01f})
        .Paired();
}

Shape Goggles(Color frame, Color glass, float pitch) {
    const Shape lens =
        Cylinder(0.068f, 0.04f, 0, 9).Paint(frame) + Cone(0.051f, 0.012f, 9).Move({0, 0.04f, 0}).Paint(glass);
    // The turn is about the middle of the head, so the lenses slide up over the brow. At 47
    // degrees the eye's point moves from y = -0.005, z = 0.205 to about y = 0.146, z = 0.143.
    return onEye(lens, 0.028f).Paired().Rotate({-pitch, 0, 0});
}

Shape Sunglasses(Color color) {
    const Shape lens = Dome(0.07f, 0.014f, 9).Scale({1.05f, 1, 0.88f}).Paint(color);
    return (onEye(lens, 0.009f) +
            Tube({{{0, 0.02f, 0.228f}, 0.009f}, {{0.16f, 0.025f, 0.178f}, 0.009f}, {{0.25f, 0.02f, 0.03f}, 0.009f}},
                 {3, 1, Ends::Flat})
                .Paint(color))
        .Paired();
}

Shape EyePatch() {
    const Shape string = Torus(0.236f, 0.008f, 16, 3).Scale({1.02f, 1, 0.94f}).Move({0, 0.052f, 0}).Rotate({0, 0, -24});
    // Patch and string are built for the right eye and mirrored together, so the slanting string
    // still crosses the patch.
    return (onEye(Dome(0.064f, 0.018f, 9), 0.004f) + string).Paint(Black).Mirror();
}

} // namespace Keldor::Human::Gear
