/*
 * Builds the axe's mesh once and hands out the same one afterwards. Head and handle are modelled
 * upright, with the handle along +y, then joined and turned so that the handle runs along +z.
 */
#include "content/props/Axe.h"

#include "content/shapes/Shape.h"

namespace Keldor::Props {
namespace {

using namespace Shapes;

Shape head() {
    const std::vector<Vector2> blade{{0.07f, 0.055f},  {-0.06f, 0.05f},   {-0.17f, 0.1f},
                                     {-0.17f, -0.12f}, {-0.06f, -0.055f}, {0.07f, -0.055f}};
    const std::vector<Vector2> edge{{-0.155f, 0.098f}, {-0.21f, 0.125f},  {-0.24f, 0.05f},
                                    {-0.24f, -0.06f},  {-0.205f, -0.15f}, {-0.155f, -0.115f}};
    // Thins the head to 15% at x = -0.24, rising to its full thickness at x = -0.03.
    const auto sharpen = [](Vector3 p) {
        return Vector3{p.x, p.y, p.z * Lerp(0.15f, 1, InverseLerp(-0.24f, -0.03f, p.x))};
    };
    return (Extrude(blade, 0.09f, 0.012f).Paint(Palette::Red) + Extrude(edge, 0.085f, 0.008f).Paint(Palette::Steel))
        .Deform(sharpen)
        .Faceted(0.02f);
}

Shape handle() {
    const Shape shaft = Tube(
        {{{0.015f, -0.03f, 0}, 0.036f}, {{0, 0.08f, 0}, 0.026f}, {{0.012f, 0.42f, 0}, 0.027f}, {{0, 0.79f, 0}, 0.03f}});
    return shaft.Paint(Palette::Plank) + Rod({0, 0.04f, 0}, {0.007f, 0.28f, 0}, 0.032f, 0.032f).Paint(Palette::Leather);
}

} // namespace

MeshPtr AxeMesh() {
    // The handle still runs along y here, so the head goes up by AxeEdge.z, which the turn makes
    // its z.
    static const MeshPtr mesh = (handle() + head().Move({0, AxeEdge.z, 0})).Rotate({90, 0, 0}).ToMesh("Axe");
    return mesh;
}

} // namespace Keldor::Props
