/*
 * Builds the scenes of two levels: one where the castaway creeps up to a watcher's egg, and one
 * where he dodges birds that come at him. Both put the castaway, his surroundings and the cameras
 * under a Field object, extend the animators with the transitions that their controllers call for,
 * and hand the parts to a game controller on the root. The creeping game builds its watchers at
 * once and gives them sight wedges whose visible mark has the same outline as the trigger. The
 * dodging game gets templates instead, from which birds are made as needed.
 */
#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Tutorial.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Constraints.h"
#include "framework/LevelCatalog.h"
#include "levels/encounters/statues/StatuesCameraController.h"
#include "levels/encounters/statues/StatuesEnemyBirdController.h"
#include "levels/encounters/statues/StatuesEnemyCrocodileController.h"
#include "levels/encounters/statues/StatuesGameController.h"
#include "levels/encounters/statues/StatuesPlayerController.h"
#include "levels/encounters/statuesescape/StatuesEscapeCameraController.h"
#include "levels/encounters/statuesescape/StatuesEscapeData.h"
#include "levels/encounters/statuesescape/StatuesEscapeEnemyController.h"
#include "levels/encounters/statuesescape/StatuesEscapeGameController.h"
#include "levels/encounters/statuesescape/StatuesEscapePlayerController.h"

