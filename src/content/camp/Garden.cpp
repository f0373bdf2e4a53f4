/*
 * Generates the meshes of a fenced soil plot and its cotton, keeps them in function-local statics
 * built on first use, and assembles them into scene objects. AddGarden is where the paths meet: it
 * puts the frame, the tinted soil and the hidden plants under one plot object, then hands
 * references to them to the GardenController. The frame parts, plant spots and boll places are
 * also exposed as lists, so that whatever reads them lines up with the camp's own plot.
 */
#include "content/camp/Garden.h"

#include "content/island/Sites.h"
#include "content/props/Nature.h"
#include "day/camp/GardenController.h"

namespace Keldor::Camp {
namespace {

using namespace Shapes;

constexpr int Rows = 3;
constexpr float RowSpacing = 0.64f, LogRadius = 0.11f;

/// The log at the back of the plot.
Shape frameLog(float height) {
    // Longer than the soil so that the corners cross: 2 + 5 * 0.11 = 2.55. The axis lies at z = 1
    // + 0.055, so the log's inner side overlaps the soil's edge by 0.055 and leaves no gap.
    const float length = SoilSize.x + 5 * LogRadius;
    return Props::Log(LogRadius, length).Rotate({0, 0, 90}).Move({length / 2, height, SoilSize.y / 2 + LogRadius / 2});
}

Shape fence() {
    const Shape picket = Extrude({{-0.07f, 0}, {0.07f, 0}, {0.07f, 0.5f}, {0, 0.6f}, {-0.07f, 0.5f}}, 0.04f);
    Shape fence = RoundedBox({SoilSize.x + 0.3f, 0.07f, 0.04f}, 0.01f, 1).Move({0, 0.36f, 0.04f}).Paint(Palette::Plank);
    // Nine pickets from x = -1.04 to 1.04, under a rail 2.3 long. Turning comes before moving, so
    // a picket leans about its own foot, by at most 3 degrees.
    for (int i = -4; i <= 4; ++i)
        fence += picket.Rotate({0, 0, 3 * Sin(i * 130.0f)}).Move({i * 0.26f, 0, 0}).Paint(Palette::CutWood);
    return fence.Move({0, 0, SoilSize.y / 2 + 0.26f}).Faceted();
}

Shape cottonBush() {
    const Shape leaf = Leaf({.length = 0.33f, .width = 0.22f, .droop = 45, .steps = 3});
    // The upper leaves start at 36 degrees, half the lower ring's step of 72, so the first of them
    // falls between two lower ones.
    Shape bush = leaf.Rotate({-35, 0, 0}).Ring(5).Move({0, 0.08f, 0}).Paint(Palette::Leaf) +
                 leaf.Scale(0.85f).Rotate({-50, 36, 0}).Ring(4).Move({0, 0.22f, 0}).Paint(Palette::LightLeaf);
    // The stems end at the places where CottonPlantMesh sets its bolls. Both read the same list,
    // so moving a place moves stem and boll together.
    for (const Vector3 boll : CottonBollPlaces())
        bush += Rod({}, boll, 0.02f, 0.012f, 3).Paint(Palette::DarkLeaf);
    return bush;
}

Shape cottonBoll() {
    const Shape tuft = Geosphere(0.066f, 0).Move({0.04f, 0, 0});
    return (tuft.Ring(3) + Geosphere(0.06f, 0).Move({0, 0.045f, 0})).Smooth().Paint(Palette::Cotton) +
           Cone(0.07f, 0.05f, 5).Rotate({180, 0, 0}).Move({0, -0.035f, 0}).Paint(Palette::Bark);
}

} // namespace

const std::vector<BuiltPart>& GardenFrameParts() {
    // Left, right and front are the back log turned about the plot's middle, which works because
    // the soil is square. The side logs lie 0.04 higher than the other two where they cross at the
    // corners.
    static const std::vector<BuiltPart> parts{
        BuiltPart::From("BackLog", frameLog(0.07f)), BuiltPart::From("LeftLog", frameLog(0.11f).Rotate({0, -90, 0})),
        BuiltPart::From("RightLog", frameLog(0.11f).Rotate({0, 90, 0})),
        BuiltPart::From("FrontLog", frameLog(0.07f).Rotate({0, 180, 0})), BuiltPart::From("Fence", fence())};
    return parts;
}

void AddGardenFrame(SceneObject& plot) {
    for (const BuiltPart& part : GardenFrameParts())
        AddModel(plot, part.name, part.mesh, {.position = part.position});
}

MeshPtr SoilMesh() {
    static const MeshPtr mesh = [] {
        constexpr int Cells = 9;
        Shape soil;
        for (int z = 0; z <= Cells; ++z)
            for (int x = 0; x <= Cells; ++x) {
                const Vector3 point{SoilSize.x * (x / float(Cells) - 0.5f), 0, SoilSize.y * (z / float(Cells) - 0.5f)};
                // Grid rows 0, 3, 6 and 9 are sunk as furrows. The plants at z = -0.64, 0 and 0.64
                // fall between them, since the inner furrows are at about -0.33 and 0.33. Lumps
                // are subtracted too, so the surface never rises above SoilHeight.
                const float furrow = z % 3 == 0 ? 0.05f : 0, lump = 0.012f * Abs(Noise(point * 5));
                const std::uint32_t at =
                    soil.AddVertex({point + Vector3::Up * (SoilHeight - furrow - lump), Vector3::Up, Color::White});
                if (x > 0 && z > 0) {
                    // Vertices are laid row by row, Cells + 1 to a row, so at - Cells - 1 is the
                    // neighbour one row back and at - 1 the one to the left. For vertex 11 the
                    // cell's other corners are 1, 0 and 10. The first row and column have no such
                    // neighbours and are skipped.
                    soil.AddTriangle(at, at - Cells - 1, at - Cells - 2);
                    soil.AddTriangle(at, at - Cells - 2, at - 1);
                }
            }
        return soil.Faceted().ToMesh("Soil");
    }();
    return mesh;
}

const std::vector<Placement>& PlantSpots() {
    static const std::vector<Placement> spots = [] {
        std::vector<Placement> result;
        for (int i = 0; i < Rows * Rows; ++i) {
            const int row = i / Rows, column = i % Rows;
            // Spot 5 is row 1, column 2, so it stands at x = 0.64, z = 0. The turn of 77 degrees
            // per spot keeps the identical meshes from looking alike.
            result.push_back({{(column - 1) * RowSpacing, SoilHeight, (row - 1) * RowSpacing}, {0, i * 77.0f, 0}});
        }
        return result;
    }();
    return spots;
}

const std::vector<Vector3>& CottonBollPlaces() {
    static const std::vector<Vector3> places{{0, 0.6f, 0.03f}, {0.18f, 0.44f, -0.07f}, {-0.17f, 0.41f, -0.09f}};
    return places;
}

MeshPtr CottonBushMesh() {
    static const MeshPtr mesh = cottonBush().ToMesh("CottonBush");
    return mesh;
}

MeshPtr CottonBollMesh() {
    static const MeshPtr mesh = cottonBoll().ToMesh("CottonBoll");
    return mesh;
}

MeshPtr CottonPlantMesh() {
    static const MeshPtr mesh = [] {
        Shape plant = cottonBush();
        for (const Vector3 place : CottonBollPlaces())
            plant += cottonBoll().Move(place);
        return plant.ToMesh("CottonPlant");
    }();
    return mesh;
}

Day::GardenController& AddGarden(SceneObject& camp) {
    SceneObject& plot = camp.AddChild("Garden", Sites::Garden.Pose());
    AddGardenFrame(plot);
    // The mesh's vertices are white, so this tint alone decides the colour, and the controller can
    // change it through the renderer.
    MeshRenderer& soil = AddModel(plot, "Soil", SoilMesh(), {}, {.color = SoilGrassColor});
    SceneObject& plantsParent = plot.AddChild("Plants");
    // Hidden at the start, in keeping with the grass tint of a plot that waits for seeds.
    plantsParent.SetActive(false);
    std::vector<Ref<Transform>> plants;
    for (const Placement& spot : PlantSpots())
        plants.emplace_back(AddModel(plantsParent, "Cotton", CottonPlantMesh(), spot).GetTransform());
    return plot.AddComponent<Day::GardenController>({.smallScale = Vector3::All(SmallPlantScale),
                                                     .mediumScale = Vector3::All(MediumPlantScale),
                                                     .largeScale = Vector3::All(LargePlantScale),
                                                     .dirtRenderer = soil,
                                                     .plantsParent = plantsParent,
                                                     .allPlants = plants,
                                                     .dirtColor = SoilDirtColor,
                                                     .grassColor = SoilGrassColor});
}

} // namespace Keldor::Camp
