#include "content/levels/Levels.h"

#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Tutorial.h"
#include "engine/physics/Collider.h"
#include "framework/LevelCatalog.h"
#include "levels/woodcraft/peelfruit/FruitCutter.h"
#include "levels/woodcraft/peelfruit/PeelFruitGameController.h"
#include "levels/woodcraft/peelfruit/PeelFruitShakeController.h"
#include "meshcut/Cutter.h"

namespace Keldor::Levels {
namespace {

using namespace PeelFruit;
using namespace Shapes;

/// The fruit stands on a board on a wide stump, close before the camera.
constexpr float StumpRadius = 0.36f, StumpHeight = 0.68f, BoardRadius = 0.27f, BoardThickness = 0.045f;
constexpr float StandHeight = StumpHeight + BoardThickness;
constexpr int FruitSides = 14;
/// Metres of the stalk's end at the top of a fruit.
constexpr float TipDepth = 0.006f;

/// The knife lies across one side of the fruit, tilted back so that each slice takes the husk of that side and leaves
/// the top's point. Its plane keeps clear of every corner of the fruits as they turn.
constexpr Vector3 KnifePosition{0, 0.25f, -0.112f}, KnifeAngles{-55, 0, 0};
/// The knife's side is this far round from the camera's, against the fruit's turn: a slice flies off to the right,
/// beside the fruit rather than over it, and the turn after it brings the fresh cut before the camera. The slice flies
/// to the world's -z, which the knife's side therefore faces. A little short of the turn, so that no cut plane passes
/// through a corner of the fruit.
constexpr float KnifeYaw = -78;

constexpr Shot PeelingShot{{0, StandHeight + 0.78f, -1.5f}, {0, StandHeight + 0.12f, 0}, 40};

/// A fruit as two lathed parts: the bottom, which the knife never reaches, and the top, which it peels.
struct FruitLook {
    std::vector<Vector2> bottom, top;
    Color skinLow, skinHigh, inside, juice;
    /// Of the stalk's end at the top.
    Color tip;
    float gloss = 0;
};

const FruitLook CoconutLook{
    .bottom = {{0.1f, 0}, {0.15f, 0.04f}, {0.17f, 0.1f}, {0.17f, 0.15f}},
    .top = {{0.17f, 0.15f}, {0.165f, 0.21f}, {0.14f, 0.28f}, {0.085f, 0.34f}, {0.035f, 0.362f}, {0, 0.368f}},
    .skinLow = Palette::Coconut,
    .skinHigh = Palette::PalmBark,
    .inside = Palette::CoconutFibre,
    .juice = Palette::CoconutWater,
    .tip = Palette::Charcoal,
};

const FruitLook MangoLook{
    .bottom = {{0.09f, 0}, {0.135f, 0.04f}, {0.15f, 0.1f}, {0.152f, 0.15f}},
    .top = {{0.152f, 0.15f}, {0.148f, 0.21f}, {0.128f, 0.28f}, {0.08f, 0.335f}, {0.03f, 0.352f}, {0, 0.356f}},
    .skinLow = Palette::MangoSkin,
    .skinHigh = Palette::MangoBlush,
    .inside = Palette::MangoFlesh,
    .juice = Palette::Mango,
    .tip = Palette::DarkLeaf,
    .gloss = 0.35f,
};

/// The husk or skin, shaded from the bottom's foot to the top's point. Where the two parts meet, each shows the inside,
/// for when the top has flown off.
Shape skinOf(const FruitLook& look, const std::vector<Vector2>& profile) {
    const float height = look.top.back().y, seam = look.top.front().y;
    const auto paint = [&](Vector3 p, Vector3 normal) {
        constexpr float Flat = 0.95f, Near = 0.001f;
        if (Abs(p.y - seam) < Near && Abs(normal.y) > Flat)
            return look.inside;
        return p.y > height - TipDepth ? look.tip : Lerp(look.skinLow, look.skinHigh, p.y / height);
    };
    return Lathe(profile, FruitSides).PaintFaces(paint).Faceted(0.05f);
}

MeshPtr stumpMesh() {
    static const MeshPtr mesh = Props::Stump(StumpRadius, StumpHeight).ToMesh();
    return mesh;
}

MeshPtr boardMesh() {
    static const MeshPtr mesh = [] {
        const Shape board = Cylinder(BoardRadius, BoardThickness, 0.012f, 16).Paint(Palette::Plank);
        const Shape groove = Torus(BoardRadius * 0.72f, 0.006f, 16, 4).Move({0, BoardThickness, 0});
        // A leaf under the fruit sets it off from the wood.
        const LeafStyle plate{.length = 0.56f, .width = 0.34f, .droop = 0, .fold = 6, .widest = 0.5f};
        const Shape leaves = Leaf(plate).Move({0, 0, -0.28f}).Rotate({0, 35, 0}) +
                             Leaf(plate).Move({0, 0, -0.28f}).Rotate({0, -55, 0}).Move({0, 0.003f, 0});
        return (board + groove.Paint(Palette::WoodRing) +
                leaves.Move({0, BoardThickness + 0.002f, 0}).Gradient(Palette::Leaf, Palette::LightLeaf))
            .Faceted(0.03f)
            .ToMesh();
    }();
    return mesh;
}

/// What lies about the stump: spare fruit and a palm leaf.
MeshPtr litterMesh() {
    static const MeshPtr mesh = [] {
        const Shape frond = Leaf({.length = 0.9f, .width = 0.28f, .droop = 10, .fold = 20, .notch = 0.5f})
                                .Rotate({0, -60, 0})
                                .Move({0.25f, 0.02f, 0.05f})
                                .Paint(Palette::Leaf);
        const Shape nuts = Props::Coconut(0.13f).Move({-0.48f, 0.12f, 0.1f}) +
                           Props::Coconut(0.12f).Rotate({70, 30, 0}).Move({-0.56f, 0.1f, 0.32f});
        const Shape husk = Lathe(CoconutLook.bottom, 10).Rotate({100, 0, 0}).Move({0.55f, 0.12f, 0.2f});
        return (frond + nuts + husk.Paint(Palette::Coconut).Faceted()).ToMesh();
    }();
    return mesh;
}

MeshPtr bottomMesh(const FruitLook& look) {
    return skinOf(look, look.bottom).ToMesh();
}

MeshPtr topMesh(const FruitLook& look) {
    return skinOf(look, look.top).ToMesh();
}

SceneObject& addStand(SceneObject& root) {
    SceneObject& stump = AddModel(root, "Stump", stumpMesh()).GetObject();
    stump.AddComponent<Collider>(
        {.shape = ColliderShape::Box{{StumpRadius * 1.6f, StumpHeight, StumpRadius * 1.6f}, {0, StumpHeight / 2, 0}}});
    SceneObject& board = AddModel(root, "Board", boardMesh(), {{0, StumpHeight, 0}}).GetObject();
    board.AddComponent<Collider>({.shape = ColliderShape::Box{{BoardRadius * 1.8f, BoardThickness, BoardRadius * 1.8f},
                                                              {0, BoardThickness / 2, 0}},
                                  .friction = 1});
    AddModel(root, "Litter", litterMesh());
    return root.AddChild("FruitStand", {{0, StandHeight, 0}});
}

PeelFruitGameController::Fruit addFruit(SceneObject& stand, FruitKind kind, const FruitLook& look, SceneObject& knife,
                                        ParticleSystem& sliceEffect) {
    static const MeshPtr coconutParts[] = {bottomMesh(CoconutLook), topMesh(CoconutLook)};
    static const MeshPtr mangoParts[] = {bottomMesh(MangoLook), topMesh(MangoLook)};
    const MeshPtr* parts = kind == FruitKind::Coconut ? coconutParts : mangoParts;
    const Material skin{.gloss = look.gloss}, inside{.color = look.inside, .gloss = look.gloss};

    SceneObject& fruit = stand.AddChild(std::string(EnumName(kind)));
    SceneObject& bottom = AddModel(fruit, "Bottom", parts[0], {}, skin).GetObject();
    SceneObject& top = AddModel(fruit, "Top", parts[1], {}, skin).GetObject();
    auto& target = top.AddComponent<MeshCutter::CutterTarget>();
    ParticleSystem& husk =
        Effects::AddChips(knife, {.angles = {-20, 0, 0}, .scale = 0.25f, .color = look.inside, .playsOnEnable = true});
    husk.GetObject().SetActive(false);
    return {
        .kind = kind,
        .root = fruit,
        .knife = {.target = target,
                  .cutMaterial = inside,
                  .fruitParent = fruit.GetTransform(),
                  .sliceEffect = sliceEffect,
                  .cutEffectTemplate = husk},
        .bottomFruits = {bottom.GetTransform()},
        .juiceParticleSystem = Effects::AddDroplets(
            fruit, {.position = {0, look.top.back().y, 0}, .angles = {25, 0, 0}, .scale = 0.26f, .color = look.juice})};
}

FruitCutter& addKnife(SceneObject& stand) {
    SceneObject& side = stand.AddChild("KnifeSide", {.rotation = {0, KnifeYaw, 0}});
    SceneObject& knife = side.AddChild("Knife", {KnifePosition, KnifeAngles});
    knife.AddComponent<MeshCutter::Cutter>();
    return knife.AddComponent<FruitCutter>();
}

ParticleSystem& addShakeSlash(SceneObject& stand) {
    ParticleSystem& slash =
        Effects::AddSlash(stand, {.position = {0, 0.3f, -0.22f}, .angles = {0, 0, 12}, .scale = 0.32f});
    slash.GetObject().SetActive(false);
    return slash;
}

UITutorialControllerV2& addHuskHint(SceneObject& root) {
    return Screens::AddTutorial(
        root, {.text = "Swipe to peel!", .gesture = Screens::Gesture::Swipe, .from = {280, 980}, .to = {800, 900}});
}

UITutorialControllerV2& addShakeHint(SceneObject& root) {
    return Screens::AddTutorial(root, {.text = "Swipe fast,\nleft and right!",
                                       .gesture = Screens::Gesture::Rub,
                                       .from = {330, 860},
                                       .to = {750, 860}});
}

LevelControllerBase& build() {
    Placement pose = Sites::Peeling.Pose();
    pose.rotation.y -= KnifeYaw;
    SceneObject& root = SceneObject::Create("PeelFruit", pose);
    SceneObject& stand = addStand(root);
    FruitCutter& knife = addKnife(stand);
    ParticleSystem& slice =
        Effects::AddSlash(knife.GetObject(), {.angles = {0, 0, 30}, .scale = 0.36f, .color = Palette::White});
    std::vector<PeelFruitGameController::Fruit> fruits{
        addFruit(stand, FruitKind::Coconut, CoconutLook, knife.GetObject(), slice),
        addFruit(stand, FruitKind::Mango, MangoLook, knife.GetObject(), slice)};
    return root.AddComponent<PeelFruitGameController>({
        .fruitCutter = knife,
        .sliceEffectTemplate = addShakeSlash(stand),
        .mainCamera = AddCamera(root, PeelingShot),
        .shakeController = stand.AddChild("ShakeHolder").AddComponent<PeelFruitShakeController>(),
        .cutHuskTutorialController = addHuskHint(root),
        .swipeFastTutorialController = addShakeHint(root),
        .fruits = std::move(fruits),
    });
}

} // namespace

void RegisterPeelFruit() {
    LevelCatalog::Add<PeelFruitData>("PeelFruitData", build);
}

} // namespace Keldor::Levels
