/*
 * Draws the island's sites, its map, and the shapes and plants it is made from. The pages of sites
 * share drawSites and differ only in weather and period. They and the postcards place the camera
 * in each site's own coordinates, then have the environment play for that camera. Shapes and
 * plants go through exhibit, one object at a time.
 */
#include "Gallery.h"
#include "content/island/Island.h"
#include "content/props/Nature.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace Keldor::Playtest {
namespace {

using Environment::Period;
using Environment::Weather;
using Exhibits = std::initializer_list<std::pair<const char*, Shape>>;

void exhibit(Studio& studio, Exhibits exhibits) {
    for (const auto& [label, shape] : exhibits) {
        SceneObject& object = SceneObject::Create(label);
        AddModel(object, shape.ToMesh());
        // The label carries the triangle count, so the cost of a shape can be read off the sheet.
        // Model destroys the object afterwards.
        studio.Model(fmt::format("{} {}", label, shape.TriangleCount()), object, 20, 22);
    }
}

/// Those that lie within the camp or in the water are seen from another.
bool hasOwnView(const Site& site) {
    // The camp is compared by address, because its distance to itself is 0 and the second test
    // alone would leave it out. Any other site counts only if its centre is outside the camp's
    // radius.
    return site.footing != Footing::Water &&
           (&site == &Sites::Camp || Distance(site.position, Sites::Camp.position) > Sites::Camp.radius);
}

void drawSites(Studio& studio, Weather weather, Period period) {
    Day::DayEnvironment& environment = Instantiate(BuildIsland);
    studio.Sheet({.columns = 6, .width = 300, .height = 533});
    for (const Site* site : Sites::All)
        if (hasOwnView(*site)) {
            // An approach of 4 puts the camera 3.4 behind the site and 2.22 up, so a longer
            // approach is seen from farther off and higher.
            const float back = site->approach * 0.85f;
            studio.View(site->At({0, 1.2f + back * 0.3f, -back}), site->At({0, 0.9f, 0}));
            environment.Play(weather, period, 0, studio.GetCamera());
            // Rain gets time to fall before the picture is taken. In other weather a single frame
            // is enough.
            studio.Step(weather == Weather::Rainy ? 1.5f : 0);
            studio.GetRenderer().Draw(27, 48);
            const Renderer::Statistics cost = studio.GetRenderer().Stats();
            studio.Snap(fmt::format("{} {}/{}", site->name, cost.triangles, cost.drawCalls));
        }
}

void drawPostcards(Studio& studio) {
    Day::DayEnvironment& environment = Instantiate(BuildIsland);
    studio.Sheet({.columns = 4, .width = 480, .height = 853});
    // Eye and target are both in the site's coordinates, so a postcard keeps its composition if
    // the site is moved or turned.
    const auto snap = [&](const Site& site, Period period, Vector3 eye, Vector3 target) {
        studio.View(site.At(eye), site.At(target));
        environment.Play(Weather::Sunny, period, 0, studio.GetCamera());
        studio.Snap(site.name);
    };
    snap(Sites::Fishing, Period::Noon, {0, 1.8f, 3}, {0, 0, 9});
    snap(Sites::Camp, Period::Evening, {0, 4, -7}, {0, 1, 6});
    snap(Sites::Sos, Period::Night, {2, 2, 0}, {0, 1, 8});
    snap(Sites::Felling, Period::Noon, {6, 9, -10}, {-2, 0, 8});
}

void drawMap(Studio& studio) {
    Instantiate(BuildIsland);
    // The map is seen from some 190 units away, where thicker fog would veil the island.
    Service<Atmosphere>().fogDensity = 0.001f;
    studio.GetCamera().SetFarClip(900);
    // Nothing is near this camera, and a near plane farther out leaves more depth precision for
    // the long range.
    studio.GetCamera().SetNearClip(5);
    studio.Sheet({.columns = 2, .width = 960, .height = 860});
    studio.View({0, 110, -150}, {0, 0, 5}, 70);
    studio.Snap("From the south");
    // The outlines are added after the first picture, which therefore shows the island without
    // them.
    for (const Site* site : Sites::All) {
        const Shape ring = Shapes::Torus(site->radius, 0.16f, 24);
        // One ring lies at the site and one at the end of its length. The line between them
        // reaches back by the approach, to where the camera comes from.
        const Shape outline = ring + ring.Move({0, 0, site->length}) +
                              Shapes::Capsule({0, 0, -site->approach}, {0, 0, site->length}, 0.12f);
        // Placed with the site's pose, so the outline can be built along +z. Unlit, it keeps its
        // colour whatever the light.
        AddModel(SceneObject::Create(site->name, site->Pose()), outline.Paint(Palette::Danger).ToMesh(),
                 {.shading = Shading::Unlit});
    }
    // The target lies 3 ahead and not straight below. Looking exactly down would run along the up
    // axis and leave the camera's turn undefined.
    studio.View({0, 230, 0}, {0, 0, 3});
    studio.Snap("The sites, and the lines of their cameras");
}

void drawShapes(Studio& studio) {
    using namespace Shapes;
    const Shape vase = Lathe(Curved({{0.3f, 0}, {0.55f, 0.45f}, {0.22f, 1}, {0.32f, 1.25f}}), 16);
    // Each point has a radius of its own, and the last one is 0, so the horn ends in a tip.
    const Shape horn = Tube({{{}, 0.2f}, {{0.5f, 0.3f, 0}, 0.16f}, {{0.6f, 0.9f, 0}, 0.1f}, {{0.3f, 1.2f, 0}, 0}});
    // Twelve shapes make two rows, at the layout's default picture size.
    studio.Sheet({.columns = 6});
    exhibit(studio, {{"Lathe", vase.Paint(Palette::Clay)},
                     {"Tube", horn.Gradient(Palette::Bark, Palette::Bone)},
                     {"Extrude", Extrude(StarOutline(5, 1, 0.5f), 0.3f, 0.08f).Paint(Palette::Gold)},
                     {"Ellipsoid", Ellipsoid({1, 0.7f, 0.7f}).Paint(Palette::Mango)},
                     {"Geosphere", Geosphere(1).Paint(Palette::Teal).Faceted()},
                     {"RoundedBox", RoundedBox({1, 0.6f, 0.7f}, 0.1f).Paint(Palette::Plank)},
                     {"Torus", Torus(1, 0.3f).Paint(Palette::Red)},
                     {"Rock", Rock({1, 0.8f, 0.9f})},
                     {"Cylinder", Cylinder(0.5f, 1, 0.08f).Paint(Palette::Blue)},
                     {"Dome and Cone", (Dome(0.5f, 0.5f) + Cone(0.4f, 1).Move({1, 0, 0})).Paint(Palette::Purple)},
                     {"Tube, bent",
                      Tube({{{}}, {{0, 0.5f, 0}}, {{0, 1, 0}}}).Bend(80).Rotate({0, 90, 0}).Paint(Palette::Banana)},
                     {"Leaf, in a ring", Leaf().Rotate({-35, 0, 0}).Ring(5).Paint(Palette::Leaf)}});
}

void drawNature(Studio& studio) {
    using namespace Props;
    // Fifteen props fill three rows of five.
    studio.Sheet({.columns = 5, .width = 340, .height = 340});
    exhibit(studio, {{"Palm", Palm()},
                     {"LeafyTree", LeafyTree()},
                     {"Bush", Bush()},
                     {"FloweringBush", FloweringBush(Palette::Pink, 1)},
                     {"Fern", Fern()},
                     {"Flower", Flower(Palette::Coral)},
                     {"GrassTuft", GrassTuft()},
                     {"Boulders", Boulders()},
                     {"Stone", Stone(0.1f)},
                     {"Starfish", Starfish()},
                     {"Seashell", Seashell()},
                     {"Log", Log()},
                     {"Stump", Stump()},
                     {"Stick", Stick()},
                     {"Coconut", Coconut()}});
}

const GalleryPage ShapesPage("shapes", drawShapes);
const GalleryPage NaturePage("nature", drawNature);
// The pages of the island share a prefix, so `--only island` draws them without the shapes and
// plants.
const GalleryPage MapPage("island-map", drawMap);
const GalleryPage PostcardsPage("island-postcards", drawPostcards);
// A page holds a plain function pointer, so a lambda here can capture nothing and names its
// weather and period itself.
const GalleryPage NoonPage("island-noon", [](Studio& studio) { drawSites(studio, Weather::Sunny, Period::Noon); });
const GalleryPage EveningPage("island-evening",
                              [](Studio& studio) { drawSites(studio, Weather::Sunny, Period::Evening); });
const GalleryPage NightPage("island-night", [](Studio& studio) { drawSites(studio, Weather::Sunny, Period::Night); });
const GalleryPage RainPage("island-rain", [](Studio& studio) { drawSites(studio, Weather::Rainy, Period::Noon); });

} // namespace
} // namespace Keldor::Playtest
