/*
 * Sets up the level where insects come at the castaway, who sees his own two arms and slaps, and
 * registers it. Camera, arms, starting perch and side points are all placed from one eye point.
 * The landing perch has its points on the arms themselves, so they move along with a slap. That
 * fixes the order in build: first the arms, then the landing perch, then the cluster and the
 * tutorial that refer to it.
 */
#include "content/levels/Levels.h"

#include "content/characters/FirstPersonArm.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/screens/Tutorial.h"
#include "content/shapes/Shape.h"
#include "engine/physics/Collider.h"
#include "framework/LevelCatalog.h"
#include "levels/encounters/mosquito/InsectCluster.h"
#include "levels/encounters/mosquito/MosquitoGameController.h"
#include "levels/encounters/mosquito/Player.h"

namespace Keldor::Levels {
namespace {

using namespace Mosquito;

constexpr Vector3 Eye{0, 2.1f, -1.2f};
/// The arms are larger than life, so that an insect on them is a fair target.
constexpr float ArmScale = 2;
constexpr int PerchRows = 7;

/// From the point that a slap moves, which stops short of the insect, to the palm, which meets it.
constexpr Vector3 palmOf(float outwards) {
    return {0.06f * outwards, 0, 0.16f};
}

/// Held out with the palm up; a slap turns it inwards.
SceneObject& addArm(SceneObject& arms, HandSide side) {
    // The sign mirrors the arm: the right hand is at x = 0.29 with a roll of -175, the left at x =
    // -0.29 with a roll of 175.
    const float outwards = side == HandSide::Right ? 1 : -1;
    SceneObject& target =
        arms.AddChild("Hand", {Eye + Vector3{0.29f * outwards, -0.33f, 1.56f}, {-25, 1 * outwards, -175 * outwards}});
    AddFirstPersonArm(target, side, {palmOf(outwards), {}, Vector3::All(ArmScale)});
    return target;
}

PerchPoint& addPoint(SceneObject& parent, const Placement& placement) {
    SceneObject& point = parent.AddChild("PerchPoint", placement);
    auto& perchPoint = point.AddComponent<PerchPoint>();
    point.AddComponent<Guide>();
    return perchPoint;
}

/// One column along the top of each forearm. A point's z stands out of the skin.
Perch& addLandingPerch(SceneObject& root, SceneObject& left, SceneObject& right) {
    std::vector<Ref<PerchPoint>> points;
    for (int row = 0; row < PerchRows; ++row) {
        // Runs from 0 to 1 along the forearm, which thickens on the way: skin is 0.066 in row 0,
        // 0.087 in row 3 and 0.108 in row 6. The divisor needs PerchRows to be at least 2.
        const float along = row / (PerchRows - 1.0f), skin = Lerp(0.066f, 0.108f, along);
        // The arm is rolled almost upside down, so the top of the forearm lies towards minus y,
        // and the turn of 90 about x points z that way. The points are listed row by row, left
        // before right, as in the starting perch.
        for (const float outwards : {-1.0f, 1.0f})
            points.emplace_back(
                addPoint(outwards < 0 ? left : right,
                         {palmOf(outwards) + Vector3{0, -skin, Lerp(-0.14f, -0.78f, along)}, {90, 0, 0}}));
    }
    return root.AddChild("EndPerch").AddComponent<Perch>({.columns = 2, .rows = PerchRows, .points = points});
}

Perch& addStartingPerch(SceneObject& root) {
    constexpr int Columns = 5, Rows = 4;
    constexpr float Spacing = 0.45f;
    // Two spacings to the left centre the five columns on the eye, from -0.9 to 0.9, so this has
    // to change along with Columns.
    SceneObject& perch = root.AddChild("StartPerch", {Eye + Vector3{-2 * Spacing, 0.2f, 8}});
    std::vector<Ref<PerchPoint>> points;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            points.emplace_back(addPoint(perch, {{column * Spacing, row * Spacing, 0}}));
    return perch.AddComponent<Perch>({.columns = Columns, .rows = Rows, .points = points});
}

/// A full-grown mark is scaled by 0.03 across, and not at all in height.
SceneObject& buildBiteMark() {
    // The colour goes from Blush at z = 0 to Red at the crown, z = 0.04. At full growth the 1.9
    // comes to 0.057.
    static const MeshPtr mesh =
        Shapes::Ellipsoid({1.9f, 1.9f, 0.04f})
            .Paint([](Vector3 p, Vector3) { return Lerp(Palette::Blush, Palette::Red, p.z / 0.04f); })
            .ToMesh();
    return AddModel(SceneObject::Create("BiteMark"), mesh, {.gloss = 0.4f}).GetObject();
}

SceneObject& buildSplat() {
    SceneObject& splat = SceneObject::Create("Splat");
    Effects::AddHitStars(splat, {.position = {0, 0.2f, -0.1f}, .scale = 0.22f, .playsOnEnable = true});
    return splat;
}

template <class Insect>
Template<IInsecter> insectTemplate(Creatures::Kind kind, const Placement& body, Ref<Transform> left,
                                   Ref<Transform> right) {
    // Captures by value, so the template keeps its own copy of the body's placement, which
    // addCluster passes as a temporary. Each call makes a new insect.
    return [=]() -> IInsecter& {
        SceneObject& insect = SceneObject::Create("Insect");
        // Turned round, to look the castaway in the eye.
        SceneObject& model = insect.AddChild("Model", {.rotation = {0, 180, 0}});
        model.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.12f, {0, 0.06f, 0}}, .isTrigger = true});
        Animator& animator = Creatures::Add(model, kind, body);
        // The one flag, Attack, drives the animator both ways: true leads from Fly to Attack, and
        // false leads back.
        animator.Extend(
            {.transitions = {{"Fly", "Attack", {When::True("Attack")}}, {"Attack", "Fly", {When::False("Attack")}}}});
        animator.Play("Fly");
        return insect.AddComponent<Insect>({model, animator, left, right, buildSplat, buildBiteMark});
    };
}