namespace Keldor::Levels {
namespace {

using namespace Shapes;
using namespace Props;
using Creatures::Kind;

// The creeping game. The field's +z runs from the castaway to the watcher.

constexpr Vector3 CastawayStart{0, 0, -3};
/// The camera follows from this far behind him, and frames his capture from the side.
constexpr Shot FollowShot{CastawayStart + Vector3{0, 3.4f, -3.8f}, CastawayStart + Vector3{0, 0.2f, 5.2f}, 52};
// Both shots are measured from CastawayStart and move with it. This one stands at {2.6, 2.3, -5.4}
// and looks at {0, 1.5, -2.4}.
constexpr Shot CaughtShot{CastawayStart + Vector3{2.6f, 2.3f, -2.4f}, CastawayStart + Vector3{0, 1.5f, 0.6f}, 50};
// The goal is 0.5 deep and so begins at z = 5.85. With a body of radius 0.3 the castaway touches
// it at 5.55, after a walk of 8.55, while the bird's nest lies just beyond at 9.2 - 2.6 = 6.6.
constexpr float GoalZ = 6.1f;
constexpr Vector3 GoalSize{1.8f, 1.6f, 0.5f};
/// Where each watcher sits, facing the castaway, and where its egg lies in front of it.
constexpr Placement BirdSeat{{0, 0, 9.2f}, {0, 180, 0}};
constexpr Placement CrocodileSeat{{1.1f, 0, 10.2f}, {0, 174, 0}};
constexpr Vector3 NestInFront{0, 0, 2.6f};
constexpr float PerchHeight = 1.05f;
/// The sight: a wedge over the ground, this long and this wide each way, reaching up past the castaway's head.
constexpr float BirdSightRadius = 10.2f, CrocodileSightRadius = 9.6f, SightHalfAngle = 17, SightHeight = 2.4f;
/// Just over the grass, and under anything that stands on it.
constexpr float MarkLift = 0.04f;

// Pieces that both games share.

MeshPtr eggMesh() {
    // The egg narrows upwards: a point at the top, y = 0.16, is scaled by 0.88, and one at the
    // bottom by 1.12. This needs y measured from the egg's middle, so the deforming comes before
    // the move that stands it on its end.
    static const MeshPtr mesh =
        Ellipsoid({0.12f, 0.16f, 0.12f}, 12)
            .Deform([](Vector3 p) { return p * (1 - 0.12f * p.y / 0.16f); })
            .Move({0, 0.16f, 0})
            .Paint([](Vector3 p, Vector3) { return Noise(p * 22) > 0.45f ? Palette::Sand : Palette::Egg; })
            .ToMesh("Egg");
    return mesh;
}

MeshPtr nestMesh() {
    static const MeshPtr mesh = [] {
        Shape nest = Torus(0.3f, 0.1f, 14, 6).Scale({1, 0.7f, 1}).Move({0, 0.06f, 0}).Paint(Palette::Driftwood);
        // A stick is laid flat, pushed out to the ring and only then turned about the nest's
        // middle, so that the turn carries it round. Ten steps of 36 degrees close the circle.
        for (int i = 0; i < 10; ++i)
            nest += Stick(0.55f, 0.015f, i)
                        .Rotate({90, 0, 0})
                        .Move({-0.27f, 0.1f, 0})
                        .Rotate({0, 36.0f * i, 8})
                        .Paint(Palette::Bark);
        return nest.Faceted().ToMesh("Nest");
    }();
    return mesh;
}

/// A red "!" that floats over a creature that has seen something.
SceneObject& addAlarmMark(SceneObject& parent, Vector3 position) {
    // The bar's rounded end reaches down to 0.085 and the dot up to 0.06, which leaves a gap of
    // 0.025 between them. The origin is close to the dot's middle, so `position` sets the mark's
    // lower end.
    static const MeshPtr mesh = (Capsule({0, 0.16f, 0}, {0, 0.5f, 0}, 0.075f) + Sphere(0.08f).Move({0, -0.02f, 0}))
                                    .Paint(Palette::Danger)
                                    .ToMesh("AlarmMark");
    SceneObject& mark =
        AddModel(parent, "Alarm", mesh, {position}, {.emission = Palette::Danger.Shaded(0.45f)}).GetObject();
    return mark;
}

/// The castaway's body, as a watcher's sight or a bird's touch finds it.
void addPlayerCollider(SceneObject& castaway) {
    // The capsule is 1.7 high with its middle at 0.85, so it stands on the castaway's origin and
    // ends below the sight's top at 2.4.
    castaway.SetTag("Player");
    castaway.AddComponent<Collider>({.shape = ColliderShape::Capsule{0.3f, 1.7f, {0, 0.85f, 0}}});
}

ParticleSystem& addAttackParticle(SceneObject& parent) {
    return Effects::AddHitStars(parent, {.scale = 0.9f});
}

// The creeping game's pieces.

/// A flat fan from the origin along +z, `halfAngle` degrees to each side.
Shape fan(float radius, float halfAngle, float height) {
    // With a half angle of 17 degrees a step covers about 2.8. The arc is made of straight pieces,
    // so sightMarkMesh has to use as many steps for its rim to follow this edge.
    constexpr int Steps = 12;
    Shape shape;
    const auto corner = [&](float angle, float y) {
        const Vector3 point = Quaternion::Euler(0, angle, 0) * Vector3{0, y, radius};
        return shape.AddVertex({.position = point, .normal = Vector3::Up});
    };
    const std::uint32_t centre = shape.AddVertex({.position = {0, height, 0}, .normal = Vector3::Up});
    for (int i = 0; i < Steps; ++i) {
        const float from = Lerp(-halfAngle, halfAngle, float(i) / Steps),
                    to = Lerp(-halfAngle, halfAngle, float(i + 1) / Steps);
        shape.AddTriangle(centre, corner(from, height), corner(to, height));
    }
    return shape;
}

/// A flat four-cornered piece, seen from either side.
Shape quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Shape shape;
    const auto corner = [&](Vector3 point) { return shape.AddVertex({.position = point, .normal = Vector3::Up}); };
    const std::uint32_t ia = corner(a), ib = corner(b), ic = corner(c), id = corner(d);
    // The corners have to be given in order round the outline, since the piece is split along the
    // line from `a` to `c`. Given crosswise, the two triangles would overlap.
    shape.AddTriangle(ia, ic, ib);
    shape.AddTriangle(ia, id, ic);
    return shape;
}

/// A pale glow with a red rim, lying just inside the volume's outline.
MeshPtr sightMarkMesh(float radius) {
    constexpr int ArcSteps = 12;
    // The rim is 0.005 above the glow, so that the two do not flicker where they overlap.
    constexpr float RimWidth = 0.13f, RimLift = MarkLift + 0.005f;
    const auto direction = [](float angle) { return Quaternion::Euler(0, angle, 0) * Vector3::Forward; };
    const Vector3 apex = Vector3::Up * RimLift;
    Shape rim;
    for (const float side : {-1.0f, 1.0f}) {
        // A quarter turn back from the edge points into the wedge: the right edge is at 17 degrees
        // and its inward way at -73, the left edge at -17 and its inward way at 73. The rim thus
        // stays inside the outline on both sides.
        const Vector3 edge = direction(side * SightHalfAngle),
                      inward = direction(side * (SightHalfAngle - 90)) * RimWidth;
        rim += quad(apex, apex + edge * radius, apex + edge * radius + inward, apex + inward);
    }
    for (int i = 0; i < ArcSteps; ++i) {
        const Vector3 from = direction(Lerp(-SightHalfAngle, SightHalfAngle, float(i) / ArcSteps)),
                      to = direction(Lerp(-SightHalfAngle, SightHalfAngle, float(i + 1) / ArcSteps));
        rim += quad(apex + from * radius, apex + to * radius, apex + to * (radius - RimWidth),
                    apex + from * (radius - RimWidth));
    }
    // The glow fades from an alpha of 0.6 at the watcher to 0.38 at the far edge.
    const Shape glow = fan(radius, SightHalfAngle, MarkLift).Paint([radius](Vector3 p, Vector3) {
        return Palette::FlameCore.WithAlpha(Lerp(0.6f, 0.38f, p.Length() / radius));
    });
    return (glow + rim.Paint(Palette::Danger.WithAlpha(0.85f))).ToMesh("SightMark");
}

/// The volume and its mark on the ground share one outline, so that the mark shows exactly where he is seen.
Statues::StatuesEnemySight& addSight(SceneObject& parent, Vector3 position, float radius) {
    SceneObject& sight = parent.AddChild("Sight", {position});
    sight.SetLayer(Layer::Ignore);
    struct Meshes {
        MeshPtr volume, mark;
    };
    // The meshes are kept by radius, so both birds share one pair and the crocodile has another. A
    // new entry starts out with null pointers, which is how the test below knows that it has to be
    // filled. The key is compared exactly, and the callers pass constants.
    static std::map<float, Meshes> made;
    Meshes& meshes = made[radius];
    if (!meshes.volume) {
        // Two flat fans, one just under the ground and one at SightHeight, give the corners of the
        // wedge; the convex collider closes the sides between them. That holds because the wedge
        // is only 34 degrees wide and so has no hollow.
        meshes.volume =
            (fan(radius, SightHalfAngle, -MarkLift) + fan(radius, SightHalfAngle, SightHeight)).ToMesh("Sight");
        meshes.mark = sightMarkMesh(radius);
    }
    sight.AddComponent<Collider>({.shape = ColliderShape::Convex{meshes.volume}, .isTrigger = true});
    AddModel(sight, "Mark", meshes.mark, {}, {.shading = Shading::Unlit, .blend = Blend::Alpha, .isDoubleSided = true});
    return sight.AddComponent<Statues::StatuesEnemySight>();
}

SceneObject& addNest(SceneObject& parent, Vector3 position) {
    SceneObject& nest = AddModel(parent, "Nest", nestMesh(), {position}).GetObject();
    // The egg is returned and not the nest, so that the controller can take it away and leave the
    // nest.
    SceneObject& egg = AddModel(nest, "Egg", eggMesh(), {{0, 0.05f, 0}, {8, 0, 6}}, {.gloss = 0.3f}).GetObject();
    return egg;
}

/// A weathered stone column that the bird perches on.
void addPerch(SceneObject& seat) {
    // The slab is 0.12 thick with its middle 0.06 below PerchHeight, so its top is exactly where
    // addBird sets the bird.
    static const MeshPtr mesh = (Rock({0.5f, 0.35f, 0.5f}, 3).Move({0, 0.2f, 0}) +
                                 Cylinder(0.32f, PerchHeight - 0.1f, 0.05f, 9).Move({0, 0.1f, 0}) +
                                 RoundedBox({0.78f, 0.12f, 0.78f}, 0.04f).Move({0, PerchHeight - 0.06f, 0}))
                                    .Gradient(Palette::DarkRock, Palette::LightRock)
                                    .Faceted(0.06f)
                                    .ToMesh("Perch");
    AddModel(seat, "Perch", mesh);
}

Statues::StatuesEnemyBirdController& addBird(SceneObject& field, Kind kind) {
    SceneObject& seat = field.AddChild(kind == Kind::RedBird ? "RedBird" : "BlueBird", BirdSeat);
    addPerch(seat);
    // Perch and nest belong to the seat, and the bird is an object of its own beside them, so that
    // it can turn and fly without taking them along.
    SceneObject& bird = seat.AddChild("Bird", {{0, PerchHeight, 0}});
    Animator& animator = Creatures::Add(bird, kind);
    // Only transitions are added; the states they lead to have to be among the creature's own.
    // Each can be entered from any state, once its trigger is set.
    animator.Extend({.transitions = {{AnyState, "Turn", {When::Trigger("Turn")}},
                                     {AnyState, "Idle", {When::Trigger("Idle")}},
                                     {AnyState, "Fly", {When::Trigger("Fly")}},
                                     {AnyState, "Attack", {When::Trigger("Attack")}}}});
    // Lowered by the perch's height, so that the wedge lies on the ground, and placed under the
    // bird, so that it turns with it. From z = 9.2 it reaches back to -1, and the castaway, who
    // starts at -3, takes his first steps out of its reach.
    auto& sight = addSight(bird, {0, -PerchHeight, 0}, BirdSightRadius);
    return seat.AddComponent<Statues::StatuesEnemyBirdController>({
        .birdTransform = bird.GetTransform(),
        .animator = animator,
        .sight = sight,
        .exclamation = addAlarmMark(bird, {0, 1.75f, 0}),
        .egg = addNest(seat, NestInFront),
    });
}

/// It lies still, but swings its head from side to side, and its sight with it.
ClipPtr crocodileWatchClip() {
    static const ClipPtr clip = [] {
        // The gaze rests on either side for 1.6 s and needs 2.2 s to swing across. With 17 degrees
        // to each side, the wedge covers 9 to 43 degrees at Right, which takes in the castaway's
        // way, some 13 degrees off as he comes within reach. At Left it covers -51 to -17 and
        // leaves him free to move. First and last key are the same, so the loop has no jump.
        constexpr float Left = -34, Right = 26, HeadShare = 0.7f;
        const VectorKeys gaze{{0, {0, Left, 0}},
                              {1.6f, {0, Left, 0}},
                              {3.8f, {0, Right, 0}},
                              {5.4f, {0, Right, 0}},
                              {7.6f, {0, Left, 0}}};
        VectorKeys head;
        // The head turns through 0.7 of the gaze's angle, to -23.8 and 18.2 degrees, at the same
        // times, so that it keeps in step with the wedge.
        for (const auto& key : gaze)
            head.push_back({key.time, key.value * HeadShare, key.ease});
        return MakeClip({.tracks = {Track::Rotation("Gaze", gaze), Track::Turn("Head", head)}, .isLooping = true});
    }();
    return clip;
}

Statues::StatuesEnemyCrocodileController& addCrocodile(SceneObject& field) {
    SceneObject& seat = field.AddChild("Crocodile", CrocodileSeat);
    Animator& animator = Creatures::Add(seat, Kind::Crocodile);
    // Watch and Walk follow the isWalking flag both ways, and both take their pace from Speed.
    // Watch is added here, so the call to Play has to come after this one.
    animator.Extend({.states = {{"Watch", crocodileWatchClip(), 1, "Speed"},
                                {"Walk", Creatures::ClipOf(Kind::Crocodile, "Walk"), 1, "Speed"}},
                     .transitions = {{AnyState, "Attack", {When::True("isAttacking_1")}},
                                     {"Watch", "Walk", {When::True("isWalking")}},
                                     {"Walk", "Watch", {When::False("isWalking")}}}});
    animator.Play("Watch");
    SceneObject& body = animator.GetObject();
    // The watch clip turns the object of this name, and the sight hangs from it. Under another
    // name the head would still swing, but the wedge would stand still.
    SceneObject& gaze = body.AddChild("Gaze", {{0, 0, 1.3f}});
    auto& sight = addSight(gaze, {}, CrocodileSightRadius);
    // Seen from a seat that is turned by 174 degrees, the nest's offset comes out at about {0.2,
    // 0, 6.9} in the field. The egg thus lies close to the castaway's line although the crocodile
    // sits beside it.
    return seat.AddComponent<Statues::StatuesEnemyCrocodileController>({
        .transform = body.GetTransform(),
        .animator = animator,
        .sight = sight,
        .exclamation = addAlarmMark(body, {0, 1.5f, 1.2f}),
        .egg = addNest(seat, {1.25f, 0, 3.2f}),
    });
}

ManModel& addSneakingCastaway(SceneObject& field) {
    ManModel& castaway = AddCastaway(field, {CastawayStart});
    // The trigger named Walk leads to Stroll, not to Walk. The Walk state is entered from Idle
    // when Status is 1 and left when it is 0.
    castaway.GetAnimator().Extend({.states = {{"Stroll", Human::WalkClip()}},
                                   .transitions = {{AnyState, "Flee", {When::Trigger("Escape")}},
                                                   {AnyState, "Stroll", {When::Trigger("Walk")}},
                                                   {"Idle", "Walk", {When::Equals("Status", 1)}},
                                                   {"Walk", "Idle", {When::Equals("Status", 0)}}}});
    addPlayerCollider(castaway.GetObject());
    return castaway;
}

/// Worn over his head and shoulders; it falls off when he is caught, and leaves the picture with him when he wins.
RigidBody& addBush(ManModel& castaway) {
    static const MeshPtr mesh = Bush(4).Scale({0.75f, 1.4f, 0.75f}).ToMesh("Disguise");
    SceneObject& bush = castaway.GetObject().AddChild("Bush");
    AddModel(bush, "Leaves", mesh, {{0, 0.6f, 0}});
    bush.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.5f, {0, 1.1f, 0}}});
    // The constraint holds the bush to the castaway, and being kinematic keeps gravity from
    // pulling it off. For the bush to fall, both have to be let go, which is why buildStatues
    // passes on the body and the constraint.
    bush.AddComponent<ParentConstraint>({.source = castaway.GetTransform()});
    return bush.AddComponent<RigidBody>(RigidBody::Definition{.isKinematic = true, .mass = 2});
}

