/*
 * Builds two crafting levels and offers them to the level catalog. In each, the camp's own list of
 * built parts is paired by index with a hand-placed list of piles, and the result goes to the
 * crafting game, so the two lists must keep the same order. The house level also assembles a timed
 * rain scene: helpers add their tracks to one shared Timeline, which a TimelinePlayer then
 * receives for the level's controller. All scene times count from the same zero, so moving one
 * constant shifts several tracks together.
 */
#include "content/levels/Levels.h"

#include "content/camp/Garden.h"
#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Crafting.h"
#include "content/screens/Kit.h"
#include "framework/LevelCatalog.h"
#include "framework/TimelinePlayer.h"
#include "levels/camp/gardenbuilding/GardenBuildingGameController.h"
#include "levels/woodcraft/buildinghouse/BuildingHouseGameController.h"
#include "ui/UITutorialControllerV2.h"

// The two levels that build what the camp shows from then on: the first shelter and the garden's frame.
namespace Keldor::Levels {
namespace {

using namespace BuildingHouse;
using namespace GardenBuilding;
using namespace Human;
using namespace Shapes;

constexpr Shot HouseShot{{-1.2f, 3.9f, -7.6f}, {0.15f, 0.45f, -1.2f}, 56};
constexpr Shot RainShot{{0.8f, 1.5f, -7.9f}, {0.4f, 1.2f, -0.5f}, 56};
constexpr Shot GardenShot{{0, 4.0f, -4.9f}, {0, 0, -0.6f}, 54};

/// How the material of one of the camp's parts lies before it is built.
struct Pile {
    Vector3 position, angles;
    // The piles below use 0.27 to 0.55, so a part lies there smaller than at scale 1.
    float scale;
};

// Takes the mesh and final position from the camp and the starting pose from the pile of the same
// index. Fewer piles than parts makes at() throw std::out_of_range; surplus piles are ignored. A
// part added to the camp's list therefore needs a pile at the same place in the level's list.
std::vector<CraftPart> craftParts(const std::vector<Camp::BuiltPart>& built, const std::vector<Pile>& piles) {
    std::vector<CraftPart> parts;
    for (const Camp::BuiltPart& part : built) {
        // The count of parts already pushed is the index of the current one: 0 on the first pass,
        // 1 on the second.
        const Pile& pile = piles.at(parts.size());
        parts.push_back({part.name, part.mesh, pile.position, pile.angles, pile.scale, part.position});
    }
    return parts;
}

// The shower, in seconds from the last part's fitting.
constexpr float RainStart = 1.2f, Startle = 1.6f, RunStart = 2.3f, RunEnd = 3.2f, RainEnd = 6.2f, SceneEnd = 7.2f;
// Also the first key of both his move and his turn, so that he doesn't jump when the run begins.
constexpr Placement Onlooker{{1.85f, 0, -1.1f}, {0, 225, 0}};

// Its last key is at 0.55 s; started at Startle, 1.6 s, it gets there at 2.15 s, just before the
// run at 2.3 s.
ClipPtr startledClip() {
    constexpr Hand OverHead{{0.27f, 1.55f, 0.1f}, 0.1f, {0, -50, -55}, Hand::On::Head, {1, -0.2f, 0.2f}};
    static const ClipPtr clip = Human::Once(
        {{0, {}},
         {0.25f, {.trunk = {-10, 0, 0}, .head = {-28, 0, 0}, .face = Faces::Scared}},
         {0.55f, Even({.shift = {0, -0.12f, 0}, .trunk = {8, 0, 0}, .right = OverHead, .face = Faces::Hurt}),
          Ease::OutBack}});
    return clip;
}

// Every sway uses a whole multiple of the phase, so the pose at the end of a full turn meets the
// one at the start. A fractional multiple would make the loop jerk.
ClipPtr snugClip() {
    static const ClipPtr clip = Human::Cycle(1.6f, [](float phase) {
        Stance stance = Even({.shift = {0, -0.54f, 0},
                              .hips = {-12, 0, 0},
                              .trunk = {4, 0, Sin(phase) * 5},
                              .head = {-2, 0, Sin(phase) * 9},
                              .right = {{0.31f, 0.05f, -0.12f}, 0, {0, 100, 0}, Hand::On::Ground},
                              .rightFoot = {{0.2f, 0.07f, 0.5f}, {-65, 15 + Sin(2 * phase) * 14, 0}, 0.1f},
                              .face = Faces::Glad});
        // Replaced after Even has run, so this touches the right hand alone; the ground pose
        // passed in above no longer applies to it.
        stance.right = {{0.45f + Sin(3 * phase) * 0.05f, 1.2f, 0.16f}, 0, {0, -45, 0}, Hand::On::Chest, {0.6f, -1, 0}};
        return stance;
    });
    return clip;
}

void addRunForShelter(SceneObject& root, Timeline& scene) {
    constexpr Vector3 Doorstep{0.55f, 0, -1.55f}, Seat{0.1f, 0.1f, -0.55f};
    // 3.2 - 0.4 = 2.8 s, which leaves 0.5 s for the run to the doorstep and 0.4 s for settling
    // onto the seat. It has to stay between RunStart and RunEnd to keep the keys in order.
    constexpr float AtDoorstep = RunEnd - 0.4f;
    ManModel& castaway = AddCastaway(root, Onlooker);
    scene.Play(castaway.GetAnimator(), 0, CheerClip())
        .Play(castaway.GetAnimator(), Startle, startledClip())
        .Play(castaway.GetAnimator(), RunStart, FleeClip(), 0.1f)
        .Play(castaway.GetAnimator(), AtDoorstep + 0.1f, snugClip(), 0.35f)
        .Move(castaway.GetObject(),
              {{RunStart, Onlooker.position}, {AtDoorstep, Doorstep, Ease::Linear}, {RunEnd, Seat, Ease::OutQuad}})
        .Turn(castaway.GetObject(), {{RunStart, Onlooker.rotation}, {AtDoorstep, {0, 285, 0}}, {RunEnd, {0, 190, 0}}});
}

// Built once around its own origin and then shared; addShower decides where it hangs.
MeshPtr rainCloudMesh() {
    static const MeshPtr mesh = [] {
        const Knot puffs[] = {{{0, 0.25f, 0}, 0.85f},           {{-0.95f, 0.05f, 0.1f}, 0.62f},
                              {{0.95f, 0.1f, 0}, 0.68f},        {{-1.6f, -0.1f, 0}, 0.4f},
                              {{1.65f, -0.08f, 0.1f}, 0.42f},   {{0.4f, -0.1f, -0.5f}, 0.5f},
                              {{-0.45f, -0.12f, -0.45f}, 0.46f}};
        Shape cloud;
        for (const Knot& puff : puffs)
            cloud += Ellipsoid(Vector3{1, 0.75f, 1} * puff.radius).Move(puff.position);
        // Coloured after the puffs are joined, so that the gradient belongs to the whole cloud and
        // not to each puff.
        return cloud.Gradient(Palette::RainZenith, Palette::RainHorizon).ToMesh();
    }();
    return mesh;
}

/// It blows over, since the day's own weather goes on afterwards.
void addShower(SceneObject& root, Timeline& scene) {
    // The cloud comes in from x = 0.1 - 6 = -5.9 and leaves towards 6.1.
    constexpr Vector3 Overhead{0.1f, 3.45f, -0.2f}, Drift{6, 0, 0};
    constexpr float Gloom = 0.3f;
    // Keys shared by rain and gloom, so that they swell and fade in step: 0 at 0.7 s, the peak
    // from 1.6 to 5.6 s, and 0 again at 6.6 s, before the shower is hidden at 7.1 s.
    const auto rising = [](float peak) -> FloatKeys {
        return {{RainStart - 0.5f, 0}, {Startle, peak}, {RainEnd - 0.6f, peak}, {RainEnd + 0.4f, 0}};
    };

    SceneObject& shower = root.AddChild("Shower");
    // Keeps cloud, rain and overlay out of sight while the house is being built; the scene's Show
    // turns them on together.
    shower.SetActive(false);
    SceneObject& cloud = AddModel(shower, "Cloud", rainCloudMesh(), {Overhead - Drift}).GetObject();
    ParticleSystem& rain =
        Effects::AddRain(shower, {.position = {-0.4f, -1.5f, -0.5f}, .scale = 0.75f, .playsOnEnable = true});
    // The rain plays as soon as it is enabled, so it starts at no rate and waits for the Drive
    // track to raise it.
    rain.SetRateFactor(0);
    Image& gloom = AddWidget<Image>(Canvas::Create(shower, "Overlay", Screens::Order::Level), "Gloom", Layout::Fill(),
                                    {.color = Palette::NightHorizon});

    // Hiding the shower at 7.1 s coincides with the cloud's last key. Between 1.6 and 5.7 s the
    // cloud creeps only 0.3 along x, a twentieth of Drift, so it doesn't hang quite still.
    scene.Show(shower, 0, SceneEnd - 0.1f)
        .Move(cloud, {{0.2f, Overhead - Drift},
                      {Startle, Overhead, Ease::OutQuad},
                      {RainEnd - 0.5f, Overhead + Drift * 0.05f},
                      {SceneEnd - 0.1f, Overhead + Drift, Ease::InQuad}})
        .Drive(
            rain.GetObject(),
            [](SceneObject& object, float rate) { object.GetComponent<ParticleSystem>()->SetRateFactor(rate); },
            rising(0.8f))
        .Drive(
            gloom.GetObject(), [](SceneObject& object, float alpha) { object.GetComponent<Widget>()->SetAlpha(alpha); },
            rising(Gloom));
}

TimelinePlayer& addRainScene(SceneObject& root) {
    Timeline scene;
    // Holds the scene until 7.2 s, a little past the last movement key at 7.1 s.
    scene.Show(AddVirtualCamera(root, "RainCamera", RainShot).GetObject(), 0).LastUntil(SceneEnd);
    addRunForShelter(root, scene);
    addShower(root, scene);
    return TimelinePlayer::AddTo(root.AddChild("RainScene"), {.timeline = scene});
}

// The crafting game is made before the panel because the tutorial refers to it. The six piles
// follow the order of LeanToParts.
LevelControllerBase& buildHouse() {
    SceneObject& root = SceneObject::Create("BuildingHouse", Sites::Shelter.Pose());
    CameraBrain& brain = AddBrain(root, 1.4f);
    auto& crafting = AddCrafting(root, HouseShot,
                                 craftParts(Camp::LeanToParts(), {{{-1.15f, 0, -2.4f}, {0, -35, 90}, 0.55f},
                                                                  {{0.95f, 0, -2.85f}, {0, 55, -90}, 0.55f},
                                                                  {{-0.1f, 0, -2.6f}, {0, -50, 0}, 0.45f},
                                                                  {{-1.3f, 0, -3.65f}, {-41, 15, 0}, 0.3f},
                                                                  {{-0.4f, 0, -3.85f}, {-38, 10, 0}, 0.27f},
                                                                  {{0.5f, 0, -4.0f}, {0, -20, 0}, 0.38f}}));
    SceneObject& panel = root.AddChild("Panel");
    return root.AddComponent<BuildingHouseGameController>({
        .brain = brain,
        .ui = panel.AddComponent<BuildingHouseUI>({AddCraftingTutorial(panel, crafting, "Drag to build!")}),
        .craftingGame = crafting,
        .shelterFromTheRainTimeline = addRainScene(root),
    });
}

// The turf is a plain model and not a craft part, so it lies there from the start. Five piles
// serve the frame, in the order of GardenFrameParts.
LevelControllerBase& buildGarden() {
    SceneObject& root = SceneObject::Create("GardenBuilding", Sites::Garden.Pose());
    AddModel(root, "Turf", Camp::SoilMesh(), {}, {.color = Camp::SoilGrassColor});
    return root.AddComponent<GardenBuildingGameController>({
        .brain = AddBrain(root),
        .craftingGame = AddCrafting(root, GardenShot,
                                    craftParts(Camp::GardenFrameParts(), {{{0, 0, -1.7f}, {0, 4, 0}, 0.45f},
                                                                          {{-1.0f, 0, -2.2f}, {0, 6, 0}, 0.45f},
                                                                          {{1.0f, 0, -2.2f}, {0, -6, 0}, 0.45f},
                                                                          {{0, 0, -2.25f}, {0, -5, 0}, 0.45f},
                                                                          {{0, 0, -2.85f}, {60, 3, 0}, 0.5f}})),
    });
}

} // namespace

// Hands over the function itself and not a built level, so the catalog decides when the scene
// objects are made.
void RegisterBuildingHouse() {
    LevelCatalog::Add<BuildingHouseData>("BuildingHouseData", buildHouse);
}

void RegisterGardenBuilding() {
    LevelCatalog::Add<GardenBuildingData>("GardenBuildingData", buildGarden);
}

} // namespace Keldor::Levels
