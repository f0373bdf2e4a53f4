#include "content/levels/Levels.h"

#include "content/camp/Garden.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/InstancedRenderer.h"
#include "framework/LevelCatalog.h"
#include "levels/camp/gardenharvest/GardenHarvestGameController.h"
#include "levels/camp/gardenharvest/HarvestPlantController.h"
#include "levels/camp/gardenplant/GardenPlantGameController.h"
#include "levels/camp/gardenplant/SeedsController.h"
#include "levels/camp/gardenprep/GardenPrepGameController.h"
#include "levels/camp/gardenprep/GardenPrepHoeController.h"
#include "levels/camp/gardenwater/GardenWaterGameController.h"
#include "levels/camp/gardenwater/WateringCanController.h"

// The garden's chores at the camp's own plot: hoeing, sowing, watering and the harvest. Each brings a plot of its own,
// since the camp hides its garden meanwhile, and ends looking as the camp's garden then does.
namespace Keldor::Levels {
namespace {

using namespace Shapes;

/// Over the plot, seen from its front, a little above a standing castaway's eyes.
constexpr Shot ChoreShot{{0, 4.1f, -3.3f}, {0, 0, 0.5f}, 55};
/// Where the seed pack and the can wait to be taken, on the sand left of the plot, and where the view first looks.
constexpr Vector3 ToolRest{-1.05f, 0, -1.55f}, FirstLook{-0.5f, 0.05f, 0.4f};
/// Where a taken tool is held, in the camera's space once it looks straight along the plot.
constexpr Vector3 HeldInView{0.12f, -0.3f, 1.7f};
/// The plot's top, in the root's space; the pack's and the can's hover heights are world heights.
constexpr float SoilTop = Camp::SoilHeight;
/// Each later chore's soil lies a hair above the one before, since the last level stays during the flight.
constexpr float SowingLift = 0.006f, WateringLift = 0.012f;

Camera& addChoreCamera(SceneObject& root, Vector3 firstLook, const Shot& shot = ChoreShot) {
    Camera& camera = AddCamera(root, shot);
    camera.GetTransform().SetLocalRotation(Quaternion::LookRotation(firstLook - shot.position));
    return camera;
}

/// The hold in the root's space, from the camera's straightened pose.
Transform& addHold(SceneObject& root, const Camera& camera, Vector3 heldInView = HeldInView) {
    const Vector3 angles = camera.GetTransform().LocalEulerAngles();
    const Vector3 at = camera.GetTransform().LocalPosition() + Quaternion::Euler(angles.x, 0, 0) * heldInView;
    return root.AddChild("IdleHold", {at}).GetTransform();
}

/// The frame and the soil, with the colliders that the finger's ray and falling things meet.
void addPlot(SceneObject& root, Color soil, float lift = 0) {
    Camp::AddGardenFrame(root);
    AddModel(root, "Soil", Camp::SoilMesh(), {{0, lift, 0}}, {.color = soil});
    const Vector3 size{Camp::SoilSize.x, 0.02f, Camp::SoilSize.y};
    root.AddChild("TouchCollider")
        .AddComponent<Collider>({.shape = ColliderShape::Box{size, {0, SoilTop + lift, 0}}, .isTrigger = true});
    root.AddChild("Dirt").AddComponent<Collider>(
        {.shape = ColliderShape::Box{{3, 0.4f, 3}, {0, SoilTop - 0.2f, 0}}, .friction = 1});
}

/// The root of a chore with a tool in the hand: its plot, and the ground around it, over which the tool follows the
/// finger also off the soil.
SceneObject& createToolChore(std::string name, float lift) {
    SceneObject& root = SceneObject::Create(std::move(name), Sites::Garden.Pose());
    addPlot(root, Camp::SoilDirtColor, lift);
    root.AddChild("MoveCollider")
        .AddComponent<Collider>({.shape = ColliderShape::Box{{9, 0.02f, 9}, {0, -0.02f, 0}}, .isTrigger = true});
    return root;
}

/// A layer of copies that cost one draw call however many there are.
InstancedRenderer& addCopies(SceneObject& parent, std::string name, MeshPtr mesh, bool castsShadow = false) {
    return parent.AddChild(std::move(name))
        .AddComponent<InstancedRenderer>({.mesh = std::move(mesh), .castsShadow = castsShadow});
}

// Hoeing.

/// The soil is hoed in this many furrows, each this far from the next; the hoe clears one furrow on each pass.
constexpr int HoedFurrows = 10;
constexpr float Furrow = 0.17f, CheckpointDepth = 0.02f;

MeshPtr hoeMesh() {
    static const MeshPtr mesh = [] {
        constexpr Vector3 Heel{-0.02f, 0.2f, 0}, Grip{-0.62f, 1.05f, 0};
        const Shape handle = Rod(Heel, Grip, 0.028f, 0.024f, 8).Paint(Palette::Bark) +
                             Capsule(Grip, Grip + (Grip - Heel).Normalized() * 0.05f, 0.034f).Paint(Palette::DarkBark);
        // A plate across the way it goes, its edge a little ahead of its top, on a bent neck.
        const Shape blade = Extrude({{-0.13f, 0}, {0.13f, 0}, {0.09f, 0.13f}, {-0.09f, 0.13f}}, 0.022f, 0.008f)
                                .Rotate({-15, 90, 0})
                                .Move({0.1f, 0.01f, 0})
                                .Paint(Palette::Steel) +
                            Rod({0.07f, 0.13f, 0}, Heel, 0.016f, 0.02f, 6).Paint(Palette::Iron);
        const Shape collar = Torus(0.034f, 0.014f, 10).Rotate({0, 0, 90 - 54}).Move(Heel).Paint(Palette::Iron);
        return (handle + blade + collar).Faceted(0.02f).ToMesh("Hoe");
    }();
    return mesh;
}

GardenPrep::GardenPrepHoeController& addHoe(SceneObject& root) {
    constexpr float MarkLift = GardenPrep::GardenPrepGameController::MarkHeight;
    SceneObject& hoe = root.AddChild("Hoe", {{0, SoilTop + 0.01f - MarkLift, -0.75f}});
    AddModel(hoe, "Blade", hoeMesh(), {{0, MarkLift - 0.03f, 0}, {}, Vector3::All(0.8f)}, {.gloss = 0.3f});
    // Its reach across its way is about its blade's width: one furrow at a time.
    hoe.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{0.2f, 0.4f, Furrow - 2 * CheckpointDepth}, {0.05f, MarkLift, 0}}});
    hoe.AddComponent<RigidBody>({.isKinematic = true});
    ParticleSystem& dirt = Effects::AddChips(
        hoe, {.position = {0.1f, MarkLift, 0}, .scale = 0.45f, .color = Palette::Soil, .isContinuous = true});
    dirt.GetObject().SetActive(false);
    // The hoe stays over the soil, which is two metres square about the root.
    return hoe.AddComponent<GardenPrep::GardenPrepHoeController>(
        {.minX = -0.9f, .maxX = 0.9f, .minZ = -0.15f, .maxZ = 1.65f, .dirtParticle = dirt});
}

