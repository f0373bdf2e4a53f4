/*
 * Builds the tree-felling level: a tree with a notch full of loose chips, a castaway with an axe,
 * and a beehive with its wasps. The catalog receives a builder, which places everything under one
 * root at the felling site and hands the pieces to the game controller. Stump, chips and upper
 * trunk are separate meshes that meet at one waist, so they must all take its measures from the
 * same constants. Each stroke of the axe is a timeline that moves axe and body together and raises
 * a signal at the moment of impact. Meshes and clips are built on first use and then shared.
 */
#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Scenery.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Axe.h"
#include "content/props/Beehive.h"
#include "content/props/Nature.h"
#include "content/screens/Tutorial.h"
#include "day/DayTransition.h"
#include "engine/physics/Physics.h"
#include "framework/IKControl.h"
#include "framework/LevelCatalog.h"
#include "framework/TimelinePlayer.h"
#include "levels/woodcraft/cuttingdown/AxeTimeline.h"
#include "levels/woodcraft/cuttingdown/CuttingDownGameController.h"
#include "levels/woodcraft/cuttingdown/Tree.h"
#include "levels/woodcraft/cuttingdown/WaspGroup.h"

namespace Keldor::Levels {
namespace {

using namespace CuttingDown;
using namespace Shapes;

// The trunk narrows to a waist, around which the chips sit like the slices of a cake.
constexpr float TrunkRadius = 0.3f, WaistRadius = 0.06f, WaistHeight = 0.85f, NotchHalfHeight = 0.2f;
// Each chip covers two of the trunk's sides, so that both are equally angular. Five chips would
// mean ten sides of 36 degrees and chips of 72.
constexpr int ChipCount = CuttingDownData::MaxCutCount, TrunkSides = ChipCount * 2;
/// The tree's own position: the felling push aims at it, so it lies high enough to tip the trunk over.
constexpr float PushHeight = 2.7f;
// The branch is bent through this point and the beehive hangs below it, so moving it moves both.
constexpr Vector3 BranchTip{0.62f, 2.55f, -0.45f};
// Almost of unit length. It points away from both cameras, which stand at negative z, and to their
// right.
constexpr Vector3 FallDirection{0.55f, 0, 0.83f};

constexpr Shot ChoppingShot{{0.3f, 2.0f, -5.2f}, {-0.22f, 1.45f, 0}, 54};
constexpr Shot FallingShot{{-0.9f, 3.0f, -7.2f}, {0.2f, 1.6f, 0.5f}, 56};

Shape paintedTrunk(const Shape& wood) {
    const auto paint = [](Vector3 p, Vector3 normal) {
        // Between heights 0.65 and 1.05, a face counts as cut when it leans more than about 32
        // degrees from facing straight outwards. The notch narrows by 0.24 over a height of 0.2,
        // which gives a dot product of about 0.64, so it is cut; the nearly upright trunk stays
        // close to 1 and keeps its bark.
        const bool isCut = Abs(p.y - WaistHeight) < NotchHalfHeight && Dot(normal, p.Flat().Normalized()) < 0.85f;
        return isCut ? Palette::CutWood : Palette::Bark;
    };
    return wood.PaintFaces(paint).Faceted(0.07f);
}

MeshPtr stumpMesh() {
    static const MeshPtr mesh = [] {
        // The root's end lies below the ground, so that its tip does not show.
        const Shape root = Tube({{{0.18f, 0.35f, 0}, 0.13f}, {{0.4f, 0.08f, 0}, 0.11f}, {{0.68f, -0.04f, 0}, 0.05f}},
                                {.sides = 5, .steps = 2});
        const Shape stump = Lathe(
            {{0.4f, -0.05f}, {0.32f, 0.3f}, {TrunkRadius, WaistHeight - NotchHalfHeight}, {WaistRadius, WaistHeight}},
            TrunkSides);
        return paintedTrunk(stump + root.Ring(5).Rotate({0, 20, 0})).ToMesh();
    }();
    return mesh;
}

// Starts at the very waist point where the stump ends. It is kept apart from the branches and the
// crown because addUpperPart also needs it alone, as a collision shape.
Shape upperTrunk() {
    return Lathe({{WaistRadius, WaistHeight},
                  {TrunkRadius, WaistHeight + NotchHalfHeight},
                  {0.26f, 1.8f},
                  {0.22f, 2.5f},
                  {0.15f, 3.3f}},
                 TrunkSides);
}

Shape crownShape() {
    const Knot clumps[] = {{{0, 3.75f, 0}, 0.95f},
                           {{0.9f, 3.3f, -0.15f}, 0.6f},
                           {{-0.8f, 3.3f, 0}, 0.66f},
                           {{0.1f, 3.25f, 0.7f}, 0.65f},
                           {{-0.1f, 3.3f, -0.65f}, 0.55f}};
    Shape crown;
    for (const Knot& clump : clumps)
        crown += Geosphere(clump.radius)
                     .Scale({1, 0.85f, 1})
                     .Move(clump.position)
                     .Roughen(0.07f, 0.5f)
                     .Gradient(Palette::Leaf, Palette::LightLeaf);
    return crown.Faceted();
}

MeshPtr upperPartMesh() {
    static const MeshPtr mesh = [] {
        const Shape branches = Tube({{{0, 2.0f, 0}, 0.11f},
                                     {{0.4f, 2.42f, -0.26f}, 0.07f},
                                     {BranchTip, 0.05f},
                                     {{0.85f, 2.95f, -0.45f}, 0.04f}},
                                    {.sides = 6, .steps = 2}) +
                               Tube({{{0, 2.3f, 0}, 0.1f}, {{-0.5f, 2.65f, 0}, 0.07f}, {{-0.75f, 3.1f, 0}, 0.05f}},
                                    {.sides = 6, .steps = 2});
        // Only the wood goes through the paint, which would otherwise replace the crown's green
        // gradient with bark.
        return (paintedTrunk(upperTrunk() + branches) + crownShape()).ToMesh();
    }();
    return mesh;
}

/// About the middle of the waist, with its bark towards -z.
MeshPtr chipMesh() {
    static const MeshPtr mesh = [] {
        constexpr float SideAngle = 360.0f / TrunkSides;
        const Shape half = Extrude({{0, -1}, {1, -1}, {1, 1}, {0, 1}}, 2);
        // Bends a box into a wedge: x becomes the angle, z picks the outer or the inner end, and y
        // is scaled to that end's height. With five chips, the corner at x = 1 on the outer end
        // lands 36 degrees round at radius 0.302. The extra 0.002 keeps the chip's bark from
        // coinciding with the trunk's surface, and the inner end reaches inside the waist, so that
        // no gap shows.
        const Shape wedge = half.Paired().Deform([](Vector3 p) {
            const float radius = p.z < 0 ? TrunkRadius + 0.002f : WaistRadius / 2,
                        halfHeight = p.z < 0 ? NotchHalfHeight + 0.002f : 0.01f;
            return Vector3{Sin(p.x * SideAngle) * radius, p.y * halfHeight, -Cos(p.x * SideAngle) * radius};
        });
        const auto paint = [](Vector3 p, Vector3 normal) {
            return Dot(normal, p.Flat().Normalized()) > 0.9f ? Palette::Bark : Palette::CutWood;
        };
        return wedge.PaintFaces(paint).Faceted(0.07f).ToMesh();
    }();
    return mesh;
}

std::vector<Ref<WoodChip>> addChips(SceneObject& trunk) {
    std::vector<Ref<WoodChip>> chips;
    // Starts at the side towards the camera and goes round both ways in turn. With five chips the
    // angles are 18, 90, -54, 162 and -126 degrees. The list has five entries, so it closes the
    // ring only for a ChipCount of five and must change along with it.
    for (const int slice : {0, 1, -1, 2, -2}) {
        SceneObject& chip = trunk.AddChild("Chip", {{0, WaistHeight, 0}, {0, (slice + 0.25f) * 360 / ChipCount, 0}});
        AddModel(chip, chipMesh());
        // Kinematic and with its collider disabled, a chip sits still in the notch and pushes at
        // nothing. WoodChip gets both references, since a flying chip needs both changed.
        auto& body = chip.AddComponent<RigidBody>({.isKinematic = true, .angularDrag = 1});
        auto& collider = chip.AddComponent<Collider>(
            {.shape = ColliderShape::Convex{chipMesh()}, .bounce = 0.3f, .isEnabled = false});
        chips.emplace_back(chip.AddComponent<WoodChip>({.rigidbody = body, .collider = collider, .force = 2.4f}));
    }
    return chips;
}

RigidBody& addUpperPart(SceneObject& trunk) {
    static const MeshPtr solid = upperTrunk().ToMesh();
    SceneObject& part = trunk.AddChild("UpperPart");
    AddModel(part, upperPartMesh());
    // The flights in keep clear of its crown as they do of the island's trees.
    static const std::vector<Bounds> crown = [] {
        std::vector<Bounds> boxes;
        AddBandBounds(crownShape(), {}, boxes);
        return boxes;
    }();
    part.AddComponent<Day::Obstruction>({crown});
    // The hull is taken from the bare trunk. One around branches and crown would also fill the
    // space below them, where the beehive hangs; a plain box stands in for the crown instead.
    part.AddComponent<Collider>({.shape = ColliderShape::Convex{solid}, .friction = 1});
    part.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{1.1f, 0.9f, 1.1f}, {0, 3.6f, 0}}, .friction = 1, .bounce = 0.2f});
    return part.AddComponent<RigidBody>({.isKinematic = true, .mass = 40, .angularDrag = 0.4f});
}

