/*
 * Builds one mesh out of a raft with a mast and a ragged sail and a bottle, and hangs it under a
 * scene object. Each thing is shaped about its own origin, then turned and set on the ground at
 * its place, so both already stand in the parent's coordinates. The mesh is made at first use and
 * shared by every later call.
 */
#include "content/camp/Wreck.h"

#include "content/island/Sites.h"
#include "content/props/Nature.h"

namespace Keldor::Camp {
namespace {

using namespace Shapes;

Shape raft() {
    constexpr int Logs = 6;
    constexpr float Radius = 0.16f;
    Shape deck;
    for (int i = 0; i < Logs; ++i) {
        // The remainder runs 0, 2, 1, 0, 2, 1, so the logs are 2.5, 2.86 and 2.68 long in turn and
        // the deck's ends come out uneven.
        const float length = 2.5f + 0.18f * (i * 2 % 3);
        deck += Props::Log(Radius, length)
                    .Move({0, -length / 2, 0})
                    .Rotate({90, 0, 0})
                    .Move({(i - 2.5f) * 2 * Radius, Radius, 0});
    }
    for (const float z : {-0.85f, 0.85f})
        deck += Rod({-1.02f, 0.33f, z}, {1.02f, 0.33f, z}, 0.06f, 0.06f, 6).Paint(Palette::Rope);

    const Shape sail = Extrude({{-0.8f, 2.45f},
                                {-0.86f, 1.2f},
                                {-0.5f, 1.45f},
                                {-0.3f, 1.05f},
                                {0.05f, 1.5f},
                                {0.3f, 1.3f},
                                {0.5f, 1.85f},
                                {0.82f, 1.7f},
                                {0.8f, 2.45f}},
                               0.03f);
    const Shape mast = Rod({}, {0, 2.9f, 0}, 0.075f, 0.055f, 6).Paint(Palette::Bark) +
                       Rod({-0.95f, 2.45f, -0.08f}, {0.95f, 2.45f, -0.08f}, 0.045f, 0.045f, 6).Paint(Palette::Bark) +
                       sail.Move({0, 0, -0.12f}).Paint(Palette::Cloth) +
                       Extrude({{0, 2.88f}, {0, 2.6f}, {0.55f, 2.72f}}, 0.02f).Paint(Palette::Red);
    return (deck + mast.Rotate({0, -25, 9}).Move({0, 0.2f, 0.3f})).Faceted();
}

/// Lying on its side.
Shape bottle() {
    const Shape glass = Lathe({{0.075f, 0}, {0.085f, 0.03f}, {0.085f, 0.22f}, {0.035f, 0.3f}, {0.035f, 0.39f}}, 10)
                            .Paint(Palette::Teal);
    const Shape label = Cylinder(0.088f, 0.11f).Move({0, 0.07f, 0}).Paint(Palette::Cream);
    return (glass + label + Cylinder(0.028f, 0.06f).Move({0, 0.38f, 0}).Paint(Palette::Plank))
        .Rotate({0, 0, -78})
        .Move({0, 0.04f, 0});
}

Shape onSand(const Shape& shape, Vector2 place, float yaw) {
    // The turn comes before the move, so that the shape turns about its own origin; place.y is a z
    // coordinate.
    return shape.Rotate({0, yaw, 0}).Move(OnGround({place.x, 0, place.y}));
}

} // namespace

const MeshPtr& WreckMesh() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait for it.
    static const MeshPtr mesh =
        (onSand(raft().Rotate({0, 0, 5}), {-2.1f, 18}, 40) + onSand(bottle(), {-1.15f, 4.85f}, 25)).ToMesh("Wreck");
    return mesh;
}

void AddWreck(SceneObject& parent) {
    AddModel(parent, "Wreck", WreckMesh());
}

} // namespace Keldor::Camp