/// A patch of turned soil, laid along the hoe's trail, as wide as the furrow that the hoe clears.
SceneObject& addTilledMark(SceneObject& root) {
    static const MeshPtr mesh = Dome(Furrow * 0.6f, 0.02f, 6).Paint(Palette::White).Faceted(0.08f).ToMesh("TilledSoil");
    SceneObject& marks = root.AddChild("TilledSoil");
    InstancedRenderer& copies = addCopies(marks, "Marks", mesh);
    SceneObject& mark = marks.AddChild("Mark");
    mark.AddComponent<InstancedCopy>({.renderer = copies, .color = Palette::Soil});
    mark.SetActive(false);
    return mark;
}

/// Weeds spread over the soil, each its own body so that the hoe can knock it away.
SceneObject& addWeeds(SceneObject& root) {
    constexpr int Count = 46;
    constexpr float GoldenAngle = 137.5f;
    static const MeshPtr mesh = Props::GrassTuft(3).Scale(0.9f).ToMesh("Weed");
    SceneObject& layer = root.AddChild("Weeds");
    InstancedRenderer& copies = addCopies(layer, "Tufts", mesh, true);
    for (int i = 0; i < Count; ++i) {
        // A sunflower spread, so that the tufts cover the plot evenly without a grid.
        const float radius = Sqrt((i + 0.5f) / Count), angle = i * GoldenAngle;
        const Vector3 at{Sin(angle) * radius * 0.92f, SoilTop, Cos(angle) * radius * 0.92f};
        const Vector3 clamped{Clamp(at.x, -0.9f, 0.9f), at.y, Clamp(at.z, -0.9f, 0.9f)};
        SceneObject& weed = layer.AddChild("Weed", {clamped, {0, i * 47.0f, 0}, Vector3::All(0.8f + 0.05f * (i % 5))});
        weed.AddComponent<InstancedCopy>({.renderer = copies, .color = i % 3 ? Palette::Grass : Palette::LightGrass});
        weed.AddComponent<RigidBody>({.isKinematic = true, .mass = 1, .angularDrag = 1});
        weed.AddComponent<Collider>(
            {.shape = ColliderShape::Box{{0.16f, 0.2f, 0.16f}, {0, 0.1f, 0}}, .isTrigger = true});
        weed.AddComponent<GardenPrep::GardenPrepGrassController>();
    }
    return layer;
}

