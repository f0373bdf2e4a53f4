/*
 * Builds the rock throwing level and hands its parts to the game controller. The speeds worked out
 * at the top from the targets' place serve both the dotted arc and the controller, so preview and
 * throw rest on the same numbers. Building goes from the grove to the thrower with his camera, arm
 * and rock, then to the overlay, which needs that camera. Fruits, wasps and bats go over as
 * templates, functions that make a new object when called; the gorilla and its sign are made at
 * once, and only for the banana variant.
 */
#include "content/levels/Levels.h"

#include "content/characters/FirstPersonArm.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/levels/rockthrow/Grove.h"
#include "content/props/Beehive.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "framework/LevelCatalog.h"
#include "levels/encounters/rockthrow/RockThrowGameController.h"

namespace Keldor::Levels {
namespace {

using namespace RockThrow;
using Controller = RockThrowGameController;

constexpr float EyeHeight = 1.6f, RockRadius = 0.075f;
/// From the eye.
constexpr Vector3 HeldRock{0.15f, -0.15f, 0.8f};
/// From the eye: what the chasers fly at. The wasps are small and many, and swarm just before his face; the three
/// big bats gather a little further ahead and higher, so that they pass over his eyes and are seen whole in front of
/// him rather than at the lens.
constexpr Vector3 WaspChasePoint{0, 0.1f, 1}, BatChasePoint{0, 0.5f, 1.5f};
/// How far ahead of the eye he turns about. When he turns to run, the chasers are still between him and the trees, and
/// the run is as fast as they are: turning on the spot would leave them behind him, unseen, until the level ends. A
/// view that swings round this point comes down ahead of them.
constexpr float TurnPivot = 1;
/// From the held rock to the targets, which hang at the top of the arc.
constexpr Vector3 ToTargets{0, Grove::TargetHeight - EyeHeight - HeldRock.y, Grove::TargetDistance - HeldRock.z};
// The launch speed whose rise ends just at the targets: v * v = 2 * g * h, with h = 3.3 - 1.6 +
// 0.15 = 1.85. The targets must hang above the held rock, or the root has no use. With a gravity
// of 9.81, for example, v is about 6.02.
const float VerticalSpeed = Sqrt(2 * Physics::Gravity * ToTargets.y);
const float RiseSeconds = VerticalSpeed / Physics::Gravity;
// Covers the 5.6 - 0.8 = 4.8 ahead in just the time of the rise, so the rock meets its target at
// the top of the arc.
const float HorizontalSpeed = ToTargets.z / RiseSeconds;

// Made on the first call and shared afterwards. Nothing in the table leads into "Throw" or
// "LowerHand", so they must be played by name; "Throw" then returns to "Idle", while "LowerHand"
// has no way back.
ControllerPtr handController() {
    static const ControllerPtr controller = [] {
        const Pose flung{{"ArmR", {-22, 0, 0}, {-0.02f, 0.17f, 0.12f}}},
            down{{"ArmR", {25, 0, 0}, {0.1f, -0.5f, -0.2f}}};
        return MakeController({
            .states = {{"Idle", Once({{0, {}}})},
                       {"Throw", Once({{0, {}}, {0.1f, flung, Ease::OutQuad}, {0.35f, down * 0.5f}, {0.62f, {}}})},
                       {"LowerHand", Once({{0, {}}, {0.4f, down}})}},
            .transitions = {{"Throw", "Idle"}},
        });
    }();
    return controller;
}

// The collider has the full radius of 0.075 and the stone nine tenths of it, 0.0675. The body
// starts kinematic, so that physics leaves the rock in the hand.
RockController& addRock(SceneObject& body) {
    static const MeshPtr mesh = Props::Stone(RockRadius * 0.9f, 3).ToMesh();
    SceneObject& rock = AddModel(body, "Rock", mesh, {HeldRock}).GetObject();
    rock.AddComponent<Collider>({.shape = ColliderShape::Sphere{RockRadius}, .bounce = 0.25f});
    rock.AddComponent<RigidBody>({.isKinematic = true, .angularDrag = 5});
    return rock.AddComponent<RockController>();
}

TrajectoryController& addArc(SceneObject& body) {
    constexpr int Dots = 13;
    static const MeshPtr mesh = [] {
        Shape dots;
        for (int i = 1; i <= Dots; ++i) {
            // The exponent crowds the dots near the hand. The first stands at (1 / 13.8) ^ 1.4,
            // about 2.5% of the rise, and the last at (13 / 13.8) ^ 1.4, about 92%, so the row
            // stops short of the target.
            const float t = RiseSeconds * Pow(i / (Dots + 0.8f), 1.4f);
            const float size = TrajectoryController::DefaultSphereScale * Lerp(0.2f, 0.75f, t / RiseSeconds);
            dots += Shapes::Sphere(size / 2, 8)
                        .Move({0, (VerticalSpeed - Physics::Gravity * t / 2) * t, HorizontalSpeed * t});
        }
        return dots.ToMesh();
    }();
    SceneObject& arc = body.AddChild("Arc", {HeldRock});
    arc.AddComponent<MeshRenderer>({.mesh = mesh, .materials = {{.shading = Shading::Unlit}}, .castsShadow = false});
    return body.AddComponent<TrajectoryController>(arc);
}

/// A fan as wide as the rock is at the targets.
std::vector<Ref<Transform>> addSightLines(SceneObject& rig) {
    // Only the rotation of a line carries its direction. The outer two aim 0.8 * 0.075 = 0.06 to
    // either side of the middle one at the targets' distance.
    std::vector<Ref<Transform>> lines;
    for (const float side : {-0.8f * RockRadius, 0.0f, 0.8f * RockRadius}) {
        lines.emplace_back(rig.AddChild("SightLine").GetTransform());
        lines.back()->SetLocalRotation(Quaternion::LookRotation(ToTargets + Vector3::Right * side));
    }
    return lines;
}

// The rig stands TurnPivot ahead of the player's origin and the eye as far behind the rig, so at
// rest the eye is right above the origin. Turning the rig by 180 degrees about y brings the eye to
// 2 ahead of the origin, looking back.
Controller::Thrower addThrower(SceneObject& site, FruitType fruitType) {
    SceneObject& player = site.AddChild("Player");
    SceneObject& rig = player.AddChild("HandRig", {{0, EyeHeight, TurnPivot}});
    SceneObject& eye = rig.AddChild("Eye", {{0, 0, -TurnPivot}});
    Camera& camera = AddCamera(eye, {{}, {0, 0.11f, 1}, 62});
    SceneObject& body = AddOwnBodyOf(camera, eye);
    SceneObject& arm =
        AddFirstPersonArm(body, HandSide::Right, {HeldRock + Vector3{0.005f, -0.06f, -0.01f}, {-24, -14, -165}})
            .GetObject();
    return {
        .playerTransform = player.GetTransform(),
        .mainCamera = camera,
        .handAnimator = rig.AddComponent<Animator>({.controller = handController()}),
        .arm = arm,
        .handTransform = arm.GetTransform(),
        .rockTemplate = addRock(body),
        .trajectoryController = addArc(body),
        .trajectoryDirections = addSightLines(rig),
        .chaseTransform =
            eye.AddChild("ChasePoint", {fruitType == FruitType::CoconutBat ? BatChasePoint : WaspChasePoint})
                .GetTransform(),
    };
}

// Serves single fruits and the whole group of bats alike. The outline starts switched off, and the
// stars sit one radius out on the target's -z side rather than inside it.
ThrowTarget::Look makeTarget(SceneObject& target, float radius) {
    target.AddComponent<Collider>({.shape = ColliderShape::Sphere{radius}});
    target.AddComponent<RigidBody>({.isKinematic = true});
    auto& outline = target.AddComponent<Outline>({.color = Palette::White, .width = 16});
    outline.SetEnabled(false);
    return {outline, Effects::AddHitStars(target, {.position = {0, 0, -radius}, .scale = 1.3f})};
}

// The lambda keeps the bare pointer to the name, which must therefore outlive the template; the
// callers pass literals. The mesh function runs only when a fruit is made.
Template<FruitController> fruitTemplate(const char* name, MeshPtr (*mesh)()) {
    return [name, mesh]() -> FruitController& {
        SceneObject& fruit = SceneObject::Create(name);
        AddModel(fruit, mesh(), {.gloss = 0.15f});
        return fruit.AddComponent<FruitController>(makeTarget(fruit, Grove::FruitRadius));
    };
}

/// All chasers fly at one point, so each is drawn somewhat beside its own place.
Animator& addInSwarm(SceneObject& chaser, Creatures::Kind kind, int index, float spread) {
    // Turning by 137.5 degrees per index, close to the golden angle, keeps successive chasers from
    // lining up, while distance runs through four steps and depth through three. With a spread of
    // 0.55, index 0 lies 0.165 out at depth 0, and index 1 about 0.29 out at depth 0.15.
    const Vector3 aside =
        Quaternion::Euler(0, 0, index * 137.5f) * Vector3{spread * (0.3f + index % 4 * 0.23f), 0, index % 3 * 0.15f};
    return Creatures::Add(chaser, kind, {.position = aside, .scale = Vector3::All(1.4f)});
}

Template<RockThrowWaspController> waspTemplate() {
    // The count lives in the lambda, hence mutable: each wasp made takes the next index and so
    // another place in the swarm.
    return [count = 0]() mutable -> RockThrowWaspController& {
        SceneObject& wasp = SceneObject::Create("Wasp");
        addInSwarm(wasp, Creatures::Kind::Wasp, count++, 0.55f).Play("Fly");
        return wasp.AddComponent<RockThrowWaspController>();
    };
}

// The three bats are one target: collider, outline and stars go on the group, while each bat gets
// its own animator and controller.
BatGroupController& buildBatGroup() {
    SceneObject& group = SceneObject::Create("BatGroup", {Sites::FirstGrove.At(Grove::Roost)});
    std::vector<Ref<RockThrowBatController>> bats;
    for (const int side : {-1, 0, 1}) {
        SceneObject& bat = group.AddChild("Bat", {{side * 0.25f, 0.33f, 0}, {0, 180, 0}});
        Animator& animator = Creatures::Add(bat, Creatures::Kind::Bat, {.scale = Vector3::All(1.45f)});
        // Draws the flying model beside its bat's own place, so that bats sharing one chase point
        // stay apart. For sides -1, 0 and 1 the heights are -0.32, 0.45 and 0.12.
        const Vector3 inFlight{side * 0.25f, side == 0 ? 0.45f : side * 0.22f - 0.1f, 0};
        const ClipPtr fly =
            WithTracks(Creatures::ClipOf(Creatures::Kind::Bat, "Fly"), {Track::Position("", {{0, inFlight}})});
        animator.Extend({.states = {{"Fly", fly}}, .transitions = {{AnyState, "Fly", {When::Trigger("Fly")}, 0.4f}}});
        animator.Play("Hang");
        bats.emplace_back(bat.AddComponent<RockThrowBatController>(animator));
    }
    return group.AddComponent<BatGroupController>(makeTarget(group, 0.36f), bats);
}

RockThrowGorillaController& addGorilla(SceneObject& site) {
    SceneObject& gorilla = site.AddChild("Gorilla", {{4.2f, 0, Grove::TargetDistance - 0.1f}, {0, -100, 0}});
    Animator& animator = Creatures::Add(gorilla, Creatures::Kind::Gorilla);
    gorilla.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.6f, {0, 0.5f, 0.1f}}, .isTrigger = true});
    SceneObject& bananas =
        AddModel(animator.GetTransform().Find("Jaw")->GetObject(), "Bananas", Grove::BananasMesh(), {{0, -0.24f, 0.3f}})
            .GetObject();
    bananas.SetActive(false);
    return gorilla.AddComponent<RockThrowGorillaController>({
        .animator = animator,
        .banana = bananas,
        .moveToTransform = site.AddChild("Getaway", {{-0.3f, 0, 8.6f}, {0, -170, 0}}).GetTransform(),
    });
}

