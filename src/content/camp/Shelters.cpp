/*
 * Models the camp's shelters from simple shapes and adds the one for a given level to a scene.
 * Level 1 is a lean-to kept as separate named parts; the later levels are whole models in a list
 * that is indexed by level. The larger houses share building blocks: storey makes a room,
 * twoStoreys stacks two, tower stands beside them, and onVeranda lifts the result onto a deck.
 * Fronts face -z throughout. PrepareShelters fills both static lists on a worker, and AddShelter
 * reads them.
 */
#include "content/camp/Shelters.h"

#include "content/camp/Carpentry.h"
#include "content/props/Nature.h"
#include "engine/async/Task.h"

namespace Keldor::Camp {
namespace {

using namespace Carpentry;
using namespace Shapes;

// The roof's slope runs between these two, 1.85 down over 2.2 along z, which is about 40 degrees.
// Posts, ridge, rafters and leaves are all measured from them, so moving one reshapes the whole
// lean-to.
constexpr Vector3 LeanToRidge{0, 1.85f, -0.9f}, LeanToFoot{0, 0, 1.3f};

Shape forkedPost(float x) {
    // The fork sits 0.16 below the ridge's axis, and its prongs rise in front of and behind the
    // ridge, so the pole rests between them. The foot is 0.05 under the ground and 4% further out,
    // so the posts lean inwards.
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
        // Six columns 0.45 apart, from x = -1.125 to 1.125. Odd ones are 0.02 higher, so
        // neighbouring leaves that overlap do not lie in the same plane.
        const Vector3 across{(i - 2.5f) * 0.45f, 0.17f + 0.02f * (i % 2), 0};
        const Color color = Lerp(Palette::Leaf, Palette::LightLeaf, i % 2 ? 1 : 0.45f);
        // Three tiers down the slope, which is about 2.87 long. A tier starts 0.8 below the last,
        // so leaves of 1.35 overlap by about 0.55, and the lowest reach to the foot.
        for (const float down : {0.0f, 0.28f, 0.56f})
            roof += frond.Rotate({36, 0, 0}).Move(Lerp(LeanToRidge, LeanToFoot, down) + across).Paint(color);
        // A short leaf turned the other way covers the top ends. It starts 0.12 behind the ridge
        // and droops steeply over the front; the 5 degrees per column spread the row like a fan.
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

Model leafTent() {
    const Shape tent = GableRoof({3.1f, 2.3f, 2.6f}, Fronds, Palette::Straw) +
                       Extrude({{-0.62f, 0}, {0.62f, 0}, {0, 1.6f}}, 0.06f).Move({0, 0, -1}).Paint(Palette::DarkBark) +
                       Pole({0.66f, 0, -1.04f}, {0, 1.68f, -1.04f}, 0.06f, Palette::Bamboo).Paired() +
                       Block({1.1f, 0.06f, 0.7f}, {0, 0.02f, -1.4f}, Palette::DarkStraw);
    return Model(tent).At({}, -18);
}

Model sailTent() {
    const auto stripes = [](Vector3 p, Vector3) {
        // Two colours in every 45 degrees give stripes of 22.5, the width of one of the lathe's 16
        // sides. At 30 degrees the result is coral; at 50 the remainder is 5, so it is cloth.
        return Repeat(Atan2(p.z, p.x), 45) < 22.5f ? Palette::Cloth : Palette::Coral;
    };
    const Shape cloth = Lathe({{1.6f, 0}, {1.5f, 1.35f}, {1.7f, 1.3f}, {1.7f, 1.5f}, {0.8f, 2.1f}, {0.05f, 2.85f}}, 16)
                            .PaintFaces(stripes);
    const Shape guy =
        Pole({0, 1.4f, 1.66f}, {0, 0, 2.3f}, 0.02f, Palette::Rope) + Pole({0, 0, 2.3f}, {0, 0.2f, 2.35f}, 0.05f);
    // Turning the ring by 55 degrees puts the guy lines at 55, 145, 235 and 325, clear of the door
    // at 180.
    return cloth + guy.Ring(4).Rotate({0, 55, 0}) + Flag(0.7f, Palette::Teal).Move({0, 2.75f, 0}) +
           Arch(0.95f, 1.25f, 0.3f, Palette::DarkBark).Move({0, 0, -1.47f}) +
           Awning({1.4f, 0.2f, 0.6f}, Palette::Teal).Move({0, 1.68f, -1.45f}) +
           Pole({0.66f, 0, -2}, {0.66f, 1.5f, -2}, 0.045f).Paired();
}

Model bambooHut() {
    Model hut = BambooRing(1.5f, 1.95f) + RoundRoof(2.15f, 1.75f, Thatch).Move({0, 1.9f, 0}) +
                Door(Palette::Bark, Palette::DarkBark).Move({0, 0, -1.62f}) +
                Cylinder(1.85f, 0.1f, 0.03f, 14).Paint(Palette::LightRock);
    // The porthole is first set into the front wall and then swung 40 degrees about the hut's
    // axis, so it follows the round wall; Paired adds its mirror image on the other side of the
    // door.
    return hut + Porthole(0.22f, Palette::Bark).At({0, 0.95f, -1.65f}).At({}, 40).Paired();
}

Shape stoneChimney(float height) {
    Shape chimney;
    // Blocks are 0.36 high but only 0.35 apart, so no gap shows between them. The last one may
    // pass the asked height: for 3.7 there are 11 blocks, ending at about 3.86.
    for (int i = 0; i * 0.35f < height; ++i)
        chimney += Block({0.6f, 0.36f, 0.6f}, {0.03f * Sin(i * 130.0f), (i + 0.5f) * 0.35f, 0},
                         i % 2 ? Palette::Rock : Palette::LightRock);
    return chimney;
}

Model logCabin() {
    Model cabin =
        LogWalls({3.3f, 1.9f, 2.6f}) + GableRoof({4.5f, 1.9f, 3.4f}, Thatch, Palette::Plank).Move({0, 1.9f, 0}) +
        Door(Palette::Red, Palette::DarkBark).Move({-0.7f, 0, -1.45f}) + stoneChimney(3.7f).Move({1.3f, 0, 0.4f});
    cabin += Window(Palette::Cream, Palette::Leaf).At({0.7f, 1.05f, -1.47f}) +
             Window(Palette::Cream, Palette::Leaf).At({1.82f, 1.05f, 0}, -90) +
             Porthole(0.28f, Palette::DarkBark).At({0, 2.65f, -1.42f});
    // The turn comes last, so that everything above can be placed along straight axes.
    return cabin.At({}, 20);
}

/// How the walls of a house of planks are painted.
struct Paintwork {
    // Trim goes to corners, frames and posts, accent to doors and to the bands and portholes of a
    // tower.
    Color walls, trim, accent;
};
constexpr Paintwork BareWood{Palette::CutWood, Palette::Bark, Palette::Teal};
constexpr Paintwork SeaGreen{Lerp(Palette::Lagoon, Palette::White, 0.25f), Palette::White, Palette::Coral};
constexpr Paintwork Sunny{Lerp(Palette::Yellow, Palette::Cream, 0.5f), Palette::White, Palette::Blue};
constexpr Paintwork Whitewash{Palette::White, Palette::Cream, Palette::Teal};

constexpr float StoreyHeight = 1.9f, DeckHeight = 0.6f;
/// Of the decks; the houses stand this far back on them.
constexpr float DeckFront = -1.95f, DeckDepth = 3.9f, HouseSetback = 0.45f;

/// With a door in the middle, and a window either side of it if there is room.
Model storey(float width, float depth, const Paintwork& paint) {
    const Model window = Window(paint.trim, paint.accent);
    // The floor is y = 0 and the room is centred on x and z, so its front wall is at -depth / 2.
    // Callers rely on this when they stack storeys or add things to the front.
    Model room = PlankWalls({width, StoreyHeight, depth}, paint.walls, paint.trim) +
                 Door(paint.accent, paint.trim).Move({0, 0, -depth / 2});
    room += window.At({width / 2, 1.05f, 0}, -90).Paired();
    // Below a width of 3 there is no room beside the door. At 4.1 the front windows are at x =
    // 1.265 and -1.265.
    return width < 3 ? room : room + window.At({width / 4 + 0.24f, 1.05f, -depth / 2}).Paired();
}

Model pottedPlant(Color blossom, int seed) {
    return Lathe({{0.15f, 0}, {0.22f, 0.26f}, {0.25f, 0.26f}, {0.25f, 0.34f}}, 8).Paint(Palette::Clay) +
           Props::FloweringBush(blossom, seed).Scale(0.48f).Move({0, 0.3f, 0});
}

/// A railed deck with its steps, and a house upon it.
Model onVeranda(const Model& house, float width, Color railColor, Color floorColor = Palette::Plank) {
    // The rail stands 0.08 inside the deck's edge. It begins at x = 0.7, so the mirrored pair
    // leaves an opening of 1.4 for the steps, which are 1.3 wide.
    const float side = width / 2 - 0.08f, front = DeckFront + 0.08f;
    const Shape rail = Railing({{0.7f, 0, front}, {side, 0, front}, {side, 0, 0}}, railColor).Paired();
    // The house is modelled with its own floor at zero and lifted here. A front wall at z = -1.25
    // ends up at -0.8, which leaves 1.15 of deck before it.
    return house.At({0, DeckHeight, HouseSetback}) +
           (Deck({width, DeckHeight, DeckDepth}, floorColor) + rail.Move({0, DeckHeight, 0}) +
            Steps(1.3f, DeckHeight, floorColor).Move({0, 0, DeckFront}));
}

/// Juts out towards -z from the origin, on posts that stand a storey lower.
Model balcony(float width, float depth, Color color) {
    const float side = width / 2 - 0.08f, front = 0.08f - depth;
    // The origin is at the upper floor, against the wall. Placed at any other height than one
    // storey, the posts would hang in the air or sink into the floor.
    return Block({width, 0.16f, depth}, {0, -0.04f, -depth / 2}, color) +
           Railing({{-side, 0, 0}, {-side, 0, front}, {side, 0, front}, {side, 0, 0}}, color) +
           Pole({side, -StoreyHeight, front}, {side, 0, front}, 0.1f, color).Paired();
}

Model stiltHouse() {
    Model house = storey(3.3f, 2.5f, BareWood) + HipRoof({4.6f, 1.7f, 3.5f}, 1.5f, Thatch).Move({0, StoreyHeight, 0});
    house += Lantern().At({1.9f, StoreyHeight, -1.6f}).Paired();
    return onVeranda(house, 4.5f, Palette::Bamboo);
}

Model bungalow() {
    Model house = storey(4.1f, 2.5f, SeaGreen) + HipRoof({5.2f, 1.8f, 3.4f}, 2.6f, Thatch).Move({0, StoreyHeight, 0});
    const Model dormer = Model(GableRoof({2.3f, 1.45f, 2.2f}, Thatch, SeaGreen.walls)) +
                         Porthole(0.26f, SeaGreen.trim).At({0, 0.55f, -0.82f});
    house += dormer.At({0, StoreyHeight + 0.05f, -1.05f}) + Flag(0.9f, Palette::Coral).Move({1.3f, 3.7f, 0});
    // Modelled on the right and mirrored by Paired. These are still the house's coordinates: a
    // plant at z = -1.8 comes to -1.35 on the veranda, behind the deck's front at -1.95.
    house += (Model(Pole({0.9f, 0, -1.95f}, {0.9f, 2.1f, -1.95f}, 0.08f, SeaGreen.trim)) +
              Lantern().At({2.3f, StoreyHeight, -1.6f}) + pottedPlant(Palette::Pink, 1).At({2.3f, 0, -1.8f}))
                 .Paired();
    return onVeranda(house, 5.4f, SeaGreen.trim);
}

/// A wide storey, and a narrower one with a balcony upon it.
Model twoStoreys(const Paintwork& paint, const Covering& covering) {
    const Vector3 upstairs{0, StoreyHeight, 0};
    // The upper storey has a door of its own, which opens onto the balcony added below.
    Model house = storey(4.1f, 2.5f, paint) + storey(3.1f, 2.3f, paint).At(upstairs);
    // The first roof starts at 1.8, just under the upper floor, and the narrower storey rises
    // through it; the second sits on top at twice the storey height, 3.8.
    house += HipRoof({5.2f, 0.9f, 3.3f}, 2.6f, covering).Move(upstairs + Vector3{0, -0.1f, 0.25f}) +
             HipRoof({4.1f, 1.2f, 3.2f}, 1.5f, covering).Move(upstairs * 2);
    return house + balcony(1.9f, 0.85f, paint.trim).At(upstairs + Vector3{0, 0.05f, -1.2f}) +
           (Lantern().At({2.3f, StoreyHeight - 0.1f, -1.35f}) + pottedPlant(Palette::Pink, 1).At({2.3f, 0, -1.8f}))
               .Paired();
}

Model beachHouse() {
    return onVeranda(twoStoreys(Sunny, Thatch), 5.4f, Sunny.trim);
}

/// Round, with a gallery under its pointed roof.
Model tower(float height, const Paintwork& paint, const Covering& covering) {
    constexpr float Radius = 0.68f, GalleryHeight = 0.8f;
    const Shape band = Cylinder(Radius + 0.04f, 0.16f, 0.03f).Paint(paint.accent);
    Model tower = Cylinder(Radius, height).Paint(paint.walls) + band + band.Move({0, height / 2, 0});
    for (const float share : {0.3f, 0.74f})
        tower += Porthole(0.2f, paint.accent).At({0, height * share, -Radius});
    const Shape post = Pole({0, 0, Radius}, {0, GalleryHeight, Radius}, 0.06f, paint.trim);
    // The gallery is built with its floor at zero and raised by the tower's height at the end. Its
    // core has 0.6 of the radius, so it stands inside the ring of six posts.
    const Model top{Cylinder(Radius + 0.16f, 0.22f, 0.05f).Paint(paint.trim) + post.Ring(6) +
                        RoundRoof(Radius + 0.3f, 0.95f, covering).Move({0, GalleryHeight, 0}) +
                        Flag(0.6f, Palette::Gold).Move({0, GalleryHeight + 0.95f, 0}),
                    Cylinder(Radius * 0.6f, GalleryHeight, 0, 8).Gradient(Palette::Honey, Palette::FlameCore)};
    return tower + top.At({0, height, 0});
}

Model towerHouse() {
    // The house moves left to make room. Its right wall is then at 1.6 and the tower's near side
    // at 1.57, so they join without a gap, and the tower ends at 2.93, within the deck's half
    // width of 3.
    const Model house =
        twoStoreys(Sunny, RedTiles).At({-0.45f, 0, 0}) + tower(3.7f, Sunny, RedTiles).At({2.25f, 0, -0.5f});
    return onVeranda(house, 6, Sunny.trim);
}

Model villa() {
    const Paintwork trimmed{Whitewash.walls, Palette::Gold, Whitewash.accent};
    // The towers reach from x = 1.87, inside the house's wall at 2.05, out to 3.23, still within
    // the deck's half width of 3.3.
    Model house = twoStoreys(trimmed, TealTiles) + tower(3.6f, trimmed, TealTiles).At({2.55f, 0, -0.3f}).Paired();
    const Model pediment = Model(Arch(1.3f, 1.05f, 1.4f, Palette::White) + Arch(1.5f, 1.15f, 1.3f, Palette::Gold)) +
                           Porthole(0.27f, Palette::Teal).At({0, 0.52f, -0.71f});
    house += pediment.At({0, 2 * StoreyHeight, -1.05f});
    house += Extrude(StarOutline(5, 0.36f, 0.17f), 0.14f, 0.04f)
                 .Move({0, 2 * StoreyHeight + 1.5f, -1.4f})
                 .Paint(Palette::Gold);
    house += Awning({0.95f, 0.3f, 0.5f}, Palette::Coral).Move({1.42f, 1.8f, -1.42f}).Paired() +
             Block({0.9f, 0.03f, 1.1f}, {0, 0.01f, -1.85f}, Palette::Red);
    // The red steps are narrower than the deck's own and shifted 0.02 up and forward, so they lie
    // over them instead of sharing their surfaces. The red strip on the floor ends at z = -1.95
    // after the setback, exactly where the steps begin.
    return onVeranda(house, 6.6f, Palette::White, Palette::Cream) +
           Steps(0.9f, DeckHeight, Palette::Red).Move({0, 0.02f, DeckFront - 0.02f});
}

/// From the second level on.
const std::vector<SharedModel>& sheltersBuilt() {
    // The order is that of the levels: index 0 is level 2 and index 8 is level 10. A new shelter
    // has to be inserted at its level's place.
    static const std::vector<SharedModel> shelters{leafTent(), sailTent(),   bambooHut(),  logCabin(), stiltHouse(),
                                                   bungalow(), beachHouse(), towerHouse(), villa()};
    return shelters;
}

} // namespace

BuiltPart BuiltPart::From(const char* name, const Shape& inPlace) {
    // The mesh is centred on its own bounds and the offset is kept as the position. Placing the
    // part there restores the original layout, while the part can still be turned or scaled about
    // its middle.
    const Vector3 middle = inPlace.GetBounds().Center();
    return {name, inPlace.Move(-middle).ToMesh(name), middle};
}

const std::vector<BuiltPart>& LeanToParts() {
    // The ridge pole runs to 1.5 on either side, 0.25 past the posts at 1.25.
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

void PrepareShelters() {
    // The results are dropped, as the calls serve to fill the static lists. If AddShelter needs a
    // list that is still being built, the static's initialisation makes it wait, so nothing is
    // built twice.
    RunAhead([] {
        LeanToParts();
        sheltersBuilt();
    });
}

SceneObject& AddShelter(SceneObject& parent, int level, const Placement& placement) {
    SceneObject& shelter = parent.AddChild("Shelter" + std::to_string(level), placement);
    // Level 2 takes entry 0. Levels of 1 or less give the lean-to, and a level above 10 makes at()
    // throw, after the empty shelter object has already been added.
    if (level > 1)
        sheltersBuilt().at(level - 2).AddTo(shelter);
    else
        for (const BuiltPart& part : LeanToParts())
            AddModel(shelter, part.name, part.mesh, {.position = part.position});
    return shelter;
}

} // namespace Keldor::Camp