/// Hidden spots that the hoe has to pass over: a row along each furrow, from the front of the soil to its back.
std::vector<Ref<GardenPrep::CheckpointController>> addHoeCheckpoints(SceneObject& root) {
    constexpr int Columns = 6, Rows = HoedFurrows;
    constexpr float ColumnSpacing = 0.3f;
    std::vector<Ref<GardenPrep::CheckpointController>> checkpoints;
    SceneObject& parent = root.AddChild("Checkpoints");
    for (int i = 0; i < Columns * Rows; ++i) {
        const int row = i / Columns, column = i % Columns;
        const Vector3 at{(column - (Columns - 1) / 2.0f) * ColumnSpacing, SoilTop, (row - (Rows - 1) / 2.0f) * Furrow};
        SceneObject& checkpoint = parent.AddChild("Checkpoint", {at});
        checkpoint.AddComponent<Collider>(
            {.shape = ColliderShape::Box{{0.25f, 0.6f, CheckpointDepth}}, .isTrigger = true});
        checkpoints.emplace_back(checkpoint.AddComponent<GardenPrep::CheckpointController>());
    }
    return checkpoints;
}

LevelControllerBase& buildPrep() {
    SceneObject& root = SceneObject::Create("GardenPrep", Sites::Garden.Pose());
    addPlot(root, Camp::SoilGrassColor);
    Camera& camera = addChoreCamera(root, ChoreShot.target);
    return root.AddComponent<GardenPrep::GardenPrepGameController>({
        .hoeController = addHoe(root),
        .playerCamera = camera,
        .stencilTemplate = addTilledMark(root),
        .grassLayer = addWeeds(root),
        .tutorialController = Screens::AddTutorial(
            root, {.text = "Drag to hoe!", .gesture = Screens::Gesture::Drag, .from = {300, 820}, .to = {780, 1050}}),
        .allCheckpoints = addHoeCheckpoints(root),
    });
}

// Sowing.