Tree& addTree(SceneObject& root) {
    SceneObject& stump = AddModel(root, "Stump", stumpMesh()).GetObject();
    // A thin post that ends exactly at the waist, so the upper part's pointed lower end rests on
    // it without overlapping.
    stump.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{0.2f, WaistHeight, 0.2f}, {0, WaistHeight / 2, 0}}, .friction = 1});

    SceneObject& tree = root.AddChild("Tree", {{0, PushHeight, 0}});
    // Undoes the tree's own height, so that everything below the trunk can use heights measured
    // from the ground.
    SceneObject& trunk = tree.AddChild("Trunk", {{0, -PushHeight, 0}});
    // The push starts about one unit behind the tree's position, opposite to the fall, so that
    // aiming from there at the tree gives FallDirection. The chip effect hangs on the root and so
    // stays at the notch when the trunk moves.
    return tree.AddComponent<Tree>({
        .woodChips = addChips(trunk),
        .cutEffect =
            Effects::AddChips(root, {.position = {0, WaistHeight, -TrunkRadius}, .angles = {-50, 0, 0}, .scale = 1.2f}),
        .rigidbody = addUpperPart(trunk),
        .forcePosition = tree.AddChild("Push", {-FallDirection}).GetTransform(),
        .cutImpactScale = 0.03f,
        .force = 2200,
    });
}

