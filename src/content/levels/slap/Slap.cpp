/*
 * Builds the slap fight: two fighters face to face, a health gauge for each, the dial that times
 * the player's slaps, and the cameras. Places and camera shots are worked out from the castaway's
 * place and the direction of the fight, so the scene shifts together when these change. Gauges and
 * the burst of stars are made before the fighters, which hold on to them, and the cameras after
 * the player, whom they follow. The finished parts then go to the game controller, which is
 * returned to the catalog.
 */
#include "content/characters/People.h"
#include "content/creatures/Creatures.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Levels.h"
#include "content/levels/Staging.h"
#include "content/levels/slap/Arena.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "day/ManModel.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/LevelCatalog.h"
#include "levels/encounters/slap/Fighters.h"
#include "levels/encounters/slap/Gauges.h"
#include "levels/encounters/slap/SlapGameController.h"

namespace Keldor::Levels {
namespace {

using namespace Slap;
using namespace Screens;
using namespace SlapArena;

/// The way from the castaway to his opponent, in world axes: the camera looks past his shoulder into the animal's
/// face. He stands on the opponent's +x side, so that what a level before leaves beside the opponent, on its -x
/// side, stands clear of him.
const Vector3 FightWay = Vector3{-0.93f, 0, 0.37f}.Normalized();
constexpr Vector3 PlayerPlace{0.45f, 0, -0.3f};
constexpr float HitStarsScale = 0.35f;

// A yaw of 0 looks along +z, which is why x comes first. FightWay gives about -68.3 degrees, and
// the opposite way about 111.7 for the opponent.
float yawOf(Vector3 way) {
    return Atan2(way.x, way.z);
}

// Comes to about (-0.516, 0, 0.084), one fighter distance from the castaway, which is the gap his
// slap poses are reckoned for.
Vector3 enemyPlace() {
    return PlayerPlace + FightWay * FighterDistance;
}

// One burst serves both fighters. It plays on being enabled, so it starts switched off, and must
// be off again before it can play anew.
SceneObject& addHitStars(SceneObject& root) {
    SceneObject& stars = root.AddChild("HitStars");
    Effects::AddHitStars(stars, {.scale = HitStarsScale, .playsOnEnable = true});
    stars.SetActive(false);
    return stars;
}

// The fighting states have to be added before "Ready" can be played, as it is one of them. The hit
// point hangs from the head bone and so follows the head through the clips.
Player& addPlayer(SceneObject& root, HealthGauge& gauge, SceneObject& hitEffect) {
    SceneObject& fighter = root.AddChild("Player", {PlayerPlace, {0, yawOf(FightWay), 0}});
    Animator& animator = AddCastaway(fighter).GetAnimator();
    animator.Extend(CastawayFighting());
    animator.Play("Ready");
    SceneObject& model = animator.GetObject();
    const Ref<Transform> hitPoint =
        BoneOf(animator, "Head").AddChild("HitPoint", {{-0.16f, -0.02f, 0.12f}}).GetTransform();
    return fighter.AddComponent<Player>({
        .animator = animator,
        .attackCallback = model.AddComponent<AttackCallback>(animator),
        .damageCallback = model.AddComponent<DamageCallback>(animator),
        .look = {gauge, hitEffect},
        .hitPoint = hitPoint,
        .checkGround = fighter.AddComponent<CheckGround>(),
    });
}

// The order counts: addEnemy makes its list of animals in this order, so an index into one fits
// the other.
constexpr Creatures::Kind ModelOf[] = {Creatures::Kind::Bear, Creatures::Kind::Gorilla, Creatures::Kind::StandingShark,
                                       Creatures::Kind::StandingCrocodile};

/// Every model waits switched off; the fight's data picks one.
SceneObject& addAnimal(SceneObject& fighter, Creatures::Kind kind) {
    Animator& animator = Creatures::Add(fighter, kind, {.scale = Vector3::All(AnimalScale)});
    animator.Extend(AnimalFighting());
    SceneObject& model = animator.GetObject();
    const Vector3 face{0, CheekPoint.y, CheekPoint.z};
    // Turns a point in the model's space into an offset from the head bone by taking off the
    // bone's resting place. If a head rested at (0, 1.5, 0.1), the offset would be (0, 0.08, 0.2).
    // AnimalScale is left out, since the model above the bone already applies it.
    BoneOf(animator, "Head").AddChild("HitPoint", {face - Creatures::SpeciesOf(kind).rig["Head"]});
    model.AddComponent<AttackCallback>(animator);
    model.AddComponent<DamageCallback>(animator);
    model.AddComponent<CheckGround>();
    model.SetActive(false);
    return model;
}

Enemy& addEnemy(SceneObject& root, HealthGauge& gauge, SceneObject& hitEffect) {
    SceneObject& fighter = root.AddChild("Enemy", {enemyPlace(), {0, yawOf(-FightWay), 0}});
    std::vector<Ref<SceneObject>> animals;
    for (const Creatures::Kind kind : ModelOf)
        animals.emplace_back(addAnimal(fighter, kind));
    return fighter.AddComponent<Enemy>({.animals = std::move(animals), .look = {gauge, hitEffect}});
}

/// The header's bars are this wide inside their troughs, in overlay pixels.
constexpr float BarWidth = 400, BarHeight = 56;
constexpr float HeaderTop = -250;
constexpr Vector2 HealthPanelSize{500, 220};

/// One side of the header: the name, a number that counts down, and a green bar over a red one.
HealthGauge& addHealthGauge(SceneObject& header, std::string name, float side) {
    // The side is 1 or -1. Panels 500 wide, centred 270 from the middle, leave a gap of 40 between
    // the two.
    Image& panel = AddPanel(header, std::move(name), Layout::At(Anchor::Top, {side * 270, HeaderTop}, HealthPanelSize));
    Label& shortName = AddText(panel, "Name", Layout::At(Anchor::TopLeft, {150, -50}, {260, 70}), "", 56, Anchor::Left);
    Label& longName =
        AddText(panel, "NameLong", Layout::At(Anchor::TopLeft, {170, -50}, {300, 60}), "", 40, Anchor::Left);
    Label& health =
        AddText(panel, "Health", Layout::At(Anchor::TopRight, {-90, -50}, {150, 70}), "", 60, Anchor::Right);
    health.SetColor(Palette::Danger);
    const GaugeParts gauge =
        AddGauge(panel, "Bar", Layout::At(Anchor::Bottom, {0, 70}, {BarWidth + 24, BarHeight + 24}), Palette::Danger);
    // Cloning the red bar under the same parent gives the green one the same place and size, so
    // red shows just where green has shrunk away.
    Image& green = Clone(gauge.bar, gauge.bar.GetTransform().Parent());
    green.GetObject().SetName("Green");
    green.SetSprite(BarSprite(Palette::Go));
    Label& damage =
        AddOutlinedText(header, "Damage", Layout::At(Anchor::Top, {side * 270, HeaderTop - 170}, {300, 110}), "", 92);
    damage.SetColor(Palette::Danger);
    damage.GetObject().SetActive(false);
    return panel.GetObject().AddComponent<HealthGauge>({
        .name = shortName,
        .nameLong = longName,
        .health = health,
        .damageParent = header.GetTransform(),
        .damage = damage,
        .greenGauge = green,
        .redGauge = gauge.bar,
        .gaugeMin = static_cast<int>(BarWidth),
        .gaugeMax = 1,
    });
}

/// The dial of the player's turn, low on the screen: a fan of red, yellow and green, and an arrow that swings over it.
constexpr Vector2 DialCenter{0, 420};
constexpr float DialRadius = 330, SwingDegrees = 90;
/// Degrees from the middle at which the slaps grow heavier, as the gauge reckons them.
constexpr float MiddleFrom = 35, HeavyFrom = 15;

/// A sector of the ring, centred on the top, `degrees` wide.
void addArc(Widget& dial, std::string name, float degrees, float radius, Color color) {
    // The disc fills from the top to one side, so turning it back by half its width centres the
    // sector. A width of 30 degrees fills 30 / 360 of the disc and is turned by 15.
    Image& arc = AddWidget<Image>(
        dial, std::move(name), {{}, {radius * 2, radius * 2}},
        {.sprite = DiscSprite(), .color = color, .fill = Image::Fill::Radial, .fillAmount = degrees / 360});
    arc.GetTransform().SetLocalEulerAngles({0, 0, degrees / 2});
}

BattleGauge& addBattleGauge(SceneObject& overlay) {
    Widget& gauge = AddWidget(overlay, "BattleGauge", Layout::At(Anchor::Bottom, DialCenter, {}));
    Widget& dial = AddWidget(gauge, "Dial", {});
    // The order of these calls is the order of drawing, and each sector covers part of those
    // before it. What stays in sight is 30 degrees of green, 20 of yellow on either side and 10 of
    // red beyond. The hub then hides the sectors' inner ends, which makes the fan a ring.
    addArc(dial, "Rim", SwingDegrees + 8, DialRadius + 14, Palette::Ink);
    addArc(dial, "Light", SwingDegrees, DialRadius, Palette::Danger);
    addArc(dial, "Middle", MiddleFrom * 2, DialRadius, Palette::Reward);
    addArc(dial, "Heavy", HeavyFrom * 2, DialRadius, Palette::Go);
    addArc(dial, "Hub", SwingDegrees + 8, DialRadius * 0.42f, Palette::Ink);
    AddPicture(dial, "HubFace", {{}, {150, 150}}, DiscSprite(), Palette::Panel);
    Label& value = AddText(dial, "Value", {{0, 0}, {130, 90}}, "", 64);

    // The arrow turns about its own x axis; between two quarter turns about y, that turns it in the screen's plane.
    Widget& pivot = AddWidget(dial, "Pivot", {});
    // While the arrow's angle is 0, this quarter turn and the needle's opposite one cancel out,
    // and the needle points right, as its stick and tip are laid out. The two must stay equal and
    // opposite, or the needle would tilt out of the dial's plane.
    pivot.GetTransform().SetLocalEulerAngles({0, 90, 0});
    Widget& arrow = AddWidget(pivot, "Arrow", {});
    Widget& needle = AddWidget(arrow, "Needle", {});
    needle.GetTransform().SetLocalEulerAngles({0, -90, 0});
    const Layout stick{{70, 0}, {DialRadius - 40, 30}, Anchor::Center, Anchor::Center, Anchor::Left};
    AddWidget<Image>(needle, "Shadow", {{74, -6}, stick.size, Anchor::Center, Anchor::Center, Anchor::Left},
                     {.sprite = RoundedSprite(), .color = Palette::Ink.WithAlpha(0.4f), .borderScale = 0.4f});
    AddWidget<Image>(needle, "Stick", stick, {.sprite = RoundedSprite(), .color = Palette::Ink, .borderScale = 0.4f});
    AddWidget<Image>(needle, "Tip", {{DialRadius - 20, 0}, {64, 64}},
                     {.sprite = IconSprite(Icon::ArrowRight), .color = Palette::Ink});
    return gauge.GetObject().AddComponent<BattleGauge>(
        {.gauge = gauge.GetObject(), .arrow = arrow.GetTransform(), .attackValue = value});
}

/// Both frame the fight from the castaway's side, the first wider; the others close in on its end.
struct FightShots {
    // The turns shot serves both the player's and the enemy's camera, so passing the turn leaves
    // the framing as it is.
    Shot opening, turns, dash, win, loss;
};

// Most shots are set off from the midpoint between the fighters; the win is set off from the
// castaway's own place, to frame him alone.
FightShots fightShots() {
    const Vector3 middle = (PlayerPlace + enemyPlace()) / 2;
    return {
        .opening = {middle + Vector3{-0.3f, 2.5f, -6.4f}, middle + Vector3{-0.1f, 0.55f, 0}, 46},
        .turns = {middle + Vector3{-0.4f, 2.1f, -5.3f}, middle + Vector3{-0.05f, 0.5f, 0}, 46},
        .dash = {middle + Vector3{0.8f, 2.6f, -6.5f}, middle + Vector3{-1.0f, 0.5f, 1.5f}, 50},
        .win = {PlayerPlace + Vector3{-2.6f, 1.6f, -2.6f}, PlayerPlace + Vector3{-0.15f, 0.75f, 0}, 44},
        .loss = {middle + Vector3{-0.2f, 1.9f, -5.0f}, middle + Vector3{0.35f, 0.5f, 0}, 46},
    };
}

// Only the opening view starts enabled. The priorities rise from the default camera at 10 through
// the turns and the dash to 14, so a later view can take over while an earlier one is still
// enabled. Win and loss share 14, as a fight has one ending.
VirtualCamera& addFollowingCamera(SceneObject& root, std::string name, const Shot& shot, int priority,
                                  Transform& player, bool isOpeningView = false) {
    VirtualCamera& camera = AddVirtualCamera(root, std::move(name), shot, true);
    camera.SetEnabled(isOpeningView);
    camera.SetPriority(priority);
    camera.SetFollow(player);
    return camera;
}

// Takes no data, so the scene is the same for every fight, with all the animals in it.
LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("Slap", Sites::Arena.Pose());
    CameraBrain& brain = AddBrain(root, 0.5f);
    SceneObject& overlay = AddOverlayOf(brain.OutputCamera(), root);
    SceneObject& header = AddWidget(overlay, "BattleHeader").GetObject();
    HealthGauge& playerGauge = addHealthGauge(header, "PlayerHealth", 1);
    HealthGauge& enemyGauge = addHealthGauge(header, "EnemyHealth", -1);
    SceneObject& hitStars = addHitStars(root);
    Player& player = addPlayer(root, playerGauge, hitStars);
    Enemy& enemy = addEnemy(root, enemyGauge, hitStars);