MeshPtr seedPackMesh() {
    static const MeshPtr mesh = [] {
        constexpr Vector3 Size{0.2f, 0.28f, 0.04f};
        Shape pack =
            RoundedBox(Size, 0.012f).Paint(Palette::Cream) +
            RoundedBox({Size.x + 0.006f, 0.035f, Size.z + 0.01f}, 0.008f).Move({0, Size.y / 2, 0}).Paint(Palette::Red);
        // The picture on both its faces: a green sprout on a brown mound.
        const Shape leaf = Leaf({.length = 0.07f, .width = 0.045f, .droop = 15, .steps = 2});
        const Shape picture = Dome(0.06f, 0.025f, 8).Rotate({-90, 0, 0}).Move({0, -0.06f, 0}).Paint(Palette::Soil) +
                              (leaf.Rotate({-60, 90, 0}) + leaf.Rotate({-60, -90, 0}))
                                  .Rotate({-90, 0, 0})
                                  .Move({0, -0.03f, -0.004f})
                                  .Paint(Palette::Leaf);
        pack += picture.Move({0, 0, -Size.z / 2}) + picture.Rotate({0, 180, 0}).Move({0, 0, Size.z / 2});
        return pack.Faceted(0.02f).ToMesh("SeedPack");
    }();
    return mesh;
}

/// The pack, lying on the sand until it is taken.
SceneObject& addSeedPack(SceneObject& root) {
    SceneObject& pack = root.AddChild("SeedPack", {ToolRest + Vector3{0, 0.03f, 0}, {-80, 25, 0}});
    AddModel(pack, "Packet", seedPackMesh(), {.scale = Vector3::All(1.6f)});
    pack.AddComponent<Collider>({.shape = ColliderShape::Box{{0.45f, 0.5f, 0.3f}}, .isTrigger = true});
    return pack;
}

GardenPlant::SeedsController& addSeeds(SceneObject& root) {
    static const MeshPtr mesh = Ellipsoid({0.03f, 0.024f, 0.045f}, 5).Paint(Palette::Honey).ToMesh("Seed");
    SceneObject& seeds = root.AddChild("Seeds");
    SceneObject& sown = root.AddChild("Sown");
    InstancedRenderer& copies = addCopies(sown, "SeedCopies", mesh);
    SceneObject& seed = sown.AddChild("Seed");
    seed.AddComponent<InstancedCopy>({.renderer = copies, .color = Palette::Honey});
    seed.AddComponent<RigidBody>({.mass = 0.01f, .angularDrag = 2});
    seed.AddComponent<Collider>({.shape = ColliderShape::Box{{0.05f, 0.04f, 0.07f}}, .bounce = 0.1f});
    seed.AddComponent<GardenPlant::SeedController>();
    seed.SetActive(false);
    return seeds.AddComponent<GardenPlant::SeedsController>({
        .seedPackDropRotation = {25, 10, 145},
        .seedPackIdleRotation = {-8, -12, 6},
        .seedTemplate = seed,
        .seedParent = sown,
        .seedPack = addSeedPack(root),
    });
}

/// A ring where a plant will stand, which fills in as it is sown.
std::vector<Ref<GardenPlant::GardenPlantCheckpointController>> addSowingSpots(SceneObject& root, float lift) {
    static const MeshPtr mesh = Torus(0.17f, 0.035f, 14, 4).Scale({1, 0.25f, 1}).ToMesh("SowingSpot");
    std::vector<Ref<GardenPlant::GardenPlantCheckpointController>> spots;
    for (const Placement& place : Camp::PlantSpots()) {
        SceneObject& spot = root.AddChild("Checkpoint", {place.position + Vector3{0, lift + 0.01f, 0}});
        MeshRenderer& ring = AddModel(spot, "Ring", mesh, {}, {.color = Palette::Cream, .shading = Shading::Unlit});
        auto& collider =
            spot.AddComponent<Collider>({.shape = ColliderShape::Box{{0.46f, 0.1f, 0.46f}}, .isTrigger = true});
        spots.emplace_back(spot.AddComponent<GardenPlant::GardenPlantCheckpointController>(
            {.sprite = ring, .collider = collider, .startColor = Palette::Cream, .endColor = Palette::Go}));
    }
    return spots;
}

