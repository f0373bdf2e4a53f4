/*
 * Builds the camp's scene objects and gathers them into the Definition that DecorationSystem is
 * created with. BuildDecorations places the bonfire, garden and chest, then fills the same
 * Definition with priced upgrades and walking animals before moving it into the component. The
 * chest's meshes and controller are made once and shared. PrepareModels and PrepareAnimals make
 * the same calls on a worker earlier, so that the scene's own calls can find the slow work done.
 */
#include "content/camp/Camp.h"

#include "content/camp/Bonfire.h"
#include "content/camp/Decorations.h"
#include "content/camp/Garden.h"
#include "content/camp/Wreck.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/screens/Sprites.h"
#include "day/camp/DayChest.h"
#include "day/camp/DecoAnimal.h"
#include "day/camp/GardenController.h"
#include "engine/async/Task.h"
#include "engine/data/DataNode.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Pointer.h"

namespace Keldor::Camp {
namespace {

using namespace Shapes;
using Creatures::Kind;
using Pattern = Deco::DecoAnimal::Pattern;

// Width, height and depth of the open box. The lid's length, radius and hinge are computed from
// it, but the bands' offsets of 0.27 and 0.19 are not.
constexpr Vector3 ChestSize{0.8f, 0.38f, 0.52f};

Shape chestBands(const Shape& band) {
    return band.Move({0.27f, 0, 0}).Paired().Paint(Palette::Gold);
}

Shape chestBox() {
    Shape box = chestBands(RoundedBox({0.09f, ChestSize.y, ChestSize.z + 0.04f}, 0.015f, 1).Move({0, 0.19f, 0}));
    for (int i = 0; i < 3; ++i)
        box += RoundedBox({ChestSize.x, ChestSize.y / 3, ChestSize.z}, 0.02f, 1)
                   .Move({0, (i + 0.5f) * ChestSize.y / 3, 0})
                   .Paint(i % 2 ? Palette::Bark : Palette::Leather);
    // Pairs of depth and height above the rim: three rods side by side and two more resting in the
    // gaps between them.
    for (const Vector2 at : {Vector2{-0.12f, 0}, {0, 0}, {0.12f, 0}, {-0.06f, 0.09f}, {0.06f, 0.09f}})
        box += Rod({-0.3f, ChestSize.y + at.y, at.x}, {0.3f, ChestSize.y + at.y, at.x}, 0.062f, 0.062f, 6)
                   .Paint(Palette::CutWood);
    return box.Faceted();
}

/// About its hinge.
Shape chestLid() {
    const auto vault = [](float radius, float length) {
        // Turned along x, the cylinder keeps 0.85 of its upper half's height while its lower half
        // is pressed almost flat. With a radius of 0.26 the top at y 0.26 goes to 0.221 and the
        // bottom at -0.26 to -0.0052, since Max picks the larger product on either side of zero.
        return Cylinder(radius, length, 0.02f).Move({0, -length / 2, 0}).Rotate({0, 0, 90}).Deform([](Vector3 p) {
            return Vector3{p.x, Max(p.y * 0.85f, p.y * 0.02f), p.z};
        });
    };
    const float radius = ChestSize.z / 2;
    const Shape lock = RoundedBox({0.15f, 0.18f, 0.05f}, 0.02f, 1).Paint(Palette::Gold) +
                       Ellipsoid({0.024f, 0.04f, 0.01f}, 6).Move({0, 0, -0.025f}).Paint(Palette::Ink);
    // The final move by the radius puts the lid's back edge at z 0, where the hinge is, so a
    // rotation of the object about x opens it.
    return (vault(radius, ChestSize.x).Paint(Palette::Clay) + chestBands(vault(radius + 0.025f, 0.1f)) +
            lock.Move({0, -0.01f, -radius - 0.02f}))
        .Move({0, 0, -radius})
        .Faceted();
}

ControllerPtr chestController() {
    // The poses find their parts by object name, so "Box", "Lid" and "PlayMark" have to match the
    // names given in addChest and addPlayMark.
    const Pose squat{{"Box", {}, {}, {1.12f, 0.82f, 1.12f}}};
    const Pose hop{{"Box", {0, 0, 5}, {0, 0.12f, 0}, {0.95f, 1.08f, 0.95f}}, {"Lid", {14, 0, 0}}};
    const Pose open{{"Lid", {110, 0, 0}}};
    const Pose markUp{{"PlayMark", {}, {0, 0.1f, 0}}};
    static const ControllerPtr controller = MakeController(
        {.states = {
             {"Idle", Loop(1.8f, {{0, {}}, {0.9f, markUp}, {1.05f, squat + markUp}, {1.25f, hop}, {1.45f, {}}})},
             {"Open",
              Once(
                  {{0, {}}, {0.25f, squat}, {0.5f, hop.With(open), Ease::OutBack}, {0.75f, open, Ease::OutBounce}})}}});
    return controller;
}

SceneObject& addPlayMark(SceneObject& chest) {
    SceneObject& mark = chest.AddChild("PlayMark", {.position = {0, 0.98f, 0}});
    // The camera looks along +z from above, so a layer moved by {0, 0.0045, -0.01} comes towards
    // it and lies in front of the one before instead of in the same plane.
    const auto addLayer = [&](SpritePtr sprite, float size, Color color, float nearer) {
        mark.AddChild("Layer", {.position = {0, nearer * 0.45f, -nearer}})
            .AddComponent<SpriteRenderer>(
                {.sprite = sprite, .size = {size, size}, .color = color, .facing = SpriteFacing::Camera});
    };
    addLayer(Screens::DiscSprite(), 0.54f, Palette::White, 0);
    addLayer(Screens::DiscSprite(), 0.47f, Palette::Reward, 0.01f);
    addLayer(Screens::IconSprite(Screens::Icon::Video), 0.35f, Palette::White, 0.02f);
    return mark;
}

struct ChestMeshes {
    MeshPtr box, lid;
};

const ChestMeshes& chestMeshes() {
    // Function-local statics are built once even if a worker and the scene's thread arrive
    // together; the second one waits.
    static const ChestMeshes meshes{chestBox().ToMesh("Chest"), chestLid().ToMesh("ChestLid")};
    return meshes;
}

Day::DayChest& addChest(SceneObject& camp) {
    const auto& [boxMesh, lidMesh] = chestMeshes();
    SceneObject& chest = camp.AddChild("Chest", Sites::Chest.Pose());
    // The 28 degrees turn the model alone; the mark, the collider and the particles stay aligned
    // with the site.
    SceneObject& turned = chest.AddChild("Model", {.rotation = {0, 28, 0}});
    SceneObject& box = AddModel(turned, "Box", boxMesh, {}, {.gloss = 0.3f}).GetObject();
    // A child of the box at the rim's back edge, so it turns about its hinge and follows the box's
    // squash and hop.
    AddModel(box, "Lid", lidMesh, {.position = {0, ChestSize.y, ChestSize.z / 2}}, {.gloss = 0.3f});
    SceneObject& mark = addPlayMark(chest);
    // A tap on the mark counts too.
    chest.AddComponent<Collider>({.shape = ColliderShape::Box{{1, 1.3f, 0.8f}, {0, 0.65f, 0}}, .isTrigger = true});
    return chest.AddComponent<Day::DayChest>(
        {.animator = chest.AddComponent<Animator>({.controller = chestController()}),
         .particle = Effects::AddTwinkles(chest, {.position = {0, 0.4f, 0}}),
         .eventTrigger = chest.AddComponent<PointerTrigger>(),
         .playSprite = mark});
}

struct Stroll {
    Kind kind;
    Pattern pattern;
    /// The animal's yaw at first.
    float facing;
    /// As {x, z} in the world.
    std::vector<Vector2> wayPoints;
};

Deco::DecoAnimal& addAnimal(SceneObject& camp, const char* name, const Stroll& stroll) {
    // This object stays at the origin, as the camp does, so the way points under it keep their
    // world positions while the creature's body walks.
    SceneObject& animal = camp.AddChild(name);
    std::vector<Ref<Transform>> wayPoints;
    for (const Vector2 point : stroll.wayPoints)
        wayPoints.emplace_back(animal.AddChild("WayPoint", {OnGround({point.x, 0, point.y})}).GetTransform());
    Animator& animator = Creatures::Add(animal, stroll.kind, {wayPoints.front()->Position(), {0, stroll.facing, 0}});
    // Run leads to Walk and Stay to Eat from any state; Eat goes back to Idle without a trigger.
    animator.Extend({.transitions = {{AnyState, "Walk", {When::Trigger("Run")}},
                                     {AnyState, "Eat", {When::Trigger("Stay")}},
                                     {"Eat", "Idle"}}});
    return animal.AddComponent<Deco::DecoAnimal>(
        {.body = animator.GetTransform(), .animator = animator, .pattern = stroll.pattern, .wayPoints = wayPoints});
}

/// Their ways keep clear of everything that is ever built.
void addAnimals(SceneObject& camp, Day::DecorationSystem::Definition& system) {
    system.cock1 =
        addAnimal(camp, "Cock1", {Kind::Cock, Pattern::Move, 200, {{-0.6f, 9.3f}, {0.3f, 9.2f}, {-0.5f, 8.4f}}});
    system.cock2 =
        addAnimal(camp, "Cock2", {Kind::Cock, Pattern::Move, 230, {{2.4f, 6.7f}, {1.6f, 6.8f}, {2.2f, 6.1f}}});
    system.rabbit1 =
        addAnimal(camp, "Rabbit1", {Kind::Rabbit, Pattern::Move, 140, {{-1.7f, 4.9f}, {-1.1f, 4.3f}, {-1.1f, 5.2f}}});
    system.rabbit2 =
        addAnimal(camp, "Rabbit2", {Kind::Rabbit, Pattern::Move, 160, {{-0.4f, 7.6f}, {0.5f, 8.4f}, {0.5f, 7.5f}}});
    // Both of a crab's points share one z, so its sidewalk runs straight along x.
    system.crab1 = addAnimal(camp, "Crab1", {Kind::Crab, Pattern::SideWalk, 180, {{-0.5f, 4.2f}, {0.7f, 4.2f}}});
    system.crab2 = addAnimal(camp, "Crab2", {Kind::Crab, Pattern::SideWalk, 180, {{1.3f, 3.6f}, {-1.3f, 3.6f}}});
    system.dog = addAnimal(camp, "Dog", {Kind::Dog, Pattern::Move, 200, {{1, 6.3f}, {-0.2f, 6.9f}, {0.5f, 6.8f}}});
}

/// A list may be shorter than there are models, which ends its track sooner.
std::vector<int> readPrices(const DataNode& list, int levels) {
    std::vector<int> prices = list.Ints({.min = 0}, 1);
    // Without this limit a longer list would ask for a level that has no model.
    list.Require(static_cast<int>(prices.size()) <= levels, "at most " + std::to_string(levels) + " prices");
    return prices;
}

void addUpgrades(SceneObject& camp, Day::DecorationSystem::Definition& system) {
    const DataNode prices = DataNode::Load("Prices.json");
    int level = 0;
    for (const int cost : readPrices(prices["House"], ShelterLevels)) {
        // Levels count from 1 in the order of the list, so the first price belongs to shelter 1.
        SceneObject& house = AddShelter(camp, ++level, Sites::Shelter.Pose());
        house.SetActive(false);
        system.houseDataList.push_back({cost, house});
    }
    level = 0;
    for (const int cost : readPrices(prices["Deco"], DecorationLevels)) {
        Day::DecoData entry = AddDecoration(camp, ++level);
        entry.cost = cost;
        entry.deco->SetActive(false);
        system.decoDataList.push_back(entry);
    }
}

} // namespace

void PrepareAnimals() {
    RunAhead([] {
        // Holds the four kinds that addAnimals uses; a kind added there has to be added here to be
        // prepared as well.
        for (const Kind kind : {Kind::Cock, Kind::Rabbit, Kind::Crab, Kind::Dog})
            Creatures::SpeciesOf(kind);
    });
}

void PrepareModels() {
    RunAhead([] {
        BuildDecorationModels();
        BonfireMesh();
        WreckMesh();
        chestMeshes();
        SoilMesh();
        CottonPlantMesh();
        GardenFrameParts();
    });
}

Day::DecorationSystem& BuildDecorations() {
    SceneObject& camp = SceneObject::Create("Decorations");
    SceneObject& bonfire = camp.AddChild("Bonfire", Sites::Bonfire.Pose());
    AddBonfire(bonfire);
    bonfire.SetActive(false);

    Day::DecorationSystem::Definition system{.effect = Effects::AddPuff(camp, {.scale = 3}),
                                             .garden = AddGarden(camp),
                                             .bonfire = bonfire,
                                             .chest = addChest(camp)};
    system.garden->GetObject().SetActive(false);
    AddFlotsam(camp);
    addUpgrades(camp, system);
    addAnimals(camp, system);
    return camp.AddComponent<Day::DecorationSystem>(std::move(system));
}

} // namespace Keldor::Camp