Statues::StatuesSuccessDetection& addGoal(SceneObject& field) {
    SceneObject& goal = field.AddChild("Goal", {{0, GoalSize.y / 2, GoalZ}});
    goal.SetLayer(Layer::Ignore);
    goal.AddComponent<Collider>({.shape = ColliderShape::Box{GoalSize}, .isTrigger = true});
    return goal.AddComponent<Statues::StatuesSuccessDetection>();
}

Statues::StatuesCameraController& addFollowCamera(SceneObject& field) {
    Camera& camera = AddCamera(field, FollowShot);
    SceneObject& caught = field.AddChild("FailureSetting", {CaughtShot.position});
    caught.GetTransform().SetLocalRotation(Quaternion::LookRotation(CaughtShot.target - CaughtShot.position));
    // The follow camera's opening place moved on by GoalZ, which comes to {0, 3.4, -0.7}. It is
    // given no rotation, unlike the other setting.
    SceneObject& taken = field.AddChild("SuccessSetting", {FollowShot.position + Vector3{0, 0, GoalZ}});
    return field.AddChild("CameraRig")
        .AddComponent<Statues::StatuesCameraController>(
            {.camera = camera, .successSetting = taken.GetTransform(), .failureSetting = caught.GetTransform()});
}

/// Tufts and stones along the way, so that the walk can be seen against them.
void addWayside(SceneObject& field) {
    static const MeshPtr stones = [] {
        Shape shape;
        for (int i = 0; i < 6; ++i) {
            // Stones lie left and right in turn, from z = -2 to 10, and no nearer to the middle
            // than 2.2. The tufts below keep 1.4 away, so the castaway's way stays clear.
            const float side = i % 2 ? 1.0f : -1.0f;
            shape += Stone(0.18f + 0.05f * (i % 3), i).Move({side * (2.2f + 0.4f * (i % 3)), 0.05f, -2.0f + 2.4f * i});
        }
        return shape.Gradient(Palette::DarkRock, Palette::Rock).Faceted(0.06f).ToMesh("Wayside");
    }();
    AddModel(field, "Wayside", stones);
    // The tufts are a model apart from the stones, because they need the swaying mesh and the
    // wind's material.
    static const MeshPtr tufts = [] {
        Shape shape;
        for (int i = 0; i < 10; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            shape += GrassTuft(i).Move({side * (1.4f + 0.5f * (i % 4)), 0, -2.5f + 1.3f * i});
        }
        return SwayingMesh(shape);
    }();
    AddModel(field, "Tufts", tufts, {}, WindMaterial());
}

