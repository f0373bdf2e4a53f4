#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Axe.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "day/ManModel.h"
#include "engine/physics/Physics.h"
#include "framework/IKControl.h"
#include "framework/LevelCatalog.h"
#include "framework/TimelinePlayer.h"
#include "levels/woodcraft/choppingwood/AxeAnimation.h"
#include "levels/woodcraft/choppingwood/ChoppingWoodGameController.h"
#include "levels/woodcraft/choppingwood/HorizontalGauge.h"
#include "levels/woodcraft/choppingwood/Wood.h"
#include "meshcut/Cutter.h"

namespace Keldor::Levels {
namespace {

using namespace ChoppingWood;
using namespace Shapes;

constexpr float BlockRadius = 0.3f, BlockHeight = 0.26f;
constexpr float LogRadius = 0.13f, LogLength = 0.42f;
constexpr float LogTop = BlockHeight + LogLength;
/// The castaway stands this far behind the block, facing it.
constexpr float Reach = 0.74f;

constexpr Shot ChoppingShot{{1.75f, 2.1f, -2.95f}, {-0.2f, 0.84f, 0.3f}, 47};

// In a log's own space the planes run along its axis, at these distances from it: between the places of its vertices,
// so that none lies on a plane and the caps come out whole. The perfect swing splits the log near its middle, the good
// ones off it. The block turns the log and its planes by the yaw, so that the halves fly clear of the waiting logs and
// of the castaway.
constexpr float PlaneYaw = -30, PerfectOffset = 0.006f, GoodOffset = 0.048f;

/// Where the logs wait, lying on their sides: three below, two on them.
constexpr Placement Pile[ChoppingWoodData::MaxWoodCount] = {
    {{-0.8f, LogRadius, 0.1f}, {0, 8, 90}},
    {{-0.8f, LogRadius, 0.37f}, {0, -4, 90}},
    {{-0.8f, LogRadius, 0.64f}, {0, 12, 90}},
    {{-0.82f, LogRadius * 2.7f, 0.235f}, {0, 2, 90}},
    {{-0.78f, LogRadius * 2.7f, 0.505f}, {0, -9, 90}},
};

MeshPtr blockMesh() {
    static const MeshPtr mesh = Props::Stump(BlockRadius, BlockHeight).ToMesh();
    return mesh;
}

MeshPtr logMesh() {
    static const MeshPtr mesh = Props::Log(LogRadius, LogLength).ToMesh();
    return mesh;
}

WoodLocater& addBlock(SceneObject& root) {
    SceneObject& block = AddModel(root, "ChoppingBlock", blockMesh()).GetObject();
    block.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{BlockRadius * 1.6f, BlockHeight, BlockRadius * 1.6f}, {0, BlockHeight / 2, 0}},
         .friction = 0.9f});
    SceneObject& cutPosition = block.AddChild("CutPosition", {{0, BlockHeight, 0}, {0, PlaneYaw, 0}});
    return block.AddComponent<WoodLocater>({.cutPosition = cutPosition.GetTransform()});
}

SceneObject& cutPositionOf(WoodLocater& block) {
    return block.GetTransform().Find("CutPosition")->GetObject();
}

/// The cut planes: they pass through each marker, normal to its x axis.
struct CutMarkers {
    Ref<Transform> perfect, goodLeft, goodRight;
};

/// Under the pose that a log takes on the block.
CutMarkers addCutMarkers(SceneObject& cutPosition) {
    const auto marker = [&](std::string name, float offset) -> Ref<Transform> {
        return cutPosition.AddChild(std::move(name), {{offset, LogLength / 2, 0}}).GetTransform();
    };
    return {marker("PerfectPlane", PerfectOffset), marker("GoodLeftPlane", -GoodOffset),
            marker("GoodRightPlane", GoodOffset)};
}

std::vector<Ref<Wood>> addWoods(SceneObject& root) {
    const Material cutFace{.color = Palette::CutWood};
    std::vector<Ref<Wood>> woods;
    for (const Placement& place : Pile) {
        SceneObject& wood = root.AddChild("Wood", place);
        MeshRenderer& log = AddModel(wood, "Log", logMesh());
        auto& target = log.GetObject().AddComponent<MeshCutter::CutterTarget>({.cutMaterial = cutFace});
        woods.emplace_back(wood.AddComponent<Wood>({
            .cutterTarget = target,
            .settings =
                {.explosionForce = 1.8f, .explosionRadius = 1, .upwardsModifier = 0.25f, .mode = ForceMode::Impulse},
        }));
    }
    return woods;
}

