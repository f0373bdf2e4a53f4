/*
 * Models the camp's decorations and the litter on its beach, and adds them to the scene on
 * request. The models are kept in function-local statics, built once on first use and shared from
 * then on; BuildDecorationModels does that work ahead of time. AddDecoration takes a level, looks
 * up its row in the table, hangs the shared model on a new object and lets the row's optional
 * function add fire, water or motion. Models are made around their own origin, and the table holds
 * their places in the camp.
 */
#include "content/camp/Decorations.h"

#include "content/camp/Camp.h"
#include "content/camp/Carpentry.h"
#include "content/effects/Effects.h"
#include "content/props/Nature.h"
#include "content/shapes/Poses.h"
#include "day/camp/DecoAnimal.h"
#include "engine/animation/Animator.h"

namespace Keldor::Camp {
namespace {

using namespace Carpentry;
using namespace Shapes;
using Day::DecoCategory;

// A point on the camp's plain, for models whose own ground is at y = 0.
constexpr Vector3 onPlain(float x, float z) {
    return {x, Sites::PlainHeight, z};
}

constexpr Vector3 PathPosition = onPlain(-0.3f, 8.4f), FountainPosition = onPlain(-1.95f, 9.2f);
// Used both by the models and by their effects, so that flames sit on the cups and water leaves
// the fish's mouth. Change them together with the shapes.
constexpr Vector3 TorchTop{1, 1.55f, 0}, FountainTop{0, 1.85f, 0};
constexpr Color Festive[] = {Palette::Coral, Palette::Yellow, Palette::Cyan, Palette::Pink, Palette::Lime};

Model logBench() {
    // The log is made upright from the origin. Turning it by 90 degrees lays it towards -x, and
    // the move by half its length of 1.3 centres it.
    const Shape seat = Props::Log(0.17f, 1.3f).Rotate({0, 0, 90}).Scale({1, 0.7f, 1.1f}).Move({0.65f, 0.33f, 0});
    const Shape leg = Props::Log(0.12f, 0.5f).Rotate({90, 0, 0}).Move({0.42f, 0.11f, -0.25f});
    return Model(seat + leg.Paired()).At({}, 62);
}

/// The way from the middle of the camp to the shelter's door.
Vector3 alongPath(float share) {
    // A line bent sideways by a sine in degrees, which is zero at both ends. Share 0 gives x =
    // 0.3, z = -1.4; share 0.5 gives x = -0.2, z = 0.05; share 1 gives x = -0.1, z = 1.5.
    return {Lerp(0.3f, -0.1f, share) - 0.3f * Sin(180 * share), 0, Lerp(-1.4f, 1.5f, share)};
}

Model steppingStones() {
    constexpr int Stones = 6;
    Shape path;
    for (int i = 0; i < Stones; ++i) {
        // Dividing by one less than the number puts the first and last stones right on the ends of
        // the way. Stones step 0.1 to either side in turn, and the shell or starfish lies on the
        // opposite side.
        const Vector3 at = alongPath(i / (Stones - 1.0f)) + Vector3::Right * (i % 2 ? 0.1f : -0.1f);
        path += Cylinder(0.29f, 0.05f, 0.025f, 7).Place({at, {0, i * 40.0f, 0}}).Paint(Palette::LightRock);
        path += (i % 2 ? Props::Seashell() : Props::Starfish())
                    .Place({at + Vector3::Right * (i % 2 ? -0.55f : 0.5f), {0, i * 70.0f, 0}, Vector3::All(1.2f)});
    }
    return path;
}

Model torches() {
    const Shape cup = Lathe({{0.05f, -0.3f}, {0.14f, -0.06f}, {0.15f, 0.02f}}, 7).Paint(Palette::DarkStraw) +
                      Torus(0.14f, 0.03f, 7, 4).Paint(Palette::Red);
    // Only the torch at +x is modelled; Paired mirrors it to -x.
    return (Pole(TorchTop.Flat(), TorchTop, 0.055f, Palette::Bark) + cup.Move(TorchTop) +
            Props::Fern().Scale(0.5f).Move(TorchTop.Flat()))
        .Paired();
}

void lightTorches(SceneObject& object) {
    // Effects are no part of the mirrored mesh, so each torch needs its own fire, at x = 1 and x =
    // -1.
    for (const float side : {-1.0f, 1.0f})
        Effects::AddFire(object, {.position = {TorchTop.x * side, TorchTop.y, 0}, .scale = 0.45f});
}

Model surfboards() {
    const auto board = [](float height, Color color, Color stripe) {
        // Reaches from 0.16 of the height below the ground up to the full height, so the board of
        // 2 is stuck 0.32 deep into its mound of sand.
        const Shape blank = Ellipsoid({0.29f, height * 0.58f, 0.06f}).Move({0, height * 0.42f, 0});
        // The stripe is the same body, narrower but a quarter thicker, so it comes through on both
        // faces.
        return blank.Paint(color) + blank.Scale({0.28f, 1, 1.25f}).Paint(stripe);
    };
    return board(2, Palette::Coral, Palette::White).Place({{-0.15f, 0, 0.2f}, {6, -10, 5}}) +
           board(1.6f, Palette::Teal, Palette::Yellow).Place({{0.2f, 0, -0.05f}, {6, -15, -7}}) +
           Dome(0.55f, 0.12f, 8).Paint(Palette::WetSand);
}

Model flowerBeds() {
    Shape bed = Dome(0.62f, 0.09f, 9).Paint(Palette::Grass) + Props::Fern(2).Scale(0.6f).Move({0.3f, 0.03f, 0.2f});
    for (int i = 0; i < 9; ++i) {
        // Steps of 137.5 degrees with a growing distance, from 0.14 to 0.46, spread the flowers in
        // a spiral without lining them up in rows.
        const Quaternion turn = Quaternion::Euler(0, i * 137.5f, 0);
        bed +=
            Props::Flower(Festive[i % 4 == 2 ? 3 : i % 4])
                .Scale(1.3f)
                .Move(turn * Vector3{0, 0.04f, 0.14f + 0.04f * i}) +
            Rock({0.17f, 0.09f, 0.11f}, i, 0).Move({0, 0.03f, 0.62f}).Rotate({0, i * 40.0f, 0}).Paint(Palette::Cream);
    }
    // The second bed is a mirror image 3.7 to the right, so the table's position is that of the
    // left one.
    return bed + bed.Mirror().Move({3.7f, 0, 0.1f});
}

Model parasolAndChair() {
    const auto gores = [](Vector3 p, Vector3) {
        // Sectors of 30 degrees in turn, six of each colour. Repeat also brings the negative
        // angles of Atan2 into range: -45 becomes 15, which is white.
        return Repeat(Atan2(p.z, p.x), 60) < 30 ? Palette::White : Palette::Red;
    };
    const Shape parasol = Lathe({{1.05f, 1.85f}, {1.05f, 1.97f}, {0.6f, 2.28f}, {0, 2.42f}}).PaintFaces(gores) +
                          Pole({}, {0, 2.55f, 0}, 0.04f, Palette::Cream);
    // The cloth of an awning serves twice: steep for the back, dropping 0.65 over 0.4, and almost
    // level for the seat, dropping 0.04 over 0.7.
    const Shape chair = Awning({0.66f, 0.65f, 0.4f}, Palette::Blue).Move({0, 1.05f, 0.4f}) +
                        Awning({0.66f, 0.04f, 0.7f}, Palette::Blue).Move({0, 0.4f, 0}) +
                        (Pole({0.36f, 0, -0.25f}, {0.36f, 1.1f, 0.43f}, 0.04f, Palette::Plank) +
                         Pole({0.36f, 0, 0.5f}, {0.36f, 0.38f, -0.7f}, 0.04f, Palette::Plank))
                            .Paired();
    return parasol.Place({{0.4f, 0, 0.2f}, {-5, 0, 6}}) + chair.Rotate({0, 30, 0}).Move({-0.15f, 0, -0.2f});
}

Model wovenRug() {
    constexpr Color Rings[] = {Palette::Teal, Palette::Cream, Palette::Coral, Palette::Cream, Palette::Honey};
    Shape rug;
    for (int i = 0; i < 5; ++i)
        rug += Cylinder(0.92f - 0.15f * i, 0.012f + 0.004f * i, 0, 20).Paint(Rings[i]);
    // A flattened cone laid on the ground with its point outwards, repeated around the edge as a
    // fringe.
    return rug + Cone(0.08f, 0.16f, 4)
                     .Scale({1, 1, 0.15f})
                     .Rotate({90, 0, 0})
                     .Move({0, 0.01f, 0.9f})
                     .Ring(20)
                     .Paint(Palette::Coral);
}

/// A carved face, 0.8 high.
Shape totemHead(Color color, Color nose) {
    const Shape eye = Ellipsoid({0.12f, 0.12f, 0.06f}, 8).Paint(Palette::White) +
                      Ellipsoid({0.06f, 0.06f, 0.04f}, 6).Move({0, 0, -0.04f}).Paint(Palette::Pupil);
    return Cylinder(0.38f, 0.8f, 0.07f, 8).Paint(color) +
           eye.Rotate({0, -22, 0}).Move({0.16f, 0.54f, -0.32f}).Paired() +
           Cone(0.1f, 0.3f, 4).Rotate({-105, 0, 0}).Move({0, 0.4f, -0.32f}).Paint(nose) +
           Block({0.36f, 0.11f, 0.16f}, {0, 0.18f, -0.3f}, Palette::Cream);
}

Model totemPole() {
    Shape wing;
    for (int i = 0; i < 3; ++i)
        wing += Ellipsoid({0.42f - 0.06f * i, 0.11f, 0.05f}, 6)
                    .Move({0.55f, 0, 0})
                    .Rotate({0, 0, 30 - 22.0f * i})
                    .Paint(Festive[i]);
    const Shape pole = totemHead(Palette::Clay, Palette::Red) +
                       totemHead(Palette::Teal, Palette::Coral).Move({0, 0.8f, 0}) +
                       totemHead(Palette::Red, Palette::Beak).Move({0, 1.6f, 0}) + wing.Paired().Move({0, 2, 0}) +
                       Props::Fern().Scale(0.75f).Move({0, 2.35f, 0});
    return Model(pole).At({}, -18);
}

Model lanternString() {
    constexpr int Spans = 12;
    constexpr float Reach = 3.4f, Height = 3.15f, Sag = 0.55f;
    // The cord sags as a parabola: `side` runs from -1 to 1, the ends hang at 3.15, and the
    // middle, i = 6, at 2.6.
    const auto along = [](int i) {
        const float side = 2.0f * i / Spans - 1;
        return Vector3{side * Reach, Height - Sag * (1 - side * side), 0};
    };
    Model string = Pole({Reach, 0, 0}, {Reach, Height + 0.15f, 0}, 0.06f, Palette::Bamboo).Paired();
    for (int i = 1; i <= Spans; ++i) {
        string += Pole(along(i - 1), along(i), 0.018f, Palette::DarkBark);
        // The last point is at a post, so 12 spans carry 11 lanterns.
        if (i < Spans)
            string += Lantern(Festive[i % 5]).At(along(i));
    }
    return string;
}

Model sailingBoat() {
    // Chosen by height and normal on the round bowl, before Deform bends it; painted afterwards,
    // the colour line would cut across the raised ends.
    const auto strakes = [](Vector3 p, Vector3 n) {
        return n.y > 0.9f ? Palette::Plank : p.y > 0.35f ? Palette::White : Palette::Blue;
    };
    const Shape hull =
        Lathe({{0.4f, -0.3f}, {0.85f, 0.1f}, {0.97f, 0.35f}, {1, 0.55f}}).PaintFaces(strakes).Deform([](Vector3 p) {
            // Stretches the bowl lengthwise, raises its ends and narrows them from 0.7 to 0.4 of
            // the width. The rim point {1, 0.55, 0} goes to {1.7, 0.8, 0}.
            return Vector3{p.x * 1.7f, p.y + 0.25f * p.x * p.x, p.z * (0.7f - 0.3f * p.x * p.x)};
        });
    return hull + Flag(3.9f, Palette::Red).Move({-0.1f, 0.3f, 0}) +
           Extrude({{0, 1.1f}, {1.5f, 1.1f}, {1.05f, 2.5f}, {0, 3.7f}}, 0.06f).Paint(Palette::White) +
           Extrude({{0, 1.6f}, {1.35f, 1.6f}, {1.2f, 2.05f}, {0, 2.05f}}, 0.09f).Paint(Palette::Coral) +
           Extrude({{-0.2f, 1}, {-1.6f, 0.95f}, {-0.2f, 3.4f}}, 0.06f).Paint(Palette::Yellow);
}

void rockOnWaves(SceneObject& object) {
    // Moves the child called "Model", the name that AddDecoration gives it, so the boat's own
    // object keeps its place. The pitch peaks at phase 0 and the roll at 90, which makes the hull
    // circle instead of tipping along one line. The controller is built once and shared.
    static const ControllerPtr controller = MakeController(
        {.states = {{"Rock", Cycle(4, [](float phase) {
                         return Pose{
                             {"Model", {3 * Cos(phase), 0, 2.5f * Sin(phase)}, {0, 0.05f * Sin(phase + 40), 0}}};
                     })}}});
    object.AddComponent<Animator>({.controller = controller});
}

Shape goldenFish() {
    // One pair of fins is used twice: swung round at the foot as the tail, and at the sides of the
    // body.
    const Shape fin = Ellipsoid({0.24f, 0.09f, 0.04f}, 6).Move({0.18f, 0, 0}).Rotate({0, 0, 25}).Paired();
    const Shape body = Tube(
        {{{0.2f, 0.05f, 0}, 0.06f}, {{-0.04f, 0.22f, 0}, 0.15f}, {{-0.08f, 0.5f, 0}, 0.2f}, {{0, 0.76f, 0}, 0.1f}});
    const Shape eye = Sphere(0.055f, 6).Move({0, 0.64f, -0.14f}).Paint(Palette::Navy);
    return (body + fin.Rotate({0, 0, -75}).Move({0.2f, 0.12f, 0}) + fin.Move({-0.06f, 0.42f, 0})).Paint(Palette::Gold) +
           eye.Ring(2);
}

Model fountainCourt() {
    const auto basin = [](float radius, float height) {
        // The profile climbs the outside, crosses the rim and goes down inside to half the height.
        // The water is a squashed cylinder with its surface at 0.875 of the height, just below the
        // rim, and 0.01 wider than the opening, so no gap shows at the wall.
        return Lathe({{radius * 0.8f, 0},
                      {radius, height * 0.7f},
                      {radius, height},
                      {radius - 0.12f, height},
                      {radius - 0.12f, height / 2}},
                     14)
                   .Paint(Palette::White) +
               Torus(radius, 0.035f, 14, 4).Move({0, height * 0.8f, 0}).Paint(Palette::Gold) +
               Cylinder(radius - 0.11f, height * 0.85f, 0, 14)
                   .Scale({1, 0.3f, 1})
                   .Move({0, height * 0.62f, 0})
                   .Paint(Palette::Cyan);
    };
    Shape court = basin(0.85f, 0.42f) + Cylinder(0.13f, 0.9f, 0, 8).Paint(Palette::White) +
                  basin(0.46f, 0.22f).Move({0, 0.85f, 0}) + goldenFish().Move({0, 1.02f, 0});
    constexpr int Rows = 9;
    for (int row = 0; row < Rows; ++row)
        for (int column = -1; column <= 1; ++column) {
            // Paves the same way that the stepping stones follow. The court's origin is the
            // fountain, so the offset of {1.65, 0, -0.8} brings the tiles back to the path.
            const Vector3 tile =
                PathPosition - FountainPosition + alongPath(row / (Rows - 1.0f)) + Vector3::Right * (0.36f * column);
            // A chequered pattern. In row 0, column -1 the remainder is -1, which still counts as
            // true.
            court += Block({0.34f, 0.05f, 0.34f}, tile, (row + column) % 2 ? Palette::White : Palette::Lagoon);
        }
    return court;
}

void startFountain(SceneObject& object) {
    Effects::AddDroplets(object,
                         {.position = FountainTop, .scale = 0.8f, .color = Palette::Water, .isContinuous = true});
    Effects::AddTwinkles(object, {.position = FountainTop * 0.75f});
}

struct Decoration {
    const char* name;
    DecoCategory category;
    Vector3 position;
    SharedModel model;
    /// Adds its fire, water or motion.
    void (*enliven)(SceneObject&) = nullptr;
};

const std::vector<Decoration>& decorations() {
    // The order of the rows is the order of the levels, starting at 1; moving a row changes what a
    // level brings. Categories may repeat: the fountain court, at level 11, shares Deco2 with the
    // stepping stones.
    static const std::vector<Decoration> all{
        {"Bench", DecoCategory::Deco1, onPlain(-2.35f, 6.45f), logBench()},
        {"SteppingStones", DecoCategory::Deco2, PathPosition, steppingStones()},
        {"Torches", DecoCategory::Deco3, onPlain(-0.4f, 10.1f), torches(), lightTorches},
        {"Surfboards", DecoCategory::Deco4, onPlain(-2.95f, 8.1f), surfboards()},
        {"FlowerBeds", DecoCategory::Deco5, onPlain(-1.85f, 3.7f), flowerBeds()},
        {"Rug", DecoCategory::Deco6, CastawayPosition, wovenRug()},
        {"Parasol", DecoCategory::Deco7, onPlain(3.7f, 10.9f), parasolAndChair()},
        {"TotemPole", DecoCategory::Deco8, onPlain(-3.3f, 10), totemPole()},
        {"Lanterns", DecoCategory::Deco9, onPlain(-0.4f, 10.4f), lanternString()},
        {"SailingBoat", DecoCategory::Deco10, {5.8f, 0, 23}, sailingBoat(), rockOnWaves},
        {"FountainCourt", DecoCategory::Deco2, FountainPosition, fountainCourt(), startFountain}};
    return all;
}

Model washedUp() {
    const Shape hoop = Torus(0.27f, 0.022f, 10, 4).Paint(Palette::Iron);
    const Shape barrel = Lathe({{0.22f, 0}, {0.28f, 0.2f}, {0.28f, 0.44f}, {0.22f, 0.64f}}, 10).Paint(Palette::Plank) +
                         hoop.Move({0, 0.15f, 0}) + hoop.Move({0, 0.49f, 0});
    const Shape lifebuoy = Torus(0.22f, 0.075f, 16, 6).PaintFaces([](Vector3 p, Vector3) {
        return Repeat(Atan2(p.z, p.x), 90) < 45 ? Palette::White : Palette::Red;
    });
    // The barrel and the buoy lie just past the left edge of the camp's view and the bonfire's, not cut by it.
    Shape things = barrel.Place({{-3.2f, -0.04f, 6.2f}, {0, 0, 7}}) +
                   lifebuoy.Place({{-3.05f, 0.24f, 5.82f}, {-62, -25, 0}}) +
                   Props::Starfish().Scale(1.3f).Move({0.75f, 0, 3.2f}) + Props::Seashell().Move({-0.7f, 0, 3}) +
                   Props::Seashell().Scale(1.3f).Move({2.4f, 0, 5.6f});
    int seed = 0;
    for (const Vector2 at :
         {Vector2{-2.7f, 6.4f}, {-2.75f, 7}, {2.8f, 6.2f}, {3.9f, 9.3f}, {-3.9f, 9}, {-4, 12}, {3.8f, 13}}) {
        // The running seed gives each spot its own tuft and stone, the same ones on every build.
        things += (Props::GrassTuft(seed).Scale(1.4f) + Rock({0.11f, 0.07f, 0.1f}, seed, 0).Move({0.16f, 0.02f, -0.1f}))
                      .Move({at.x, 0, at.y});
        ++seed;
    }
    return things;
}

const SharedModel& flotsam() {
    static const SharedModel model = washedUp();
    return model;
}

} // namespace

// Fills both statics in advance; otherwise the first call that adds a decoration would have to
// build all the models.
void BuildDecorationModels() {
    decorations();
    flotsam();
}

Day::DecoData AddDecoration(SceneObject& camp, int level) {
    // Levels count from 1. One outside the table, including 0, makes at() throw std::out_of_range
    // before anything is added to the camp.
    const Decoration& decoration = decorations().at(level - 1);
    SceneObject& object = camp.AddChild(decoration.name, {.position = decoration.position});
    // The name matters: the boat's animation finds its target by it.
    decoration.model.AddTo(object.AddChild("Model"));
    object.AddComponent<Deco::DecoObject>();
    if (decoration.enliven)
        decoration.enliven(object);
    return {.category = decoration.category, .deco = object};
}

void AddFlotsam(SceneObject& camp) {
    flotsam().AddTo(camp.AddChild("Flotsam", {.position = onPlain(0, 0)}));
}

} // namespace Keldor::Camp