const Site& statuesSite(Statues::StatuesEnemyType type) {
    // Any type other than the crocodile gets the birds' site.
    return type == Statues::StatuesEnemyType::Crocodile ? Sites::CrocodileRun : Sites::BirdRun;
}

LevelControllerBase& buildStatues(const Statues::StatuesData& data) {
    // The data chooses the site and nothing else here. All three watchers are built whatever the
    // type is, and the controller gets all of them.
    SceneObject& root = SceneObject::Create("Statues", statuesSite(data.enemyType).Pose());
    SceneObject& field = root.AddChild("Field");
    addWayside(field);
    ManModel& castaway = addSneakingCastaway(field);
    RigidBody& bush = addBush(castaway);
    SceneObject& player = castaway.GetObject();
    // Both hands get an egg of their own, hung from the grip's bone so that it follows the arm.
    // addBush must have run before this, as its constraint is looked up here.
    auto& sneaker = player.AddComponent<Statues::StatuesPlayerController>({
        .manModel = castaway,
        .eggRight = AddModel(BoneOf(castaway, "GripR"), "Egg", eggMesh(), {{0, -0.1f, 0}}).GetObject(),
        .eggLeft = AddModel(BoneOf(castaway, "GripL"), "Egg", eggMesh(), {{0, -0.1f, 0}}).GetObject(),
        .bushRigidbody = bush,
        .bushConstraint = *bush.GetObject().GetComponent<ParentConstraint>(),
    });
    return root.AddComponent<Statues::StatuesGameController>({
        .player = sneaker,
        .camera = addFollowCamera(field),
        .successDetection = addGoal(field),
        .attackParticle = addAttackParticle(field),
        .tutorial = Screens::AddTutorial(
            root, {.text = "Hold to sneak,\nlet go to freeze!", .gesture = Screens::Gesture::Hold, .from = {540, 560}}),
        .enemyRed = addBird(field, Kind::RedBird),
        .enemyBlue = addBird(field, Kind::BlueBird),
        .enemyCrocodile = addCrocodile(field),
        .position = field.GetTransform(),
    });
}