AxeCutter& addAxeCutter(SceneObject& root) {
    SceneObject& cutter = root.AddChild("AxeCutter");
    return cutter.AddComponent<AxeCutter>({
        .cutter = cutter.AddComponent<MeshCutter::Cutter>(MeshCutter::Cutter::Definition{}),
        .cutEffect = Effects::AddChips(cutter, {.position = {0, LogTop, 0}, .scale = 0.7f}),
    });
}

// The axe in the castaway's space. Its handle runs along its +z and its edge faces its -x.
struct AxePose {
    Vector3 position, angles;
};

/// With the edge at that point, the handle pointing that way from the grip to the head, and the edge facing `faces`.
AxePose axeAt(Vector3 edge, Vector3 handle, Vector3 faces) {
    const Quaternion turn = Quaternion::LookRotation(handle.Normalized(), Cross(handle, -faces).Normalized());
    return {edge - turn * Props::AxeEdge, turn.EulerAngles()};
}

/// Held out level, with the edge resting just over the log: the aim before each swing.
AxePose readyPose() {
    constexpr float OverLog = 0.04f;
    return axeAt({0.03f, LogTop + OverLog, Reach}, {0, 0.25f, 1}, {0, -1, 0.25f});
}

/// The same angles as `next`, but each within half a turn of `previous`, so that a swing takes the short way round.
Vector3 nearestAngles(Vector3 previous, Vector3 next) {
    const auto near = [](float from, float to) { return to + 360 * Round((from - to) / 360); };
    return {near(previous.x, next.x), near(previous.y, next.y), near(previous.z, next.z)};
}

/// Where the edge comes down, seen from the castaway: straight on the log, a little aside, or past it onto the block.
struct SwingAim {
    float across = 0;
    /// Of the edge, at the moment it stops.
    float height = LogTop;
    /// Of the whole swing, to the side: the blade comes down askew.
    float lean = 0;
};

constexpr float WindUp = 0.3f, Impact = 0.44f, Recoil = 0.56f, End = 0.9f;

Timeline swingTimeline(SceneObject& axe, Animator& body, const SwingAim& aim, const ClipPtr& idle,
                       const ClipPtr& swing) {
    const Vector3 lean{aim.lean, 0, 0};
    const AxePose ready = readyPose();
    // Raised over the shoulder on the camera's side, beside the head rather than over it, since his arms are too short
    // to lift the axe clear of the crown.
    const AxePose raised = axeAt(Vector3{0.4f, 1.7f, -0.2f} + lean * 0.3f, {0.4f, 1, -0.35f}, {0, 0.3f, 1});
    // Nearly level as it strikes, so that the end of the handle keeps clear of his chin as he bows.
    const AxePose struck =
        axeAt({aim.across, aim.height, Reach}, Vector3{0, -0.1f, 1} + lean, Vector3{0, -1, -0.2f} + lean);
    Vector3 angles = ready.angles;
    std::vector<Vector3> turns;
    for (const AxePose* pose : {&ready, &raised, &struck, &struck, &ready}) {
        angles = nearestAngles(angles, pose->angles);
        turns.push_back(angles);
    }
    Timeline timeline;
    timeline
        .Move(axe, {{0, ready.position},
                    {WindUp, raised.position},
                    {Impact, struck.position, Ease::InQuad},
                    {Recoil, struck.position},
                    {End, ready.position}})
        .Turn(
            axe,
            {{0, turns[0]}, {WindUp, turns[1]}, {Impact, turns[2], Ease::InQuad}, {Recoil, turns[3]}, {End, turns[4]}});
    timeline.Play(body, 0, swing, 0.08f).Play(body, End, idle, 0.1f);
    return timeline;
}

ClipPtr idleClip() {
    static const ClipPtr clip = Human::Loop(2.4f, {{0, Human::Even({.trunk = {6, 0, 0}})},
                                                   {1.2f, Human::Even({.shift = {0, -0.02f, 0}, .trunk = {9, 0, 0}})}});
    return clip;
}

ClipPtr swingClip(Human::Expression strikeFace) {
    const auto stance = [](float bow, float crouch, Human::Expression face) {
        return Human::Even({.shift = {0, -crouch, 0},
                            .trunk = {bow, 0, 0},
                            .head = {-bow * 0.4f, 0, 0},
                            .rightFoot = {{0.16f, 0.085f, 0}},
                            .face = face});
    };
    return Human::Once({{0, stance(6, 0, {})},
                        {WindUp, stance(-12, 0, Human::Faces::Keen)},
                        {Impact, stance(26, 0.1f, strikeFace), Ease::InQuad},
                        {Recoil, stance(24, 0.09f, strikeFace)},
                        {End, stance(6, 0, {})}});
}