LevelControllerBase& buildPlant() {
    SceneObject& root = createToolChore("GardenPlant", SowingLift);
    Camera& camera = addChoreCamera(root, FirstLook);
    GardenPlant::SeedsController& seeds = addSeeds(root);
    return root.AddComponent<GardenPlant::GardenPlantGameController>({
        .playerCamera = camera,
        .seedsController = seeds,
        .tapTutorialController =
            Screens::AddTutorial(root, {.text = "Tap the seeds!", .fromTarget = seeds.Pack().GetTransform()}),
        .swipeTutorialController = Screens::AddTutorial(
            root, {.text = "Drag to sow!", .gesture = Screens::Gesture::Drag, .from = {300, 850}, .to = {780, 850}}),
        .idleHoldTransform = addHold(root, camera),
        .allCheckpoints = addSowingSpots(root, SowingLift),
    });
}

// Watering.

/// The can hovers high over the finger, so the view looks almost straight down on the plot from far above: the can then
/// stays over the soil that it waters, and its stream falls onto the finger's place.
constexpr Shot WaterShot{{0, 10.08f, -1.05f}, {0, SoilTop, 0}, 27};
/// The taken can waits in the middle of the view, at its hover height.
constexpr Vector3 CanHeldInView{0, 0, 8.43f};

MeshPtr canMesh() {
    static const MeshPtr mesh = [] {
        const Shape body =
            Lathe(Curved({{0, 0}, {0.15f, 0}, {0.17f, 0.05f}, {0.16f, 0.26f}, {0.12f, 0.3f}, {0, 0.3f}}), 16)
                .Paint(Palette::Teal);
        const Shape spout = Tube({{{0, 0.1f, 0.12f}, 0.035f}, {{0, 0.26f, 0.34f}, 0.022f}, {{0, 0.4f, 0.46f}, 0.02f}},
                                 {.sides = 8, .steps = 3})
                                .Paint(Palette::Teal);
        const Shape rose = Lathe({{0, 0}, {0.05f, 0.01f}, {0.05f, 0.03f}, {0, 0.035f}}, 10)
                               .Aim({0, 0.6f, 0.8f})
                               .Move({0, 0.4f, 0.46f});
        const Shape handle = Tube({{{0, 0.28f, -0.1f}, 0.022f},
                                   {{0, 0.42f, -0.02f}, 0.022f},
                                   {{0, 0.38f, 0.09f}, 0.02f},
                                   {{0, 0.3f, 0.1f}, 0.02f}},
                                  {.sides = 8, .steps = 3})
                                 .Paint(Palette::DarkGrass);
        const Shape band = Torus(0.163f, 0.012f, 16).Move({0, 0.2f, 0}).Paint(Palette::Yellow);
        return (body + spout + rose.Paint(Palette::Yellow) + handle + band).Smooth(50).ToMesh("WateringCan");
    }();
    return mesh;
}

/// The can, waiting on the sand. Its spout points up the plot, away from the view, and its origin is under the spout's
/// rose, so that it pours straight down onto the place where it is put.
GardenWater::WateringCanController& addCan(SceneObject& root) {
    constexpr Vector3 Rose{0, 0.4f, 0.46f};
    SceneObject& can = root.AddChild("WateringCan", {ToolRest + Vector3{0.45f, 0.4f, 0.46f}});
    AddModel(can, "Can", canMesh(), {-Rose}, {.gloss = 0.4f});
    can.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{0.5f, 0.65f, 1}, {0, 0.2f - Rose.y, 0.05f - Rose.z}}, .isTrigger = true});
    // Tipped with the can, it points straight down.
    ParticleSystem& pour = Effects::AddPour(can, {.angles = {150, 0, 0}, .scale = 1.5f});
    return can.AddComponent<GardenWater::WateringCanController>(
        {.wateringRotation = {30, 0, 0}, .waterParticle = pour});
}