// The dodging game. The birds come down their lanes along -z, towards the camera, past the castaway at the origin.

/// High behind the castaway, looking down the lanes: it holds him whole at either end of his steps, and every bird from
/// the start of its lane until it has passed him.
constexpr Shot EscapeShot{{0, 4.9f, -4.8f}, {0, 0.3f, 4.5f}, 66};
constexpr Shot EscapeWonShot{{-0.7f, 1.9f, -3.4f}, {0, 1.1f, 0}, 50};
constexpr Shot EscapeCaughtShot{{2.2f, 2.2f, -3}, {0, 1.2f, 0}, 50};
/// The lanes begin this far ahead of the castaway, a little above the ground.
constexpr Vector3 LaneStart{0, 0.3f, 16};

Template<StatuesEscape::StatuesEscapeEnemyController> escapeBird(Kind kind) {
    return [kind]() -> StatuesEscape::StatuesEscapeEnemyController& {
        SceneObject& bird = SceneObject::Create("DivingBird", {LaneStart});
        // The bird travels along -z while its root keeps the field's axes, so the model alone is
        // turned to face the way it flies.
        SceneObject& model = bird.AddChild("Model", {.rotation = {0, 180, 0}});
        Animator& animator = Creatures::Add(model, kind);
        animator.Extend({.transitions = {{AnyState, "Fly", {When::Trigger("Fly")}},
                                         {AnyState, "Attack", {When::Trigger("Attack")}}}});
        // Axis 0 lays the capsule across the lane, from wing to wing. It reaches 0.75 to each side
        // and the castaway's body 0.3, so he is clear of a bird once he is more than 1.05 to the
        // side of its lane. In height it covers 0.6 to 1.3 over the ground, well within his 1.7.
        bird.AddComponent<Collider>(
            {.shape = ColliderShape::Capsule{0.35f, 1.5f, {0, 0.65f, 0}, 0}, .isTrigger = true});
        return bird.AddComponent<StatuesEscape::StatuesEscapeEnemyController>(
            {.animator = animator, .exclamation = addAlarmMark(bird, {0, 1.9f, 0})});
    };
}

