/*
 * Puts together the scene of the spear fishing level: the eye over the beach, the hands and tools
 * before it, the overlay, the fish and the shark. build() makes the camera first, because the arms
 * hang from it, and both they and the overlay watch whether it is in view. The helpers return
 * references to what they made, and build() passes these on in the definition of the game's
 * controller. Fish are handed over as templates, functions that make a fish when called.
 */
#include "content/levels/Levels.h"

#include "content/characters/FirstPersonArm.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/screens/Kit.h"
#include "content/screens/Painter.h"
#include "content/screens/Tutorial.h"
#include "content/shapes/Shape.h"
#include "engine/physics/Physics.h"
#include "engine/render/Guide.h"
#include "engine/spline/Spline.h"
#include "framework/LevelCatalog.h"
#include "levels/camp/spearfishing/FishSpawner.h"
#include "levels/camp/spearfishing/MyCutter.h"
#include "levels/camp/spearfishing/SharkController.h"
#include "levels/camp/spearfishing/SpearController.h"
#include "levels/camp/spearfishing/SpearFishingGameController.h"
#include "levels/camp/spearfishing/SpearFishingGaugeController.h"

namespace Keldor::Levels {
namespace {

using namespace SpearFishing;
using namespace Shapes;
using Controller = SpearFishingGameController;

/// The castaway's eye, over the beach; the level's data sets the pose it opens with.
constexpr Shot EyeShot{{0, 1.6f, 0.5f}, {0, 1.2f, 10}, 60};

// The stick, in the space of the hand that holds it out: its length runs along z, with the tip ahead.
constexpr float StickRadius = 0.022f, StickBack = 0.34f, StickTip = 0.28f;
// The pitch lifts the tip and the yaw turns it inwards, to about {0.04, -0.14, 0.86} under the
// eye, some 0.1 to the left of KnifeGrip. If one of the two is moved, the other has to follow.
constexpr Placement StickHold{{-0.05f, -0.2f, 0.6f}, {-12, 20, 0}};
/// Along the stick, where the left fist holds it.
constexpr float HeldAt = -0.16f;
/// The blade's plane meets the tip this far above the stick's axis, and the bark this far back from it.
constexpr float BladeAtTip = 0.5f * StickRadius, ShavingLength = 0.15f;
/// The knife's roll is drawn about upside down, so that its plane takes the stick's top.
constexpr float MinKnifeRoll = 165, MaxKnifeRoll = 195;
/// The right fist with the knife, under the eye, beside the stick's tip.
constexpr Vector3 KnifeGrip{0.15f, -0.19f, 0.8f};
/// The ready spear, under the eye: low on the right, along the view; and where the right fist holds it.
constexpr Placement HuntingPose{{0.15f, -0.21f, 0.74f}, {-4, -8, 0}};
constexpr float SpearHeldAt = -0.04f;
/// From the middle of a palm to the middle of its fist.
constexpr Vector3 PalmToGrip{0, -0.04f, 0.035f};

/// The lagoon's middle, in the level's space, and the height of the fish's paths.
const Vector3 LagoonMiddle = Sites::Lagoon.position - Sites::Fishing.position + Vector3{0, 0, 1.5f};
constexpr float PathDepth = -0.3f, SharkDepth = -0.32f;
constexpr float FishScale = 1.5f, FishHitRadius = 0.36f;
/// The shark stops about this far before the castaway, in the shallows by the beach.
constexpr Vector3 SharkChasePoint{0, SharkDepth, 2};

MeshPtr stickMesh() {
    static const MeshPtr mesh = [] {
        const float length = StickBack + StickTip;
        // The profile runs along y from 0 to 0.62; it is laid along z and then drawn back by
        // StickBack, which leaves its ends at -0.34 and 0.28.
        return Lathe({{StickRadius * 0.85f, 0}, {StickRadius, 0.02f}, {StickRadius * 0.95f, length}}, 10)
            .Rotate({90, 0, 0})
            .Move({0, 0, -StickBack})
            .Roughen(0.002f, 0.05f)
            .Gradient(Palette::DarkBark, Palette::Bark)
            .Faceted(0.05f)
            .ToMesh();
    }();
    return mesh;
}

MeshPtr knifeMesh() {
    static const MeshPtr mesh = [] {
        // The origin is where the blade meets the handle. The blade runs to x = 0.11, and the
        // handle's middle is at -0.05, which addKnife relies on.
        const Shape blade =
            Extrude({{0, -0.016f}, {0.085f, -0.014f}, {0.11f, 0.006f}, {0.08f, 0.016f}, {0, 0.016f}}, 0.005f, 0.0015f)
                .Paint(Palette::Steel);
        const Shape handle =
            Capsule({-0.09f, 0, 0}, {-0.01f, 0, 0}, 0.014f, 8).Scale({1, 1, 0.8f}).Paint(Palette::Leather);
        return (blade + handle).Faceted(0.03f).ToMesh();
    }();
    return mesh;
}

/// The plane of the cut, through the knife's position with the knife's down as its normal.
Placement bladePlane() {
    // At the tip the plane is 0.011 above the axis, and 0.15 further back it comes out at the
    // bark, 0.022 above it: a rise of 0.011 over 0.15, or a pitch of about 4.2 degrees. The roll
    // of 180 turns the knife's down towards the stick's top, halfway between MinKnifeRoll and
    // MaxKnifeRoll.
    const Vector3 along{0, StickRadius - BladeAtTip, -ShavingLength};
    const float pitch = Atan2(along.y, -along.z);
    return {{0, BladeAtTip, StickTip}, {pitch, 0, 180}};
}

ControllerPtr knifeHandController() {
    static const ControllerPtr controller = [] {
        // The poses move the child named Stroke and not the hand itself, so the swing is added to
        // KnifeHand's own place. The name has to match the child in addWhittling.
        const Pose raised{{"Stroke", {0, 0, -12}, {0.03f, 0.04f, 0.02f}}},
            stroke{{"Stroke", {0, 0, 6}, {-0.05f, -0.01f, -0.03f}}};
        // The stroke draws back within 0.08 s, cuts until 0.2 s and is at rest again by 0.45 s. It
        // starts and ends on the rest pose, so it joins Idle without a jump. No transition leads
        // into Stroke: it has to be played by name.
        return MakeController({
            .states = {{"Idle", Once({{0, {}}})},
                       {"Stroke", Once({{0, {}}, {0.08f, raised}, {0.2f, stroke, Ease::InQuad}, {0.45f, {}}})}},
            .transitions = {{"Stroke", "Idle"}},
        });
    }();
    return controller;
}

/// An arm whose fist holds a handle that runs along `handle`, with the fingers curled over towards `fingers`; the
/// forearm hangs below.
Animator& addFist(SceneObject& parent, HandSide side, Vector3 grip, Vector3 handle, Vector3 fingers) {
    // x is the handle's axis, and z is `fingers` with its part along the handle taken out, so that
    // the two stand at right angles. `fingers` must not run along the handle, or nothing is left
    // to normalize. For the left fist, with the handle along +z and the fingers up, z is {0, 1, 0}
    // and the third axis {1, 0, 0}.
    const Vector3 x = handle.Normalized();
    const Vector3 z = (fingers - x * Dot(fingers, x)).Normalized();
    const Quaternion rotation = Quaternion::LookRotation(z, Cross(z, x));
    // Taking off the turned offset brings the fist's middle, not the palm, onto `grip`. For the
    // left fist the offset is {-0.04, 0.035, 0}, which puts the arm at {0.04, -0.035, -0.16}.
    Animator& arm = AddFirstPersonArm(parent, side, {grip - rotation * PalmToGrip, rotation.EulerAngles()});
    arm.Play("Grip");
    return arm;
}

/// The knife's handle runs through the fist, and its blade out of the thumb's side.
void addKnife(SceneObject& fist) {
    // Turned half round, the mesh's handle has its middle at +0.05, and the shift of -0.05 centres
    // it in the grip. The blade then points along -x, against the `handle` direction given to
    // addFist.
    constexpr float HandleMiddle = -0.05f;
    AddModel(fist, "Blade", knifeMesh(), {{HandleMiddle, 0, 0}, {0, 180, 0}}, {.gloss = 0.5f});
}

struct Whittling {
    Ref<MyCutter> cutter;
    Ref<Transform> huntingTransform;
    Ref<SceneObject> throwingHand;
};

/// The left hand holds the stick out, and the right one the knife beside its tip.
Whittling addWhittling(Camera& camera) {
    SceneObject& eye = camera.GetObject();
    SceneObject& body = AddOwnBodyOf(camera, eye);
    // AddOwnBodyOf switches `body` on and off in each frame and would overwrite what others set on
    // it. The tools have this child of their own, which MyCutter gets as its `tools`.
    SceneObject& tools = body.AddChild("Whittling");
    SceneObject& holder = tools.AddChild("StickHolder", StickHold);
    SceneObject& stick = AddModel(holder, "Stick", stickMesh()).GetObject();
    auto& target = stick.AddComponent<MeshCutter::CutterTarget>(
        {.cutMaterial = Material{.color = Palette::CutWood}, .mesh = stick.GetTransform()});
    addFist(holder, HandSide::Left, {0, 0, HeldAt}, Vector3::Forward, Vector3::Up);

    // This is the cutting plane, placed in the stick's space. The knife model is apart from it, in
    // the right fist, and has its own motion.
    SceneObject& knife = holder.AddChild("Knife", bladePlane());
    knife.AddComponent<MeshCutter::Cutter>({.cutDefaultMaterial = {.color = Palette::CutWood}});
    knife.AddComponent<Guide>();
    SceneObject& chips = holder.AddChild("BarkChips", {{0, StickRadius, StickTip - 0.08f}, {0, -90, 0}});
    SceneObject& bark = chips.AddChild("BarkChip");
    Effects::AddChips(bark, {.scale = 0.05f, .playsOnEnable = true});
    // The burst plays on being enabled, so it is kept off here and passed to MyCutter as a
    // template.
    bark.SetActive(false);

    // A point on the stick's top, 0.04 short of its end, brought from the holder's space into that
    // of `tools`, where KnifeHand stands too. The handle can then be laid along the line from here
    // to the grip.
    const Vector3 tip = StickHold.ToMatrix().MultiplyPoint({0, StickRadius, StickTip - 0.04f});
    SceneObject& hand = tools.AddChild("KnifeHand", {KnifeGrip});
    hand.AddComponent<Animator>({.controller = knifeHandController()});
    SceneObject& stroke = hand.AddChild("Stroke");
    Animator& fist = addFist(stroke, HandSide::Right, {}, KnifeGrip - tip, Vector3::Up);
    addKnife(fist.GetTransform().Find("Grip")->GetObject());

    // The pose itself hangs from the eye and stays put; the hand is in a body below it, which
    // sinks when the view is elsewhere. The hand is a child of that body so that it can be
    // switched off for good.
    SceneObject& hunting = eye.AddChild("HuntingPose", HuntingPose);
    SceneObject& throwingHand = AddOwnBodyOf(camera, hunting).AddChild("ThrowingHand");
    addFist(throwingHand, HandSide::Right, {0, 0, SpearHeldAt}, Vector3::Forward, Vector3::Up);
    throwingHand.SetActive(false);

    auto& cutter = knife.AddComponent<MyCutter>({
        .minRotation = MinKnifeRoll,
        .maxRotation = MaxKnifeRoll,
        .target = target,
        .cutMaterial = Material{.color = Palette::CutWood},
        .personCamera = camera.GetTransform(),
        .sliceEffect = Effects::AddChips(holder, {.position = {0, StickRadius, StickTip - 0.1f}, .scale = 0.08f}),
        .barkEffectTemplate = bark,
        .knifeHand = hand.GetComponent<Animator>(),
        .tools = tools,
    });
    return {cutter, hunting.GetTransform(), throwingHand};
}

SceneObject& addTouchCollider(SceneObject& eye) {
    // A thin upright sheet, 1.5 ahead of the eye and a little below its line of view. It turns
    // with the eye, and as a trigger it stops nothing that passes through.
    SceneObject& area = eye.AddChild("TouchCollider", {{0, -0.35f, 1.5f}});
    area.AddComponent<Collider>({.shape = ColliderShape::Box{{1.2f, 1.1f, 0.05f}}, .isTrigger = true});
    return area;
}

SpritePtr reticleSprite() {
    static const SpritePtr sprite = [] {
        constexpr int Size = 160;
        constexpr Vector2 Middle{Size * 0.5f, Size * 0.5f};
        Screens::Painter painter(Size, Size);
        const Screens::Stencil ring = Screens::Stencil::Circle(Middle, 52).Edge(9);
        Screens::Stencil ticks = Screens::Stencil::Circle(Middle, 7);
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vector2 way{Cos(angle), Sin(angle)};
            ticks = ticks | Screens::Stencil::Stroke({Middle + way * 40, Middle + way * 70}, 9);
        }
        // Ring and ticks are one stencil, so the half-clear black is not laid on twice where they
        // cross. The white has to come after it, or the black would dull it.
        painter.Fill(ring | ticks, Color::Black.WithAlpha(0.45f), 6);
        painter.Fill(ring | ticks, Color::White);
        return painter.ToSprite();
    }();
    return sprite;
}

struct Overlay {
    Ref<Image> reticle;
    Ref<Button> next;
    Ref<SceneObject> gauge;
    Ref<SpearFishingGaugeController> gaugeController;
    Ref<SceneObject> fishUi;
    std::vector<Ref<Image>> marks;
};

Overlay addOverlay(Camera& camera, SceneObject& root) {
    // The group's alpha is set from the camera in each frame, so the parts are hidden by switches
    // of their own, such as the reticle's enabled flag.
    SceneObject& overlay = AddOverlayOf(camera, root);
    Overlay parts;
    Image& reticle = Screens::AddPicture(overlay, "Reticle", {{}, {160, 160}}, reticleSprite());
    reticle.SetEnabled(false);
    parts.reticle = reticle;

    parts.next = Screens::AddButton(overlay, "Next", Layout::At(Anchor::Bottom, {0, 330}, Screens::ButtonSize),
                                    {.text = "Done", .icon = Screens::Icon::Check})
                     .button;
    const Screens::GaugeParts gauge =
        Screens::AddGauge(overlay, "Gauge", Layout::At(Anchor::Top, {0, -300}, {700, 72}), Palette::Go);
    gauge.bar.SetFillAmount(0);
    parts.gauge = gauge.frame.GetObject();
    parts.gaugeController = gauge.frame.GetObject().AddComponent<SpearFishingGaugeController>(gauge.bar);

    constexpr float Spacing = 150;
    constexpr int Marks = SpearFishingData::MaxCatchCount;
    Image& row = Screens::AddTile(overlay, "Catches", Layout::At(Anchor::Top, {0, -270}, {Spacing * Marks + 40, 160}),
                                  Palette::Panel, 70);
    parts.fishUi = row.GetObject();
    for (int i = 0; i < Marks; ++i) {
        // Centres the marks about the row's middle: three would stand at -150, 0 and 150, four at
        // -225, -75, 75 and 225. Dividing by 2.0f keeps the half steps that an even number needs.
        Widget& place = AddWidget(row, "Mark", {{(i - (Marks - 1) / 2.0f) * Spacing, 0}, {130, 130}});
        parts.marks.emplace_back(Screens::AddPicture(place, "Fish", Layout::Fill(), Screens::EmojiSprite(U'🐟'),
                                                     Color::White.WithAlpha(0.3f)));
    }
    return parts;
}

Template<FishController> fishTemplate(Creatures::Kind kind, FishType type, Grill::GrillTargetType grillType,
                                      float speed) {
    return [=]() -> FishController& {
        SceneObject& fish = SceneObject::Create(std::string(EnumName(type)));
        fish.SetTag("Fish");
        Creatures::Add(fish, kind, {.scale = Vector3::All(FishScale)}).Play("Swim");
        auto& collider = fish.AddComponent<Collider>({.shape = ColliderShape::Sphere{FishHitRadius}});
        auto& tag = fish.AddComponent<FishTag>(FishTag::Definition{type, grillType});
        // Unlike the shark's, this follower gets a speed but no path. The fish is handed out
        // switched off, so that a path can be set before it is seen.
        fish.AddComponent<SplineFollower>(SplineFollower::Definition{.speed = speed});
        auto& controller = fish.AddComponent<FishController>({.fishTag = tag, .collider = collider});
        fish.SetActive(false);
        return controller;
    };
}

/// An oval about the lagoon's middle, drawn the same way round as every other.
Spline& addLoop(SceneObject& parent, std::string name, Vector2 radii, float depth) {
    constexpr int Points = 12;
    std::vector<Vector3> points;
    for (int i = 0; i < Points; ++i) {
        // Twelve points, 30 degrees apart: with radii of 4.4 and 2.1 the first is {4.4, 0, 0} and
        // the fourth {0, 0, 2.1}. The closed spline joins the last to the first, which is
        // therefore not repeated.
        const float angle = i * 360.0f / Points;
        points.push_back({radii.x * Cos(angle), 0, radii.y * Sin(angle)});
    }
    return parent.AddChild(std::move(name), {LagoonMiddle + Vector3{0, depth, 0}})
        .AddComponent<Spline>({.points = points, .isClosed = true});
}

FishSpawner& addSchool(SceneObject& root) {
    SceneObject& school = root.AddChild("FishSpawner");
    using Grill::GrillTargetType;
    // By half their width the loops go 2.8, 3.6, 4.4 and 5.2, forward and backward in turn, so
    // that neighbours are in opposite lists. The points run the same way round in both lists, and
    // so the direction has to come from the list.
    return school.AddComponent<FishSpawner>({
        .troutTemplate = fishTemplate(Creatures::Kind::Trout, FishType::Trout, GrillTargetType::Trout, 1.2f),
        .perchTemplate = fishTemplate(Creatures::Kind::Perch, FishType::Perch, GrillTargetType::Perch, 1),
        .catfishTemplate = fishTemplate(Creatures::Kind::Catfish, FishType::Catfish, GrillTargetType::Catfish, 0.8f),
        .forwardSplines = {addLoop(school, "OuterForward", {4.4f, 2.1f}, PathDepth),
                           addLoop(school, "InnerForward", {2.8f, 1.2f}, PathDepth)},
        .backwardSplines = {addLoop(school, "MiddleBackward", {3.6f, 1.65f}, PathDepth),
                            addLoop(school, "CloseBackward", {5.2f, 2.4f}, PathDepth)},
    });
}

void addRocks(SceneObject& root) {
    constexpr Placement Rocks[] = {{{-3.4f, -0.5f, 13.6f}, {0, 30, 0}, {0.9f, 0.7f, 0.8f}},
                                   {{3.9f, -0.55f, 10.9f}, {0, -20, 0}, {0.7f, 0.6f, 0.7f}}};
    static const MeshPtr mesh = Rock({1, 1, 1}, 7).ToMesh();
    for (const Placement& place : Rocks) {
        SceneObject& rock = AddModel(root, "Rock", mesh, place).GetObject();
        rock.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.9f}});
    }
}