GardenWater::WaterDropController& addWetMark(SceneObject& root) {
    static const MeshPtr mesh = Dome(0.05f, 0.003f, 8).Paint(Palette::White).ToMesh("WetMark");
    SceneObject& marks = root.AddChild("WetSoil", {{0, SoilTop + WateringLift + 0.004f, 0}});
    InstancedRenderer& copies = addCopies(marks, "Marks", mesh);
    SceneObject& mark = marks.AddChild("WetMark");
    mark.AddComponent<InstancedCopy>({.renderer = copies, .color = Palette::WetSoil});
    mark.SetActive(false);
    return mark.AddComponent<GardenWater::WaterDropController>();
}

/// Seedlings that the sowing left, as the camp shows its plants when they first come up.
std::vector<Ref<GardenWater::PlantController>> addSeedlings(SceneObject& root) {
    constexpr float GrownShare = Camp::SmallPlantScale / GardenWater::PlantController::SproutScale;
    std::vector<Ref<GardenWater::PlantController>> plants;
    for (const Placement& place : Camp::PlantSpots()) {
        SceneObject& spot = root.AddChild("Plant", {place.position + Vector3{0, WateringLift, 0}, place.rotation});
        AddModel(spot, "Sown", Camp::SoilMesh(), {{0, -SoilTop + 0.002f, 0}, {}, {0.1f, 1, 0.1f}},
                 {.color = Palette::Honey});
        SceneObject& sprout = spot.AddChild("Sprout", {.scale = Vector3::Zero});
        AddModel(sprout, "Cotton", Camp::CottonPlantMesh(), {.scale = Vector3::All(GrownShare)});
        sprout.SetActive(false);
        auto& collider = spot.AddComponent<Collider>(
            {.shape = ColliderShape::Box{{0.5f, 0.5f, 0.5f}, {0, 0.2f, 0}}, .isTrigger = true});
        plants.emplace_back(spot.AddComponent<GardenWater::PlantController>({.plant = sprout, .collider = collider}));
    }
    return plants;
}

LevelControllerBase& buildWater() {
    SceneObject& root = createToolChore("GardenWater", WateringLift);
    Camera& camera = addChoreCamera(root, WaterShot.target, WaterShot);
    GardenWater::WateringCanController& can = addCan(root);
    return root.AddComponent<GardenWater::GardenWaterGameController>({
        .playerCamera = camera,
        .wateringCanController = can,
        .waterDropTemplate = addWetMark(root),
        .idleHoldTransform = addHold(root, camera, CanHeldInView),
        .tapTutorialController = Screens::AddTutorial(root, {.text = "Tap the can!", .fromTarget = can.GetTransform()}),
        .swipeTutorialController = Screens::AddTutorial(
            root, {.text = "Drag to water!", .gesture = Screens::Gesture::Drag, .from = {300, 820}, .to = {780, 1050}}),
        .allPlants = addSeedlings(root),
    });
}

// The harvest.

MeshPtr shellMesh() {
    static const MeshPtr mesh = [] {
        const std::vector<Vector2> outside = Curved({{0, 0}, {0.2f, 0.02f}, {0.3f, 0.12f}, {0.32f, 0.24f}});
        const std::vector<Vector2> inside = Curved({{0.3f, 0.25f}, {0.27f, 0.13f}, {0.17f, 0.05f}, {0, 0.04f}});
        return (Lathe(outside, 16).Roughen(0.01f, 0.1f).Paint(Palette::Bark) +
                Lathe(inside, 16).Paint(Palette::CoconutFlesh) +
                Torus(0.31f, 0.012f, 16, 4).Move({0, 0.245f, 0}).Paint(Palette::CoconutFlesh))
            .Faceted(0.05f)
            .ToMesh("CoconutShell");
    }();
    return mesh;
}