SceneObject& addMarker(SceneObject& parent, std::string name, const Shot& shot) {
    // A marker holds the place and the turn of a shot, but not its field of view.
    SceneObject& marker = parent.AddChild(std::move(name), {shot.position});
    marker.GetTransform().SetLocalRotation(Quaternion::LookRotation(shot.target - shot.position));
    return marker;
}

/// Rows of stone heads on either side of the lanes: the birds' roosts.
void addRoosts(SceneObject& field) {
    static const MeshPtr mesh = [] {
        Shape shape;
        // Four rows, at z = 3.5, 7.7, 11.9 and 16.1, so that the last is level with the lanes'
        // start. The number given to Rock runs from 0 to 7 and differs for each of the eight
        // stones.
        for (int i = 0; i < 4; ++i)
            for (const float side : {-1.0f, 1.0f})
                shape += (Rock({0.45f, 0.8f, 0.45f}, i * 2 + (side > 0)).Move({0, 0.6f, 0}) +
                          RoundedBox({0.7f, 0.1f, 0.7f}, 0.04f).Move({0, 1.25f, 0}))
                             .Move({side * (3.4f + 0.3f * (i % 2)), 0, 3.5f + 4.2f * i});
        return shape.Gradient(Palette::DarkRock, Palette::LightRock).Faceted(0.06f).ToMesh("Roosts");
    }();
    AddModel(field, "Roosts", mesh);
}