    const FightShots shots = fightShots();
    Transform& follow = player.GetTransform();
    return root.AddComponent<SlapGameController>({
        .cameras =
            {
                .camera = brain.OutputCamera(),
                .brain = brain,
                .defaultVCam = addFollowingCamera(root, "DefaultCamera", shots.opening, 10, follow, true),
                .playerVCam = addFollowingCamera(root, "PlayerCamera", shots.turns, 11, follow),
                .enemyVCam = addFollowingCamera(root, "EnemyCamera", shots.turns, 12, follow),
                .winVCam = addFollowingCamera(root, "WinCamera", shots.win, 14, follow),
                .dashVCam = addFollowingCamera(root, "DashCamera", shots.dash, 13, follow),
                .lossVCam = addFollowingCamera(root, "LossCamera", shots.loss, 14, follow),
            },
        .player = player,
        .enemy = enemy,
        .battleGauge = addBattleGauge(overlay),
        .battleHeader = header,
        .tutorialTap = AddTutorial(root, {.text = "Tap in the green!", .from = {660, 600}, .textHeight = 250}),
    });
}

} // namespace

// Nothing is built here; the catalog gets the function to call when a fight is wanted.
void RegisterSlap() {
    LevelCatalog::Add<SlapData>("SlapData", build);
}

} // namespace Keldor::Levels
