/*
 * Stacks five flattened rings under a stalk, adds a dark entrance, and keeps the mesh after the
 * first call.
 */
#include "content/props/Beehive.h"

#include "content/shapes/Shape.h"

namespace Keldor::Props {
namespace {

using namespace Shapes;

Shape hive() {
    Shape whole = Rod({0, 0.25f, 0}, {0, 0.45f, 0}, 0.04f, 0.025f).Paint(Palette::DarkBark);
    float height = -0.24f;
    // The centres run from -0.24 to 0.24 in steps of 0.12; a ring is 0.2 high, so neighbours
    // overlap and leave no gap.
    for (const float share : {0.55f, 0.86f, 1.0f, 0.88f, 0.58f}) {
        const Shape ring = Ellipsoid({BeehiveRadius * share, 0.1f, BeehiveRadius * share}, 12);
        whole += ring.Gradient(Palette::Copper, Palette::Gold).Move({0, height, 0});
        height += 0.12f;
    }
    return whole + Ellipsoid({0.075f, 0.075f, 0.04f}).Move({0, -0.05f, 0.025f - BeehiveRadius}).Paint(Palette::Ink);
}

} // namespace

MeshPtr BeehiveMesh() {
    static const MeshPtr mesh = hive().ToMesh("Beehive");
    return mesh;
}

} // namespace Keldor::Props