LevelControllerBase& buildEscape(const StatuesEscapeData&) {
    // The data is not read here, so the scene is the same for any of it.
    SceneObject& root = SceneObject::Create("StatuesEscape", Sites::EscapeRun.Pose());
    SceneObject& field = root.AddChild("Field");
    addRoosts(field);
    ManModel& castaway = AddCastaway(field);
    // The walk is added under the name that the transitions use, with its pace taken from Speed.
    // Here the number that starts and stops it is called State, where the creeping game has
    // Status.
    castaway.GetAnimator().Extend({.states = {{"Walk", Human::WalkClip(), 1, "Speed"}},
                                   .transitions = {{AnyState, "Flee", {When::Trigger("Escape")}},
                                                   {AnyState, "Cheer", {When::Trigger("Success")}},
                                                   {"Idle", "Walk", {When::Equals("State", 1)}},
                                                   {"Walk", "Idle", {When::Equals("State", 0)}}}});
    addPlayerCollider(castaway.GetObject());
    auto& player = castaway.GetObject().AddComponent<StatuesEscape::StatuesEscapePlayerController>(
        {.transform = castaway.GetTransform(), .manModel = castaway});
    auto& camera = field.AddChild("CameraRig")
                       .AddComponent<StatuesEscape::StatuesEscapeCameraController>({
                           .camera = AddCamera(field, EscapeShot),
                           .successSetting = addMarker(field, "SuccessSetting", EscapeWonShot).GetTransform(),
                           .failureSetting = addMarker(field, "FailureSetting", EscapeCaughtShot).GetTransform(),
                       });
    return root.AddComponent<StatuesEscape::StatuesEscapeGameController>({
        .camera = camera,
        .enemyTemplateRed = escapeBird(Kind::RedBird),
        .enemyTemplateBlue = escapeBird(Kind::BlueBird),
        .instanceParent = field.AddChild("Birds").GetTransform(),
        .uiTutorial = Screens::AddTutorial(root, {.text = "Drag to dodge\nthe birds!",
                                                  .gesture = Screens::Gesture::Drag,
                                                  .from = {380, 520},
                                                  .to = {700, 520},
                                                  .textHeight = 1690}),
        .player = player,
        .attackParticle = addAttackParticle(field),
        .position = field.GetTransform(),
    });
}

} // namespace

void RegisterStatues() {
    // The type named here has to be the one that the builder takes as its parameter.
    LevelCatalog::Add<Statues::StatuesData>("StatuesData", buildStatues);
}

void RegisterStatuesEscape() {
    LevelCatalog::Add<StatuesEscapeData>("StatuesEscapeData", buildEscape);
}

} // namespace Keldor::Levels