/// The shell that slides in from the right and catches the cotton.
SceneObject& addShell(SceneObject& root) {
    SceneObject& shell = root.AddChild("Coconut", {{0.55f, 0, -1.5f}, {0, 90, 0}});
    AddModel(shell, "Shell", shellMesh());
    shell.AddComponent<Collider>({.shape = ColliderShape::Box{{0.4f, 0.06f, 0.4f}, {0, 0.03f, 0}}});
    for (int side = 0; side < 4; ++side)
        shell.AddChild("Rim", {.rotation = {0, side * 90.0f, 0}})
            .AddComponent<Collider>({.shape = ColliderShape::Box{{0.5f, 0.3f, 0.04f}, {0, 0.15f, 0.28f}}});
    return shell;
}

ControllerPtr shakeController() {
    static const ControllerPtr controller =
        MakeController({.states = {{"Idle"},
                                   {"Shake", MakeClip({.tracks = {Track::Rotation("Bush", {{0, {}},
                                                                                           {0.06f, {0, 0, 14}},
                                                                                           {0.14f, {0, 0, -12}},
                                                                                           {0.22f, {8, 0, 9}},
                                                                                           {0.3f, {-6, 0, -5}},
                                                                                           {0.4f, {}}})}})}}});
    return controller;
}

Ref<GardenHarvest::HarvestPlantController> addRipePlant(SceneObject& parent, const Placement& place, Transform& drop) {
    static const MeshPtr collider = Camp::CottonPlantMesh();
    SceneObject& plant = parent.AddChild("PlantParent", place);
    SceneObject& bush = plant.AddChild("Bush");
    AddModel(bush, "Leaves", Camp::CottonBushMesh());
    std::vector<Ref<SceneObject>> cotton;
    for (const Vector3 boll : Camp::CottonBollPlaces()) {
        SceneObject& ball = AddModel(bush, "Cotton", Camp::CottonBollMesh(), {boll}).GetObject();
        ball.AddComponent<RigidBody>({.isKinematic = true, .mass = 0.05f, .angularDrag = 1});
        ball.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.07f}, .isEnabled = false});
        cotton.emplace_back(ball);
    }
    plant.AddComponent<Collider>({.shape = ColliderShape::Box::Around(collider->bounds), .isTrigger = true});
    plant.AddComponent<Animator>({.controller = shakeController()});
    return plant.AddComponent<GardenHarvest::HarvestPlantController>(
        {.coconutDropTransform = drop, .allCotton = std::move(cotton)});
}

LevelControllerBase& buildHarvest() {
    SceneObject& root = SceneObject::Create("GardenHarvest", Sites::Garden.Pose());
    addPlot(root, Camp::SoilDirtColor);
    SceneObject& shell = addShell(root);
    Transform& drop = shell.AddChild("Drop", {{0, 0.5f, 0}}).GetTransform();
    SceneObject& plants = root.AddChild("Plants");
    std::vector<Ref<GardenHarvest::HarvestPlantController>> all;
    for (const Placement& place : Camp::PlantSpots())
        all.push_back(addRipePlant(plants, place, drop));
    return root.AddComponent<GardenHarvest::GardenHarvestGameController>({
        .playerCamera = addChoreCamera(root, ChoreShot.target),
        .tutorialController = Screens::AddTutorial(
            root,
            {.text = "Touch the cotton!", .gesture = Screens::Gesture::Drag, .from = {300, 850}, .to = {780, 1050}}),
        .coconut = shell,
        .allPlants = std::move(all),
    });
}

} // namespace

void RegisterGardenPrep() {
    LevelCatalog::Add<GardenPrep::GardenPrepData>("GardenPrepData", buildPrep);
}

void RegisterGardenPlant() {
    LevelCatalog::Add<GardenPlant::GardenPlantData>("GardenPlantData", buildPlant);
}

void RegisterGardenWater() {
    LevelCatalog::Add<GardenWater::GardenWaterData>("GardenWaterData", buildWater);
}

void RegisterGardenHarvest() {
    LevelCatalog::Add<GardenHarvest::GardenHarvestData>("GardenHarvestData", buildHarvest);
}

} // namespace Keldor::Levels
