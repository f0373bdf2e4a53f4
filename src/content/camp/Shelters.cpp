#include "content/camp/Shelters.h"

namespace Keldor::Camp {
namespace {

using namespace Shapes;

constexpr Vector3 LeanToRidge{0, 1.85f, -0.9f}, LeanToFoot{0, 0, 1.3f};

Shape forkedPost(float x) {
    const Vector3 fork{x, LeanToRidge.y - 0.16f, LeanToRidge.z};
    return (Rod({x * 1.04f, -0.05f, fork.z}, fork, 0.09f, 0.07f, 6) +
            Rod(fork, fork + Vector3{0, 0.34f, -0.16f}, 0.065f, 0.04f, 6) +
            Rod(fork, fork + Vector3{0, 0.3f, 0.17f}, 0.065f, 0.04f, 6))
               .Paint(Palette::Bark)
               .Faceted() +
           Torus(0.075f, 0.03f, 8, 4).Move(fork).Paint(Palette::Rope);
}

Shape leanToRafters() {
    Shape rafters;
    for (const float x : {-0.95f, 0.0f, 0.95f})
        rafters += Rod(LeanToFoot + Vector3{x, 0, 0}, LeanToRidge + Vector3{x, 0.22f, -0.15f}, 0.05f, 0.045f, 6);
    return rafters.Paint(Palette::PalmBark).Faceted();
}

Shape leanToRoof() {
    const Shape frond = Leaf({.length = 1.35f, .width = 0.7f, .droop = 8, .fold = -8, .notch = 0.15f});
    Shape roof;
    for (int i = 0; i < 6; ++i) {
        const Vector3 across{(i - 2.5f) * 0.45f, 0.17f + 0.02f * (i % 2), 0};
        const Color color = Lerp(Palette::Leaf, Palette::LightLeaf, i % 2 ? 1 : 0.45f);
        for (const float down : {0.0f, 0.28f, 0.56f})
            roof += frond.Rotate({36, 0, 0}).Move(Lerp(LeanToRidge, LeanToFoot, down) + across).Paint(color);
        roof += Leaf({.length = 0.75f, .width = 0.55f, .droop = 75, .fold = -10})
                    .Rotate({-12, 180 - (i - 2.5f) * 5, 0})
                    .Move(LeanToRidge + across + Vector3::Forward * 0.12f)
                    .Paint(color);
    }
    return roof.Faceted();
}

Shape leanToBed() {
    return (RoundedBox({1.8f, 0.14f, 0.85f}, 0.06f).Move({0, 0.05f, -0.3f}).Paint(Palette::Straw) +
            Capsule({-0.68f, 0.18f, -0.55f}, {-0.68f, 0.18f, -0.05f}, 0.12f, 8).Paint(Palette::Cloth))
        .Faceted();
}

} // namespace

BuiltPart BuiltPart::From(const char* name, const Shape& inPlace) {
    const Vector3 middle = inPlace.GetBounds().Center();
    return {name, inPlace.Move(-middle).ToMesh(name), middle};
}

const std::vector<BuiltPart>& LeanToParts() {
    const Vector3 reach{1.5f, 0, 0};
    static const std::vector<BuiltPart> parts{
        BuiltPart::From("LeftPost", forkedPost(-1.25f)),
        BuiltPart::From("RightPost", forkedPost(1.25f)),
        BuiltPart::From(
            "Ridge", Rod(LeanToRidge - reach, LeanToRidge + reach, 0.075f, 0.065f, 6).Paint(Palette::Bark).Faceted()),
        BuiltPart::From("Rafters", leanToRafters()),
        BuiltPart::From("Roof", leanToRoof()),
        BuiltPart::From("Bed", leanToBed())};
    return parts;
}

SceneObject& AddShelter(SceneObject& parent, int level, const Placement& placement) {
    SceneObject& shelter = parent.AddChild("Shelter" + std::to_string(level), placement);
    for (const BuiltPart& part : LeanToParts())
        AddModel(shelter, part.name, part.mesh, {.position = part.position});
    return shelter;
}

} // namespace Keldor::Camp
