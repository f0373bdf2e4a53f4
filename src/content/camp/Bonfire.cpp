/*
 * Builds the bonfire's mesh from a ring of stones, leaning logs and a dome of ashes, and hangs it
 * with a fire effect on the object it is given.
 */
#include "content/camp/Bonfire.h"

#include "content/effects/Effects.h"
#include "content/props/Nature.h"

namespace Keldor::Camp {
namespace {

Shape stoneRing() {
    constexpr int Stones = 10;
    Shape ring;
    // Stones stand 36 degrees apart, and their height cycles through 0.12, 0.135 and 0.15; the
    // last and the first, which are neighbours, both have 0.12.
    for (int i = 0; i < Stones; ++i)
        ring += Shapes::Rock({0.18f, 0.12f + 0.015f * (i % 3), 0.13f}, i, 1)
                    .Move({0, 0.07f, 0.53f})
                    .Rotate({0, 360.0f * i / Stones, 0});
    return ring;
}

Shape stackedWood() {
    const Shape log = Props::Log(0.07f, 0.68f).Rotate({-33, 0, 0}).Move({0, 0.02f, 0.38f});
    const Shape ashes = Shapes::Dome(0.5f, 0.06f, 10).Gradient(Palette::Ash, Palette::Charcoal).Faceted();
    return log.Ring(6) + ashes;
}

} // namespace

const MeshPtr& BonfireMesh() {
    static const MeshPtr mesh = (stoneRing() + stackedWood()).ToMesh("Bonfire");
    return mesh;
}

ParticleSystem& AddBonfire(SceneObject& bonfire) {
    AddModel(bonfire, "Wood", BonfireMesh());
    return Effects::AddFire(bonfire, {.position = {0, 0.2f, 0}, .scale = 0.95f});
}

} // namespace Keldor::Camp