InsectCluster& addCluster(SceneObject& root, Perch& landing) {
    using Creatures::Kind;
    const Ref left = root.AddChild("Left", {Eye + Vector3{-1.7f, 0.4f, 2.6f}}).GetTransform();
    const Ref right = root.AddChild("Right", {Eye + Vector3{1.7f, 0.4f, 2.6f}}).GetTransform();
    // The mosquito's class needs its full name, since Mosquito alone could also mean the
    // namespace.
    return root.AddChild("Cluster").AddComponent<InsectCluster>({
        .templates = {insectTemplate<Keldor::Mosquito::Mosquito>(Kind::Mosquito, {.scale = Vector3::All(1.15f)}, left,
                                                                 right),
                      insectTemplate<Wasp>(Kind::Wasp, {}, left, right),
                      insectTemplate<Bat>(Kind::Bat, {.position = {0, 0.1f, 0}, .scale = Vector3::All(0.62f)}, left,
                                          right)},
        .start = addStartingPerch(root),
        .end = landing,
    });
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("Mosquito", Sites::Insects.Pose());
    // Made before the arms and the player, which both need its output camera.
    CameraBrain& brain = AddBrain(root);
    // Looks down by 0.26 for each metre ahead, about 15 degrees, to bring the arms into view.
    AddVirtualCamera(root, "EyeCamera", {Eye, Eye + Vector3{0, -0.26f, 1}, 62}, true);
    SceneObject& arms = AddOwnBodyOf(brain.OutputCamera(), root);
    SceneObject &left = addArm(arms, HandSide::Left), &right = addArm(arms, HandSide::Right);
    Perch& landing = addLandingPerch(root, left, right);
    return root.AddComponent<MosquitoGameController>({
        .brain = brain,
        .cluster = addCluster(root, landing),
        .player = arms.AddComponent<Player>({brain.OutputCamera(), left.GetTransform(), right.GetTransform()}),
        .tutorialTap =
            Screens::AddTutorial(root, {.text = "Tap to swat!", .fromTarget = landing.GetCenter().GetTransform()}),
    });
}

} // namespace

void RegisterMosquito() {
    LevelCatalog::Add<MosquitoData>("MosquitoData", build);
}

} // namespace Keldor::Levels