SharkController& addShark(SceneObject& root) {
    SceneObject& paths = root.AddChild("SharkSpawner");
    // This loop lies between the two widest of the fish's, and 0.02 deeper. It is not put under
    // the shark, because it would then move along with the animal that follows it.
    Spline& loop = addLoop(paths, "SharkPath", {4.8f, 2.2f}, SharkDepth);
    SceneObject& shark = root.AddChild("Shark");
    Creatures::Add(shark, Creatures::Kind::Shark).Play("Swim");
    shark.AddComponent<Collider>({.shape = ColliderShape::Capsule{.radius = 0.5f, .height = 3, .axis = 2}});
    shark.AddComponent<SplineFollower>(
        SplineFollower::Definition{.spline = loop, .speed = 2.2f, .startPosition = 0.6f});
    auto& controller = shark.AddComponent<SharkController>();
    shark.SetActive(false);
    return controller;
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("SpearFishing", Sites::Fishing.Pose());
    SceneObject& player = root.AddChild("Player");
    Camera& camera = AddCamera(player, EyeShot);
    const Whittling whittling = addWhittling(camera);
    const Overlay overlay = addOverlay(camera, root);
    addRocks(root);
    // A braced list is evaluated in the order written, so the touch collider, the tutorials, the
    // school, the shark and the splash are added to the scene in that order.
    return root.AddComponent<Controller>({
        .personCamera = camera,
        .cutter = whittling.cutter,
        .huntingTransform = whittling.huntingTransform,
        .throwingHand = whittling.throwingHand,
        .targetImage = overlay.reticle,
        .touchCollider = addTouchCollider(camera.GetObject()),
        .nextButton = overlay.next,
        .tutorialSharpen = Screens::AddTutorial(root, {.text = "Swipe across the stick\nto whittle a spear!",
                                                       .gesture = Screens::Gesture::Swipe,
                                                       .from = {330, 820},
                                                       .to = {820, 760},
                                                       .textHeight = 1250}),
        .tutorialThrow = Screens::AddTutorial(root, {.text = "Drag to aim,\nlet go to throw!",
                                                     .gesture = Screens::Gesture::Drag,
                                                     .from = {560, 560},
                                                     .to = {320, 600},
                                                     .textHeight = 1250}),
        .gauge = overlay.gauge,
        .gaugeController = overlay.gaugeController,
        .fishSpawner = addSchool(root),
        .fishUi = overlay.fishUi,
        .fishImages = overlay.marks,
        .sharkController = addShark(root),
        .sharkChaseTransform = root.AddChild("SharkChasePoint", {SharkChasePoint}).GetTransform(),
        .splash = Effects::AddSplash(root, {.scale = 0.85f}),
        .waterHeight = 0,
    });
}

} // namespace

// build() takes no data, so the scene is put together the same way for whatever data the level is
// opened with.
void RegisterSpearFishing() {
    LevelCatalog::Add<SpearFishingData>("SpearFishingData", build);
}

} // namespace Keldor::Levels