SceneObject& addExclamation(SceneObject& site) {
    SceneObject& mark = site.AddChild("Exclamation");
    SceneObject& canvas = WorldCanvas::Create(mark, "Sign", {.position = {0, 1.9f, -0.6f}, .pixelsPerMetre = 330});
    Image& picture = Screens::AddBubble(canvas, "Bubble", {{}, {300, 320}}, Screens::EmojiSprite(U'❗'));
    Screens::PopIn(*picture.GetObject().Parent()->GetComponent<Widget>());
    mark.SetActive(false);
    return mark;
}

/// A slot for each hit that can be counted.
Controller::Counter addCounter(SceneObject& overlay, char32_t emoji, int slots) {
    constexpr float Spacing = 150;
    const Layout row = Layout::At(Anchor::Top, {0, -270}, {Spacing * slots + 40, 160});
    Image& tile = Screens::AddTile(overlay, "Counter", row, Palette::Panel, 70);
    Controller::Counter counter{tile.GetObject()};
    // Centres the row on the tile: three slots stand at -150, 0 and 150, four at -225, -75, 75 and
    // 225.
    for (int i = 0; i < slots; ++i)
        counter.images.emplace_back(Screens::AddPicture(tile, "Fruit",
                                                        {{(i - (slots - 1) / 2.0f) * Spacing, 0}, {130, 130}},
                                                        Screens::EmojiSprite(emoji), Color::White.WithAlpha(0.3f)));
    return counter;
}

