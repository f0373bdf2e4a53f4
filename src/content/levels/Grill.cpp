/*
 * Builds the cooking level's scene in code as two phases, skewering and grilling, each a child
 * object that holds its own game component, camera and overlay. AddGrillGame adds both phases to
 * an object, then joins them under one controller; build calls it with a fresh root and brain.
 * Each phase builder also hands back its tutorial through a reference parameter, which must be
 * filled before the controller is made. Both phases place their own copies of the foods, but share
 * the meshes made here, which are cached in function statics.
 */
#include "content/levels/Grill.h"

#include "content/camp/Bonfire.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Levels.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/render/MeshRenderer.h"
#include "framework/LevelCatalog.h"

namespace Keldor::Levels {
namespace {

using namespace Grill;
using namespace Shapes;

/// The food lies on a stump left of the fire, and turns on a spit above it.
constexpr Vector3 BoardFood{-0.62f, 0.56f, 0}, Spit{0.55f, 0.78f, 0.45f}, Fire{0.55f, 0, 0.45f};
// The stump ends 0.07 below BoardFood.y, so the two heights have to be changed together.
constexpr float StumpHeight = 0.49f, StumpRadius = 0.13f;
/// The skewer waits left of the food, its tip just clear of it, and runs this far past the food's middle.
constexpr float SkewerStartX = -0.72f, SkewerLength = 0.95f, SkewerTip = 0.38f;
/// Shown to the camera when it is done.
constexpr Placement Served{{0.5f, 1.0f, 0.3f}, {-10, 25, 8}};

// Both points derive from BoardFood, so the view follows when the food is moved: they come to
// (-0.67, 1.01, -2.45) and (-0.74, 0.56, 0).
constexpr Shot SkewerShot{
    {BoardFood.x - 0.05f, BoardFood.y + 0.45f, -2.45f}, {BoardFood.x - 0.12f, BoardFood.y, 0}, 50};
// Only part of this follows Spit: the heights 1.45 and 0.6 and the depth -1.25 are fixed, and need
// adjusting by hand if the spit is raised or moved back.
constexpr Shot GrillShot{{Spit.x - 0.2f, 1.45f, -1.25f}, {Spit.x, 0.6f, Spit.z - 0.1f}, 52};

// Cooking darkens the food towards a warm brown; the curve makes the last stretch slower.
constexpr Color GrilledTint = Color::Hex(0xC98A4B);
// The last key is 0.85, not 1, so some of the raw colour is kept. The first 0.6 of the input adds
// 0.62, the remaining 0.4 only 0.23.
const Curve BrowningCurve{{0, 0}, {0.6f, 0.62f, Ease::OutQuad}, {1, 0.85f}};

/// Tuned for the trap, which gives no data: the first taps of a new player should land within a try or two.
constexpr SkewerGame::Settings HostedSkewering{.skewerMoveSpeed = 0.55f,
                                               .moveAreaHeight = 0.6f,
                                               .clearAreaHeight = 0.14f,
                                               .goodAreaHeight = 0.06f,
                                               .easySpeedDamping = 0.8f};
// The good range encloses the clear one: 0.8 lies in both, 0.5 only in the good one. In the
// skewering settings it is the other way round, with the good area the smaller.
const GrillGame::Settings HostedGrilling{
    .rotateSpeed = 90, .grillSpeed = 0.12f, .clearRange = {0.7f, 1}, .goodRange = {0.45f, 1}};

// The mesh is made on the first call and shared by later ones, so the chickens of both phases use
// the same one.
MeshPtr chickenMesh() {
    static const MeshPtr mesh = [] {
        const Shape body = Ellipsoid({0.2f, 0.13f, 0.14f}, 14).Paint(Palette::PaleSkin);
        const Shape drumstick = Capsule({0.1f, -0.02f, 0.08f}, {0.26f, 0.0f, 0.1f}, 0.055f).Paint(Palette::PaleSkin) +
                                Sphere(0.03f, 8).Move({0.31f, 0.0f, 0.1f}).Paint(Palette::Bone);
        const Shape wing = Ellipsoid({0.08f, 0.035f, 0.05f}, 8).Rotate({0, 0, 20}).Move({-0.02f, 0.05f, 0.13f});
        // The wing's shape is unpainted, so each use paints it. It sits at z 0.13, and moving the
        // copy by -0.26 puts it at -0.13, on the other flank.
        return (body + drumstick + drumstick.Rotate({0, 180, 0}).Mirror() + wing.Paint(Palette::PaleSkin) +
                wing.Paint(Palette::PaleSkin).Move({0, 0, -0.26f}))
            .Smooth()
            .ToMesh("GrillChicken");
    }();
    return mesh;
}

// The origin is the point that meets the food's middle, so the stick runs from -0.57 to 0.38 along
// x. The cone starts at 0.32, just inside the shaft's end at 0.33, so that no gap shows between
// them.
MeshPtr skewerMesh() {
    static const MeshPtr mesh =
        (Capsule({SkewerTip - SkewerLength, 0, 0}, {SkewerTip - 0.05f, 0, 0}, 0.022f, 6).Paint(Palette::Bark) +
         Cone(0.022f, 0.06f, 6).Rotate({0, 0, -90}).Move({SkewerTip - 0.06f, 0, 0}).Paint(Palette::CutWood))
            .Faceted()
            .ToMesh("Skewer");
    return mesh;
}

/// A forked stick on each side of the fire.
MeshPtr spitSupportMesh() {
    static const MeshPtr mesh = [] {
        // The prongs leave the stem at 0.70 and spread to 7 cm either side at 0.85, which leaves
        // the skewer's height of 0.78 between them.
        const Shape fork =
            Tube({{{0, 0, 0}, 0.025f}, {{0, Spit.y + 0.02f, 0}, 0.022f}}, {.sides = 6}) +
            Tube({{{0, Spit.y - 0.08f, 0}, 0.018f}, {{0, Spit.y + 0.07f, -0.07f}, 0.012f}}, {.sides = 5}) +
            Tube({{{0, Spit.y - 0.08f, 0}, 0.018f}, {{0, Spit.y + 0.07f, 0.07f}, 0.012f}}, {.sides = 5});
        // The fork is moved off centre before it is paired; paired at the origin, both would stand
        // in the same place.
        const Shape pair = fork.Paint(Palette::Bark).Move({0.5f, 0, 0}).Paired();
        return pair.Faceted().ToMesh("SpitSupport");
    }();
    return mesh;
}

MeshPtr boardMesh() {
    static const MeshPtr mesh = Props::Stump(StumpRadius, StumpHeight).Faceted().ToMesh("SkewerBoard");
    return mesh;
}

/// A raw look for each food: the fish and the crab as they were caught, the bird plucked. Each lies along +x.
struct FoodLook {
    GrillTargetType type;
    SceneObject& object;
    // Needed for browning the food, so only the grilling skins take it; the skewering skins use
    // just the type and the object.
    MeshRenderer& renderer;
};

// The fish are turned by 90 degrees to lie along x, and the crab is lowered by 0.1. The chicken
// needs neither, as its mesh is already built along x.
FoodLook addFood(SceneObject& parent, GrillTargetType type) {
    constexpr float FishScale = 1.0f, CrabScale = 0.85f;
    const auto creature = [&](Creatures::Kind kind, const Placement& placement) -> FoodLook {
        Animator& animal = Creatures::Add(parent, kind, placement);
        // It is no longer alive: it lies still.
        animal.SetEnabled(false);
        // This relies on each creature having a MeshRenderer on its object or below it.
        return {type, animal.GetObject(), *animal.GetObject().GetComponentInChildren<MeshRenderer>()};
    };
    switch (type) {
    case GrillTargetType::Catfish: return creature(Creatures::Kind::Catfish, {{}, {0, 90, 0}, Vector3::All(FishScale)});
    case GrillTargetType::Perch: return creature(Creatures::Kind::Perch, {{}, {0, 90, 0}, Vector3::All(FishScale)});
    case GrillTargetType::Trout: return creature(Creatures::Kind::Trout, {{}, {0, 90, 0}, Vector3::All(FishScale)});
    case GrillTargetType::Crab: return creature(Creatures::Kind::Crab, {{0, -0.1f, 0}, {}, Vector3::All(CrabScale)});
    case GrillTargetType::Chicken: {
        MeshRenderer& renderer = AddModel(parent, "Chicken", chickenMesh(), {}, {.gloss = 0.35f});
        return {type, renderer.GetObject(), renderer};
    }
    }
    // addFoods walks through every enum value, so a new food without a case above stops the level
    // from being built instead of going missing quietly.
    throw std::out_of_range("No look for that food.");
}

// All the foods are put in the same place under the parent and none is hidden here; the type
// stored with each lets the receiving component tell them apart.
std::vector<FoodLook> addFoods(SceneObject& parent) {
    std::vector<FoodLook> foods;
    for (const GrillTargetType type : EnumValues<GrillTargetType>())
        foods.push_back(addFood(parent, type));
    return foods;
}

// The corner radius is half of each tile's width, which gives round ends. An inset of 7 leaves a
// band 56 wide with radius 28; the good band's inset of 14 leaves 42 and 21, so it stays narrower
// than the clear one.
VerticalMeter& addMeter(SceneObject& overlay) {
    constexpr float MeterWidth = 70, MeterHeight = 1000, Inset = 14;
    const Layout layout = Layout::At(Anchor::Right, {-70, 0}, {MeterWidth, MeterHeight});
    Image& trough = Screens::AddTile(overlay, "Meter", layout, Palette::Ink.WithAlpha(0.55f), MeterWidth / 2);
    const auto band = [&](std::string name, Color color, float inset) -> Widget& {
        return Screens::AddTile(trough, std::move(name), Layout::Fill({inset, 0}), color, (MeterWidth - 2 * inset) / 2);
    };
    return trough.GetObject().AddComponent<VerticalMeter>(
        {.moveArea = band("MoveArea", Palette::Panel.WithAlpha(0.5f), Inset / 2),
         .clearArea = band("ClearArea", Palette::Go, Inset / 2),
         .goodArea = band("GoodArea", Palette::Reward, Inset)});
}

SkewerGame& addSkewering(SceneObject& object, CameraBrain& brain, bool opensItsView,
                         UITutorialControllerV2*& tutorial) {
    SceneObject& phase = object.AddChild("SkewerGame");
    // The stump belongs to the phase and not to MoveGroup, so it stays where it is when the group
    // moves.
    AddModel(phase, "Board", boardMesh(), {{BoardFood.x, 0, BoardFood.z}});
    SceneObject& group = phase.AddChild("MoveGroup", {BoardFood});
    SceneObject& food = group.AddChild("SkewerTarget");
    std::vector<TargetSkin> skins;
    for (const FoodLook& look : addFoods(food))
        skins.push_back({look.type, look.object});
    // The group's origin is the food's middle, so half the area's height, 0.3, starts the stick at
    // the upper end of its travel. With x at -0.72 its tip is then at -0.34, left of the food.
    const float top = HostedSkewering.moveAreaHeight / 2;
    SceneObject& stick = AddModel(group, "Skewer", skewerMesh(), {{SkewerStartX, top, 0}}).GetObject();

    SceneObject& overlay = AddOverlayOf(brain.OutputCamera(), phase);
    tutorial = &Screens::AddTutorial(overlay, {.text = "Tap when the stick is level with the food!",
                                               .gesture = Screens::Gesture::Tap,
                                               .from = {540, 520},
                                               .textHeight = 1560});
    return phase.AddComponent<SkewerGame>({
        .camera = AddVirtualCamera(phase, "SkewerCamera", SkewerShot, opensItsView),
        .target = food.AddComponent<SkewerTarget>({.skins = skins}),
        .skewer = stick.AddComponent<Skewer>(),
        .meter = addMeter(overlay),
        .moveGroup = group.GetTransform(),
        .settings = HostedSkewering,
    });
}

// The skewer and the foods hang under RotateRoot so that they turn as one. The smoke is attached
// to the spit itself, or it would be carried round with them.
GrillTarget& addSpitFood(SceneObject& phase) {
    SceneObject& spit = phase.AddChild("GrillTarget", {Spit});
    SceneObject& turning = spit.AddChild("RotateRoot");
    AddModel(turning, "Skewer", skewerMesh());
    std::vector<GrillTarget::Skin> skins;
    for (const FoodLook& look : addFoods(turning))
        skins.push_back({look.type, look.object, look.renderer});
    return spit.AddComponent<GrillTarget>({
        .skins = skins,
        .rotateRoot = turning.GetTransform(),
        .grilledColor = GrilledTint,
        .colorCurve = BrowningCurve,
        .smokeParticle = Effects::AddSmoke(spit, {.position = {0, 0.12f, 0}, .scale = 0.32f, .isContinuous = true}),
    });
}

struct GrillScreen {
    Gauge& gauge;
    FinishButton& finishButton;
    UITutorialControllerV2& tutorial;
};

GrillScreen addGrillScreen(SceneObject& ui) {
    // Shared by the button and the tutorial's finger, so that they move together: the finger lands
    // at (730, 295).
    constexpr Vector2 FinishAt{0, 330};
    const Screens::GaugeParts gauge =
        Screens::AddGauge(ui, "Doneness", Layout::At(Anchor::Top, {0, -250}, {760, 84}), Palette::Roast);
    // Both bands start out filling the whole frame, and are handed to the Gauge as its range
    // graphics.
    Image& goodBand = Screens::AddTile(gauge.frame, "GoodRange", Layout::Fill(), Palette::Reward.WithAlpha(0.35f), 12);
    Image& clearBand = Screens::AddTile(gauge.frame, "ClearRange", Layout::Fill(), Palette::Go.WithAlpha(0.45f), 12);
    Screens::AddPicture(gauge.frame, "Flame", {{-420, 0}, {130, 130}}, Screens::EmojiSprite(U'🔥'));
    const Screens::ButtonParts finish =
        Screens::AddButton(ui, "Finish", Layout::At(Anchor::Bottom, FinishAt, Screens::ButtonSize),
                           {.text = "Done!", .icon = Screens::Icon::Check});
    return {
        .gauge = gauge.frame.GetObject().AddComponent<Gauge>(
            {.graphic = gauge.bar.GetTransform(), .clearRangeGraphic = clearBand, .goodRangeGraphic = goodBand}),
        .finishButton = finish.button.GetObject().AddComponent<FinishButton>({.graphic = finish.button}),
        // The finger presses the button's right end, so that the hand leaves its word readable.
        .tutorial = Screens::AddTutorial(ui, {.text = "Take it off\nwhen it's done!",
                                              .gesture = Screens::Gesture::Tap,
                                              .from = {540 + FinishAt.x + 190, FinishAt.y - 35},
                                              .textHeight = 1440}),
    };
}

GrillGame& addGrilling(SceneObject& object, CameraBrain& brain, UITutorialControllerV2*& tutorial) {
    SceneObject& phase = object.AddChild("GrillGame");
    // The camp's hearth, smaller, with a fire that leaves the spit in view.
    Camp::AddBonfire(object.AddChild("Hearth", {Fire, {}, Vector3::All(0.7f)})).GetObject().SetActive(false);
    // The fire and the hearth are children of the level's object and not of this phase, so they do
    // not depend on whether the phase is active.
    Effects::AddFire(object, {.position = Fire + Vector3{0, 0.12f, 0}, .scale = 0.42f, .playsOnEnable = true});
    // The support stands at height 0 because its mesh already reaches up to Spit.y.
    SceneObject& support = AddModel(phase, "Support", spitSupportMesh(), {{Spit.x, 0, Spit.z}}).GetObject();
    SceneObject& ui = AddWidget(AddOverlayOf(brain.OutputCamera(), phase), "GrillScreen").GetObject();
    const GrillScreen screen = addGrillScreen(ui);
    // The struct is local, but its member refers to a component in the scene, so the pointer stays
    // valid after this function returns.
    tutorial = &screen.tutorial;
    // Unlike the skewering camera, this one is not told whether to open its view. Served is an
    // empty child that only marks a pose for the result.
    return phase.AddComponent<GrillGame>({
        .camera = AddVirtualCamera(phase, "GrillCamera", GrillShot),
        .support = support,
        .target = addSpitFood(phase),
        .resultTransform = phase.AddChild("Served", Served).GetTransform(),
        .ui = ui,
        .gauge = screen.gauge,
        .finishButton = screen.finishButton,
        .settings = HostedGrilling,
    });
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("Grill", Sites::Grill.Pose());
    return AddGrillGame(root, AddBrain(root, 1.1f), true);
}

} // namespace

GrillGameController& AddGrillGame(SceneObject& object, CameraBrain& brain, bool opensItsView) {
    UITutorialControllerV2 *skewerTutorial = nullptr, *grillTutorial = nullptr;
    SkewerGame& skewering = addSkewering(object, brain, opensItsView, skewerTutorial);
    GrillGame& grilling = addGrilling(object, brain, grillTutorial);
    // Both pointers were set by the two calls above, so these must stay ahead of the dereferences
    // here.
    return object.AddComponent<GrillGameController>({
        .brain = brain,
        .skewerGame = skewering,
        .grillGame = grilling,
        .skewerTutorial = *skewerTutorial,
        .grillTutorial = *grillTutorial,
    });
}

// Hands over build itself without calling it, so no scene object is made by this line.
void RegisterGrill() {
    LevelCatalog::Add<GrillData>("GrillData", build);
}

} // namespace Keldor::Levels