/// The castaway stands left of the trunk, facing it; his hands follow the axe.
AxeTimeline& addAxe(SceneObject& root) {
    // In seconds, shared by the body's clip and the axe's keys. Changing a time here keeps the two
    // in step.
    constexpr float WindUp = 0.12f, Impact = 0.22f, Recoil = 0.3f, End = 0.52f;
    const Placement ready{{0.12f, 0.8f, 0.22f}, {-48, 42, 50}}, back{{0.24f, 0.92f, 0.08f}, {-28, 135, 0}},
        hit{{0.06f, 0.84f, 0.27f}, {0, 24, 0}};
    const Human::Foot foot{{0.2f, 0.085f, 0}, {0, 20, 0}};
    // The twist is split between hips and trunk while the head turns against it, to keep the face
    // towards the tree. A twist of 72 gives 28.8, 43.2 and a head at -11 degrees.
    const auto stance = [&](float twist, float bow, Human::Expression face) {
        return Human::Even({.shift = {0, -0.04f, 0},
                            .hips = {0, twist * 0.4f, 0},
                            .trunk = {bow, twist * 0.6f, 0},
                            .head = {0, 25 - twist * 0.5f, 0},
                            .right = {.fist = 1},
                            .rightFoot = foot,
                            .face = face});
    };
    // The idle starts in the stance in which the swing both starts and ends, so that going from
    // one to the other does not make the body jump.
    static const ClipPtr idle = Human::Loop(2.4f, {{0, stance(40, 2, {})}, {1.2f, stance(43, 5, {})}});
    static const ClipPtr swing = Human::Once({{0, stance(40, 2, {})},
                                              {WindUp, stance(72, -3, Human::Faces::Keen)},
                                              {Impact, stance(8, 10, Human::Faces::Fierce), Ease::InQuad},
                                              {Recoil, stance(10, 9, Human::Faces::Fierce)},
                                              {End, stance(40, 2, {})}});

    SceneObject& lumberjack = root.AddChild("Lumberjack", {{-1.02f, 0, -0.12f}, {0, 90, 0}});
    Animator& body = AddCastaway(lumberjack).GetAnimator();
    body.Extend({.states = {{"Ready", idle}}});
    body.Play("Ready");
    SceneObject& axe =
        AddModel(lumberjack, "Axe", Props::AxeMesh(), {{0.08f, 0.72f, 0.2f}, {25, 55, 0}}, {.gloss = 0.3f}).GetObject();
    // The hand targets are children of the axe, so moving the axe is enough to move both hands.
    body.GetObject().AddComponent<IKControlRight>(
        {.handObj = axe.AddChild("RightHand", {{0.04f, 0.06f, 0.22f}, {0, 0, -30}}).GetTransform()});
    body.GetObject().AddComponent<IKControlLeft>(
        {.handObj = axe.AddChild("LeftHand", {{-0.04f, 0.06f, 0.09f}, {0, 0, 30}}).GetTransform()});

    // Picks either the positions or the rotations out of the three poses, so both tracks share
    // their times. The axe speeds up into the hit, then stays in the wood from 0.22 to 0.3 seconds
    // before it returns.
    const auto keys = [&](Vector3 Placement::* part) -> VectorKeys {
        return {{0, ready.*part},
                {WindUp, back.*part},
                {Impact, hit.*part, Ease::InQuad},
                {Recoil, hit.*part},
                {End, ready.*part}};
    };
    Timeline stroke;
    // Raised when the blade arrives, not when the stroke starts. The name must equal the signal
    // given to AxeTimeline below, which listens on the same receiver as the player.
    stroke.Move(axe, keys(&Placement::position)).Turn(axe, keys(&Placement::rotation)).Raise(Impact, "Cut");
    stroke.Play(body, 0, swing, 0.05f).Play(body, End, idle, 0);
    auto& receiver = lumberjack.AddComponent<SignalReceiver>();
    return lumberjack.AddComponent<AxeTimeline>({
        .axe = axe.GetTransform(),
        .swingTransform = lumberjack.AddChild("SwingPose", ready).GetTransform(),
        .timeline =
            TimelinePlayer::AddTo(lumberjack, {.timeline = stroke, .wrapMode = WrapMode::None, .receiver = receiver}),
        .signalReceiver = receiver,
        .signal = "Cut",
        .swingBackDuration = 0.4f,
    });
}