LevelControllerBase& build(const RockThrowData& data) {
    // The level moves this object from the world's origin to reach the second grove.
    SceneObject& root = SceneObject::Create("RockThrow");
    // Given to the controller as gameOffset. Thrower, trees, targets, wasps and gorilla sit below
    // it and move as one; the overlay and tutorial are added to the root instead.
    SceneObject& offset = root.AddChild("GameOffset");
    SceneObject& site = offset.AddChild("Grove", Sites::FirstGrove.Pose());
    Grove::AddTrees(site, data);
    SceneObject& ground = site.AddChild("TerrainColliderTrigger");
    ground.SetLayer(Layer::Ignore);
    ground.AddComponent<Collider>({.shape = ColliderShape::Box{{12, 1, 12}, {0, -0.4f, 8}}, .isTrigger = true});

    // The other variants pass null for both gorilla and sign, so the controller has to reckon with
    // their absence.
    const bool hasGorilla = data.fruitType == FruitType::BananaGorilla;
    const Controller::Thrower thrower = addThrower(site, data.fruitType);
    SceneObject& overlay = AddOverlayOf(*thrower.mainCamera, root);
    return root.AddComponent<Controller>({
        .horizontalSpeed = HorizontalSpeed,
        .verticalSpeed = VerticalSpeed,
        .thrower = thrower,
        .tutorialController = Screens::AddTutorial(root, {.text = "Drag to aim,\nlet go to throw!",
                                                          .gesture = Screens::Gesture::Drag,
                                                          .from = {520, 420},
                                                          .to = {250, 420},
                                                          .textHeight = 760}),
        .gameOffset = offset.GetTransform(),
        .fruitParent = site.AddChild("Targets").GetTransform(),
        .waspParent = site.AddChild("Wasps").GetTransform(),
        .coconutCounter = addCounter(overlay, U'🥥', data.CountableHits()),
        .bananaCounter = addCounter(overlay, U'🍌', data.CountableHits()),
        .coconutTemplate = fruitTemplate("CoconutFruit", Grove::CoconutMesh),
        .bananaTemplate = fruitTemplate("BananaFruit", Grove::BananasMesh),
        .beehiveTemplate = fruitTemplate("BeehiveFruit", Props::BeehiveMesh),
        .waspTemplate = waspTemplate(),
        .batGroupTemplate = buildBatGroup,
        .gorillaController = hasGorilla ? &addGorilla(site) : nullptr,
        .exclamation = hasGorilla ? &addExclamation(site) : nullptr,
    });
}

} // namespace

void RegisterRockThrow() {
    LevelCatalog::Add<RockThrowData>("RockThrowData", build);
}

} // namespace Keldor::Levels