AxeAnimation& addAxe(SceneObject& root, const CutMarkers& markers) {
    SceneObject& castaway = root.AddChild("Woodcutter", {{0, 0, Reach}, {0, 180, 0}});
    Animator& body = AddCastaway(castaway).GetAnimator();
    body.Extend({.states = {{"Ready", idleClip()}}});
    body.Play("Ready");
    const AxePose rest = readyPose();
    SceneObject& axe =
        AddModel(castaway, "Axe", Props::AxeMesh(), {rest.position, rest.angles}, {.gloss = 0.3f}).GetObject();
    body.GetObject().AddComponent<IKControlRight>(
        {.handObj = axe.AddChild("RightHand", {{0.04f, 0.05f, 0.38f}, {0, 0, -30}}).GetTransform()});
    body.GetObject().AddComponent<IKControlLeft>(
        {.handObj = axe.AddChild("LeftHand", {{-0.04f, 0.05f, 0.2f}, {0, 0, 30}}).GetTransform()});

    static const ClipPtr hit = swingClip(Human::Faces::Fierce), miss = swingClip(Human::Faces::Scared);
    constexpr float GoodAside = 0.045f, MissAside = 0.23f, MissLean = 0.25f;
    auto& receiver = castaway.AddComponent<SignalReceiver>();
    const auto player = [&](std::string name, const SwingAim& aim, const ClipPtr& clip, Ref<Transform> marker) {
        Timeline swing = swingTimeline(axe, body, aim, idleClip(), clip);
        if (marker)
            swing.Raise(Impact, "Cut", marker);
        SceneObject& holder = castaway.AddChild(std::move(name));
        return Ref(
            TimelinePlayer::AddTo(holder, {.timeline = swing, .wrapMode = WrapMode::None, .receiver = receiver}));
    };
    // Seen from the castaway, his left is the gauge's right.
    return castaway.AddComponent<AxeAnimation>({
        .perfectPlayer = player("PerfectSwing", {}, hit, markers.perfect),
        .goodLeftPlayer = player("GoodLeftSwing", {.across = GoodAside, .lean = 0.08f}, hit, markers.goodLeft),
        .goodRightPlayer = player("GoodRightSwing", {.across = -GoodAside, .lean = -0.08f}, hit, markers.goodRight),
        .failedLeftPlayer =
            player("FailedLeftSwing", {.across = MissAside, .height = BlockHeight, .lean = MissLean}, miss, {}),
        .failedRightPlayer =
            player("FailedRightSwing", {.across = -MissAside, .height = BlockHeight, .lean = -MissLean}, miss, {}),
        .signalReceiver = receiver,
        .signal = "Cut",
    });
}

HorizontalGauge& addGauge(SceneObject& overlay) {
    constexpr Vector2 GaugeSize{860, 92};
    constexpr float HeadWidth = 18, HeadOverhang = 44, Inset = 10;
    Image& frame = Screens::AddTile(overlay, "Gauge", Layout::At(Anchor::Top, {0, -330}, GaugeSize), Palette::Ink,
                                    GaugeSize.y / 2);
    Widget& track = AddWidget(frame, "Track", Layout::Fill({Inset, Inset}));
    Image& move = Screens::AddTile(track, "MoveArea", Layout::Fill(), Palette::Danger, 26);
    Image& good = Screens::AddTile(track, "GoodArea", Layout::Fill(), Palette::Go, 14);
    Image& perfect = Screens::AddTile(track, "PerfectArea", Layout::Fill(), Palette::Reward, 10);
    Image& head = Screens::AddTile(track, "Head", {{}, {HeadWidth, HeadOverhang}}, Palette::White, HeadWidth / 2);
    return frame.GetObject().AddComponent<HorizontalGauge>(
        {.head = head, .moveArea = move, .goodArea = good, .perfectArea = perfect});
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("ChoppingWood", Sites::Chopping.Pose());
    CameraBrain& brain = AddBrain(root, 0.8f);
    SceneObject& overlay = AddOverlayOf(brain.OutputCamera(), root);
    WoodLocater& block = addBlock(root);
    AddVirtualCamera(root, "ChoppingCamera", ChoppingShot, true);
    return root.AddComponent<ChoppingWoodGameController>({
        .brain = brain,
        .tutorial = Screens::AddTutorial(root, {.text = "Tap on green!", .from = {760, 560}, .textHeight = 1720}),
        .axe = addAxe(root, addCutMarkers(cutPositionOf(block))),
        .woods = addWoods(root),
        .locater = block,
        .axeCutter = addAxeCutter(root),
        .gauge = addGauge(overlay),
        .settings = {.woodCount = 3, .moveSpeed = 1, .goodWidth = 0.3f, .perfectWidth = 0.1f},
    });
}

} // namespace

void RegisterChoppingWood() {
    LevelCatalog::Add<ChoppingWoodData>("ChoppingWoodData", build);
}

} // namespace Keldor::Levels