// Passed on as a function, so each call makes a new wasp, with no parent.
Wasp& buildWasp() {
    SceneObject& wasp = SceneObject::Create("Wasp");
    Creatures::Add(wasp, Creatures::Kind::Wasp, {.scale = Vector3::All(1.4f)}).Play("Fly");
    return wasp.AddComponent<Wasp>();
}

SceneObject& addCirclingWasps(SceneObject& group, Vector3 center) {
    SceneObject& swarm = group.AddChild("CirclingWasps", {center});
    for (int i = 0; i < 3; ++i) {
        // Tilts of -22, 0 and 22 degrees and starts a third of a turn apart spread the wasps. Each
        // sits 0.46 off its orbit's middle, so turning the orbit carries it round.
        SceneObject& orbit = swarm.AddChild("Orbit", {.rotation = {i * 22.0f - 22, i * 120.0f, 0}});
        Creatures::Add(orbit, Creatures::Kind::Wasp, {{-0.46f, 0, 0}}).Play("Fly");
        // Relative, so the full turn is added to the orbit's own start; as an absolute goal it
        // would undo the tilt. The turns last 1.5, 1.8 and 2.1 seconds, so the wasps keep changing
        // their distances.
        Tween::LocalRotate(orbit.GetTransform(), Vector3{0, 360, 0}, 1.5f + 0.3f * i)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Endless);
    }
    return swarm;
}

WaspGroup& addWasps(SceneObject& root) {
    const Vector3 hivePosition = BranchTip + Vector3::Down * 0.45f;
    SceneObject& group = root.AddChild("WaspGroup");
    SceneObject& hive = AddModel(group, "Beehive", Props::BeehiveMesh(), {hivePosition}).GetObject();
    hive.AddComponent<Collider>({.shape = ColliderShape::Sphere{Props::BeehiveRadius}, .bounce = 0.35f});
    // The hive is no child of the trunk: its own kinematic body holds it in the air, so it can
    // drop separately from the tree.
    auto& body = hive.AddComponent<RigidBody>({.isKinematic = true, .angularDrag = 6});
    return group.AddComponent<WaspGroup>({
        .beehive = hive.AddComponent<Beehive>(body),
        .flyingAroundWasps = addCirclingWasps(group, hivePosition),
        .waspTemplate = buildWasp,
        .fallDelay = 0.05f,
        .spawnDelay = 0.9f,
        .spawnCount = 12,
        .spawnSpan = 0.06f,
        .chaseTarget = group.AddChild("ChaseTarget", {FallingShot.position + Vector3::Down * 0.3f}).GetTransform(),
        .afterAssaultDelay = 2.4f,
    });
}

// All positions in the helpers are relative to this root, so the whole level moves with the site's
// pose.
LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("CuttingDown", Sites::Felling.Pose());
    return root.AddComponent<CuttingDownGameController>({
        .brain = AddBrain(root, 0.8f),
        .tutorial = Screens::AddTutorial(root, {.text = "Tap to chop!", .from = {760, 480}}),
        .axe = addAxe(root),
        .tree = addTree(root),
        .waspGroup = addWasps(root),
        .cutLoopCamera = AddVirtualCamera(root, "CutLoopCamera", ChoppingShot, true),
        .cutOffCamera = AddVirtualCamera(root, "CutOffCamera", FallingShot),
    });
}

} // namespace

// Hands over the builder without calling it, so registering creates no scene objects.
void RegisterCuttingDown() {
    LevelCatalog::Add<CuttingDownData>("CuttingDownData", build);
}

} // namespace Keldor::Levels
