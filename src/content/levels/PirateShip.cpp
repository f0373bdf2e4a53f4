/*
 * Builds the level's whole scene in code and registers the builder with the catalogue. Two
 * constant tables drive it: one lists the invasions, the other the opponents, and InvaderOf
 * decides which opponents belong to which invasion. From them build() makes one sequence per
 * invasion, holding a cut scene of the ship's arrival and a duel for each matching opponent, and
 * hands the sequences with the overlay to the game controller. Everything hangs below one root
 * posed at the landing, so positions here are local to that site. The clips are kept in function
 * statics and shared by the fighters, while each duel gets its own figures, gauges, camera and
 * draw area.
 */
#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/levels/pirateship/Ships.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/camera/DollyCart.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "framework/LevelCatalog.h"
#include "framework/TimelinePlayer.h"
#include "levels/encounters/pirateship/Actors.h"
#include "levels/encounters/pirateship/DrawArea.h"
#include "levels/encounters/pirateship/InvasionSequence.h"
#include "levels/encounters/pirateship/PirateShipGameController.h"
#include "levels/encounters/pirateship/PirateShipUI.h"

namespace Keldor::Levels {
namespace {

using namespace PirateShip;
using namespace Screens;
using PirateShips::Fleet;
using Enemy = DrawDuelGame::EnemyType;

/// Where the ship lies at anchor, in the landing's space.
const Vector3 Anchorage = Sites::Anchorage.position - Sites::Landing.position;
// The start of the way in, as an offset from the anchorage. It is used twice in addCutScene, for
// the ship's first placement and for the timeline's first key, which have to agree or the ship
// would jump when the timeline starts.
constexpr Vector3 ShipSetOff{26, 0, 62};
// The cut scene's keys are all reckoned from these two: the ship is at anchor at 5.5 s, the crew
// has until 6.3 s to go below, and the timeline ends there.
constexpr float ArrivalSeconds = 5.5f, SettleSeconds = 0.8f;
/// The swell rocks a ship by this many degrees either way.
constexpr float ShipRoll = 2.5f, ShipRollSeconds = 2.2f;
/// As the ship slows, its wake draws in to this scale over the last seconds of the way in.
constexpr Vector3 WakeAtRest{0.7f, 1, 0.1f};
// Counted back from the arrival, so the wakes begin to shrink at 5.5 - 2 = 3.5 s.
constexpr float WakeFadeSeconds = 2;
/// Metres, and seconds.
constexpr float CrewBelowDeck = 1.8f, CrewGoneBeforeEnd = 0.05f;

/// Behind the duels' ground, so that a blend from here to a duel passes through nobody.
constexpr Shot ArrivalShot{{-1.6f, 2.2f, -8.5f}, {2, 3.4f, 16}, 42};
constexpr Shot AnchoredShot{{-0.6f, 1.8f, -7.2f}, {1.2f, 3.2f, 17}, 34};
/// From the side, with the sea and the ship behind the fighters.
constexpr Shot DuelShot{{0, 1.6f, -6.4f}, {0, 1.0f, 0}, 46};

/// The fighters face each other along x, this far apart when both stand at the middle of their ground.
constexpr float DuelistSpacing = 2;
constexpr float BodyRadius = 0.25f, BodyHeight = 1.6f;
/// Degrees: the swords are held a little raised.
constexpr float SwordPitch = -4;

/// The castaway's strength, the same in every duel.
constexpr int PlayerHp = 5;
// The castaway's pause after a hit is twice the enemies' 0.4 s below, so he is the harder of the
// two to hit in quick succession.
constexpr float PlayerInvincibleSeconds = 0.8f, PlayerWalkSpeed = 0.9f;
constexpr float EnemyInvincibleSeconds = 0.4f;

// One row describes a whole duel: the figure, the gauge's label and hit points, the swing and the
// sword's colours. The type is also cast to Duellist to choose the figure, so the two enums must
// keep the same numeric values for every type listed here.
struct Opponent {
    Enemy type;
    const char* name;
    int hp;
    /// The speed of the weapon along its swing, in metres a second.
    float swingSpeed;
    Color blade, hilt;
};

constexpr Color PlayerBlade = Palette::Steel, PlayerHilt = Palette::Gold;
// Order matters: the duels of an invasion are queued in the order of these rows, and the crew
// lines up along the rail in it too. A new row brings its invader one more duel, one more figure
// on the ship and one more set of meshes to prepare, with no other change in this table's users.
constexpr Opponent Opponents[] = {
    {Enemy::Pirate_Deckhand, "Deckhand", 4, 0.9f, Palette::Steel, Palette::Brown},
    {Enemy::Pirate_Female, "Pirate Queen", 4, 1.0f, Palette::Steel, Palette::Gold},
    {Enemy::Pirate_Seaman, "Old Salt", 5, 1.0f, Palette::Iron, Palette::Copper},
    {Enemy::Pirate_Grimhook, "Captain Grimhook", 6, 1.15f, Palette::Steel, Palette::Gold},
    {Enemy::Riche_Gangster, "Gangster", 4, 1.0f, Palette::Steel, Palette::Black},
    {Enemy::Riche_Female, "The Heiress", 5, 1.05f, Palette::Glass, Palette::Magenta},
    {Enemy::Riche_GangBoss, "The Boss", 6, 1.15f, Palette::Gold, Palette::Gold},
    {Enemy::Ghost_Skeleton01, "Skeleton", 4, 1.0f, Palette::Lime, Palette::Bone},
    {Enemy::Ghost_Skeleton02, "Bone Guard", 5, 1.1f, Palette::Lime, Palette::Copper},
    {Enemy::Ghost_Skeleton03, "Ghost Captain", 6, 1.2f, Palette::Lagoon, Palette::Purple},
};

// The type picks the opponents and names the scene object, the fleet picks the ships, and the
// period is only passed through to InvasionSequence.
struct Invasion {
    InvaderType type;
    Fleet fleet;
    Environment::Period notRewardedPeriod;
};

constexpr Invasion Invasions[] = {
    {InvaderType::Pirate, Fleet::Pirate, Environment::Period::Evening},
    {InvaderType::Riche, Fleet::Riche, Environment::Period::Evening},
    {InvaderType::Ghost, Fleet::Ghost, Environment::Period::Night},
};

// ---------------------------------------------------------------- clips

Human::Stance guard(float bob, float lean) {
    // A larger bob lowers the body, as it is subtracted from the shift. Both feet keep to the
    // ground at 0.085 and stand apart in depth, right foot in front. The sword arm needs no pose
    // of its own, since WeaponArmIK reaches for the control point: with the right hand for the
    // castaway, with the left for his opponents.
    return {.shift = {0, -0.05f - bob, 0},
            .hips = {0, -25, 0},
            .trunk = {lean, 20, 0},
            .head = {0, 10, 0},
            .left = {.place = {0.16f, 0.98f, -0.04f}, .fist = 0.6f, .on = Human::Hand::On::Chest},
            .rightFoot = {{0.16f, 0.085f, 0.2f}, {0, 10, 0}, 0.3f},
            .leftFoot = {{0.14f, 0.085f, -0.2f}, {0, 30, 0}, 0.3f},
            .face = Human::Faces::Fierce};
}

// The second key lies at half of the 1.4 s loop, so the body sinks by 0.025 and leans from 4 to 7
// degrees, then returns to the first pose without a jump. The static is built on the first call,
// and all fighters use that one clip.
ClipTransition idleClip() {
    static const ClipPtr clip = Human::Loop(1.4f, {{0, guard(0, 4)}, {0.7f, guard(0.025f, 7)}});
    return {clip, 0.15f};
}

/// Small fencing steps, the front foot leading.
ClipPtr stepClip(float direction) {
    // The phase runs over one cycle and the sine takes degrees, hence the 360. The direction is
    // captured by value, so the function stays valid even if it is called after stepClip has
    // returned.
    return Human::Cycle(0.55f, [direction](float phase) {
        // The absolute value makes the body dip twice a cycle, once for each foot's step: at
        // phases 0.25 and 0.75 the bob is 0.02 both times.
        Human::Stance stance = guard(0.02f * Abs(Sin(phase * 360)), 6);
        // The feet take turns, as the right one lifts only while the sine is positive and the left
        // only while it is negative. With direction 1, phase 0.25 has the right foot 0.07 up and
        // 0.07 forward and the left planted 0.07 back; phase 0.75 swaps them. Direction -1
        // reverses the strides but not the lifts.
        const float lift = Max(Sin(phase * 360), 0) * 0.07f, stride = Sin(phase * 360) * 0.07f * direction;
        stance.rightFoot.place += Vector3{0, lift, stride};
        stance.leftFoot.place += Vector3{0, Max(-Sin(phase * 360), 0) * 0.07f, -stride};
        return stance;
    });
}

// stepClip makes a new clip on every call, so it is the static here that keeps it to one clip for
// each direction.
ClipTransition walkForwardClip() {
    static const ClipPtr clip = stepClip(1);
    return {clip, 0.12f};
}

ClipTransition walkBackwardClip() {
    static const ClipPtr clip = stepClip(-1);
    return {clip, 0.12f};
}

/// Drops to the knees and slumps forward.
ClipTransition dieClip() {
    const Human::Stance kneel{.shift = {0, -0.36f, -0.05f},
                              .trunk = {30, 0, 0},
                              .head = {25, 0, 0},
                              .right = {.place = {0.32f, 0.5f, 0.15f}, .fist = 0},
                              .left = {.place = {0.32f, 0.5f, 0.15f}, .fist = 0},
                              .rightFoot = {{0.14f, 0.085f, -0.25f}, {60, 0, 0}},
                              .leftFoot = {{0.14f, 0.085f, 0.12f}, {0, 0, 0}},
                              .face = Human::Faces::Hurt};
    // Starts as a copy, so that the feet, the hips' shift and the face stay as they are in the
    // kneel and only the trunk, head and hands go on falling.
    Human::Stance slump = kneel;
    slump.trunk = {55, 0, 6};
    slump.head = {40, 0, 10};
    slump.right.place = {0.34f, 0.3f, 0.35f};
    slump.left.place = {0.3f, 0.3f, 0.35f};
    // The first key is a guard with a lean of 5 degrees, within the idle's 4 to 7, so the fall
    // sets out from close to the pose the fighter stood in. It plays once and is not looped: on
    // the knees at 0.35 s, slumped at 0.9 s.
    static const ClipPtr clip = Human::Once({{0, guard(0, 5)}, {0.35f, kneel, Ease::OutQuad}, {0.9f, slump}});
    return {clip, 0.1f};
}

// ---------------------------------------------------------------- duel

struct Weapon {
    // The group carries the blade's mesh and, once armed, its collider. It is a child of the
    // control point, so moving that one transform takes the hand, the blade and the hitting area
    // along together.
    SceneObject& group;
    Transform& controlPoint;
};

/// Drawn round with ink, so that a light blade stands out against white hulls, sails and clouds.
SceneObject& addCutlass(SceneObject& point, Color blade, Color hilt) {
    constexpr float OutlineWidth = 6;
    // The pitch sits on this inner object and not on the point, so whatever moves or turns the
    // point leaves the blade's tilt alone.
    SceneObject& group = point.AddChild("Weapon", {.rotation = {SwordPitch, 0, 0}});
    AddModel(group, "Cutlass", PirateShips::CutlassMesh(blade, hilt), {}, {.gloss = 0.6f})
        .GetObject()
        .AddComponent<Outline>({.color = Palette::Ink, .width = OutlineWidth});
    return group;
}

/// A sword that hangs from a control point, which the weapon hand reaches for.
Weapon addSword(SceneObject& parent, Vector3 grip, Color blade, Color hilt) {
    SceneObject& point = parent.AddChild("ControlPoint", {grip});
    return {addCutlass(point, blade, hilt), point.GetTransform()};
}

// Makes the blade able to hit. The capsule lies along z with its centre at half the blade's
// length, so it covers the blade from the grip outwards. As a trigger it reports contacts without
// pushing anybody, and as a kinematic body it follows its transform and not the physics. The owner
// must exist already, since the sender refers to it as the attacker.
void arm(SceneObject& weapon, Actor& owner, int damage) {
    weapon.AddComponent<Collider>(
        {.shape = ColliderShape::Capsule{0.05f, PirateShips::BladeLength, {0, 0, PirateShips::BladeLength / 2}, 2},
         .isTrigger = true});
    weapon.AddComponent<RigidBody>({.isKinematic = true});
    weapon.AddComponent<AttackEventSender>({.attacker = owner, .damage = damage});
}

ParticleSystem& addHitEffect(SceneObject& body) {
    return Effects::AddHitStars(body, {.position = {0, 1.2f, 0.2f}, .scale = 0.5f});
}

// An upright capsule whose centre is at 0.8 + 0.05 = 0.85, which lifts it slightly off the ground.
// Unlike the blade's it is no trigger. The receiver returned has no actor yet: the caller has to
// give it one with SetReceiver.
AttackEventReceiver& addBody(SceneObject& body) {
    body.AddComponent<Collider>(
        {.shape = ColliderShape::Capsule{BodyRadius, BodyHeight, {0, BodyHeight / 2 + 0.05f, 0}, 1}});
    return body.AddComponent<AttackEventReceiver>();
}

// The caller chooses the sign of x to bring the gauge inwards from its corner: 290 from the left,
// -290 from the right. The label hangs from the gauge's frame, so both are switched together, and
// the frame starts inactive and shows nothing until it is activated.
Gauge& addGauge(SceneObject& overlay, std::string name, Vector2 anchor, float x, std::string label, Color color) {
    const GaugeParts parts = AddGauge(overlay, name, Layout::At(anchor, {x, -250}, {420, 64}), color);
    AddOutlinedText(parts.frame, "Name", Layout::At(Anchor::Top, {0, 48}, {480, 70}), std::move(label), 50);
    auto& gauge = parts.frame.GetObject().AddComponent<Gauge>({.graphic = parts.bar.GetTransform()});
    parts.frame.GetObject().SetActive(false);
    return gauge;
}

PlayerActor& addPlayer(SceneObject& duel, Gauge& gauge) {
    // The side object keeps the fixed place and the quarter turn that points its +z at the
    // opponent. The body below it can then work in plain local terms, with z as the way towards
    // the other fighter.
    SceneObject& side = duel.AddChild("PlayerSide", {{-DuelistSpacing / 2, 0, 0}, {0, 90, 0}});
    SceneObject& body = side.AddChild("Player");
    ManModel& castaway = AddCastaway(body);
    // The grip starts within the ranges given to PlayerActor below: its height of 1.05 lies
    // between 0.8 and 1.35, its reach of 0.3 between 0.15 and 0.55. The sword hangs from the body,
    // so it goes along when the castaway walks.
    const Weapon sword = addSword(body, {0.24f, 1.05f, 0.3f}, PlayerBlade, PlayerHilt);
    auto& ik = castaway.GetObject().AddComponent<WeaponArmIK>({.hand = BoneOf(castaway, "HandR").GetTransform(),
                                                               .target = sword.controlPoint,
                                                               .spine = BoneOf(castaway, "Spine").GetTransform()});
    AttackEventReceiver& receiver = addBody(body);
    auto& player = body.AddComponent<PlayerActor>(Actor::Definition{.ik = ik,
                                                                    .hp = PlayerHp,
                                                                    .hpGauge = gauge,
                                                                    .invincibleSec = PlayerInvincibleSeconds,
                                                                    .attackEventReceiver = receiver,
                                                                    .animationMixer = castaway.GetAnimationMixer(),
                                                                    .idle = idleClip(),
                                                                    .walkForward = walkForwardClip(),
                                                                    .walkBackward = walkBackwardClip(),
                                                                    .die = dieClip(),
                                                                    .weaponGroup = sword.group,
                                                                    .moveLimitRange = {-0.3f, 0.45f},
                                                                    .hitEffect = addHitEffect(body)},
                                                  PlayerActor::Parts{.controlPoint = sword.controlPoint,
                                                                     .rangeY = {0.8f, 1.35f},
                                                                     .rangeZ = {0.15f, 0.55f},
                                                                     .walkSpeed = PlayerWalkSpeed});
    // The actor's definition needs the receiver and the receiver needs the actor, so the receiver
    // is made first and gets its actor here. The sword is armed afterwards for the same reason.
    receiver.SetReceiver(player);
    arm(sword.group, player, 1);
    return player;
}

/// The swing runs round a loop before the opponent: a wind-up, a lunge and a recovery.
DollyCart& addSwing(SceneObject& side) {
    SceneObject& path = side.AddChild("Swing");
    // All points share one x, so the sword moves in an upright plane beside the body. It is drawn
    // up and back to z 0.05, thrust out to 1.05 and brought home. As the side stands at x = 1 and
    // faces the castaway, the lunge takes the grip to 1 - 1.05 = -0.05, just past the middle of
    // the ground.
    auto& spline = path.AddComponent<Spline>({.points = {{-0.24f, 1.2f, 0.25f},
                                                         {-0.24f, 1.5f, 0.05f},
                                                         {-0.24f, 1.25f, 0.6f},
                                                         {-0.24f, 1.0f, 1.05f},
                                                         {-0.24f, 1.05f, 0.55f}},
                                              .isClosed = true});
    // The cart stands still until its speed is set. It doesn't turn with the path, as the blade
    // would otherwise point away from the castaway on the way back from a lunge.
    return side.AddChild("Cart").AddComponent<DollyCart>({.path = spline, .speed = 0, .facesAlongPath = false});
}

EnemyActor& addEnemy(SceneObject& duel, const Opponent& opponent, Gauge& gauge) {
    SceneObject& side = duel.AddChild("EnemySide", {{DuelistSpacing / 2, 0, 0}, {0, -90, 0}});
    SceneObject& body = side.AddChild("Enemy");
    Animator& figure = AddDuellist(body, static_cast<Duellist>(opponent.type));
    // The swing belongs to the side and not to the body, so its path stays where it is on the
    // ground while the opponent steps to and fro.
    DollyCart& cart = addSwing(side);
    SceneObject& point = cart.GetObject();
    // The cart itself serves as the control point: the cutlass hangs from it, the arm reaches for
    // it, and EnemyActor gets its transform. That is why addSword, which would make a point of its
    // own, isn't used here.
    SceneObject& group = addCutlass(point, opponent.blade, opponent.hilt);
    // Left-handed, so that the sword arm is on the camera's side.
    auto& ik = figure.GetObject().AddComponent<WeaponArmIK>({.hand = BoneOf(figure, "HandL").GetTransform(),
                                                             .target = point.GetTransform(),
                                                             .spine = BoneOf(figure, "Spine").GetTransform(),
                                                             .elbowDirection = {-0.4f, -1, -0.3f}});
    AttackEventReceiver& receiver = addBody(body);
    // The mixer is fetched from the figure's object and dereferenced at once, so AddDuellist must
    // have put an AnimationMixer there.
    auto& enemy = body.AddComponent<EnemyActor>(
        Actor::Definition{.ik = ik,
                          .hp = opponent.hp,
                          .hpGauge = gauge,
                          .invincibleSec = EnemyInvincibleSeconds,
                          .attackEventReceiver = receiver,
                          .animationMixer = *figure.GetObject().GetComponent<AnimationMixer>(),
                          .idle = idleClip(),
                          .walkForward = walkForwardClip(),
                          .walkBackward = walkBackwardClip(),
                          .die = dieClip(),
                          .weaponGroup = group,
                          .moveLimitRange = {-0.3f, 0.35f},
                          .hitEffect = addHitEffect(body)},
        EnemyActor::Parts{.controlPoint = point.GetTransform(),
                          .cart = cart,
                          .controlPointSpeed = opponent.swingSpeed,
                          .walkSpeed = 0.6f});
    receiver.SetReceiver(enemy);
    arm(group, enemy, 1);
    return enemy;
}

/// A cream bracket lined with ink at each corner of the area: the frame of the place to swipe in, which leaves the
/// fight itself unveiled and reads as well over the night's sand as over the noon's.
void addCornerMarks(Image& area) {
    constexpr float Arm = 120, Thickness = 22, Lining = 5;
    constexpr float Opacity = 0.85f;
    for (const Vector2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        // Towards the middle of the area from this corner.
        const Vector2 inward{corner.x > 0 ? -1.0f : 1.0f, corner.y > 0 ? -1.0f : 1.0f};
        // Draws one bracket as two tiles, one lying and one standing, that meet in the corner.
        // Growing adds to the size on both sides and shifts the tile outwards by the same amount,
        // so the edge is even all round: at the bottom left, the lying arm covers 0 to 120 by 0 to
        // 22, and its lining, grown by 5, covers -5 to 125 by -5 to 27.
        const auto arms = [&](Color color, float grow) {
            for (const Vector2 size : {Vector2{Arm, Thickness}, Vector2{Thickness, Arm}})
                AddTile(area, "Corner", {inward * -grow, size + Vector2{grow, grow} * 2, corner, corner, corner},
                        color.WithAlpha(Opacity), Thickness / 2 + grow);
        };
        // The ink goes first, so that the cream tiles added after it lie on top and leave only its
        // rim to be seen.
        arms(Palette::Ink, Lining);
        arms(Palette::Panel, 0);
    }
}

DrawArea& addDrawArea(SceneObject& overlay) {
    // Seen only through its corners; the whole of it takes the swipes.
    Image& area = AddTile(overlay, "DrawArea",
                          {{0, BannerHeight + 30}, {-80, 860}, Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom},
                          Palette::White.WithAlpha(0), 60);
    addCornerMarks(area);
    // A sibling of the area and not its child, stretched over the whole overlay with its origin at
    // the bottom left, so the trail isn't confined to the area's rectangle.
    Line& trail = AddWidget<Line>(overlay, "Trail", {{}, {}, Anchor::BottomLeft, Anchor::TopRight, Anchor::BottomLeft},
                                  {.color = Palette::White.WithAlpha(0.9f), .width = 34, .taper = 0.2f});
    return area.GetObject().AddComponent<DrawArea>(
        {.swipeAreaGraphic = area, .vectorObject = trail, .dragThreshold = 18, .lifeTimeOfPoint = 0.3f});
}

DrawDuelGame& addDuel(SceneObject& invasion, const Opponent& opponent, Camera& mainCamera) {
    SceneObject& duel = invasion.AddChild(std::string("Duel") + std::string(EnumName(opponent.type)));
    VirtualCamera& camera = AddVirtualCamera(duel, "DuelCamera", DuelShot, true);
    SceneObject& overlay = AddOverlayOf(mainCamera, duel);
    Gauge& playerGauge = addGauge(overlay, "PlayerHp", Anchor::TopLeft, 290, "You", Palette::Go);
    Gauge& enemyGauge = addGauge(overlay, "EnemyHp", Anchor::TopRight, -290, opponent.name, Palette::Danger);
    DrawArea& area = addDrawArea(overlay);
    // Members in braces are evaluated in the order written, so the tutorial is built before the
    // two fighters. The gauges and the draw area are made above because the fighters and the game
    // refer to them.
    return duel.AddComponent<DrawDuelGame>({
        .enemyType = opponent.type,
        .camera = camera,
        .uiTutorial = AddTutorial(duel, {.text = "Drag to swing\nyour sword!",
                                         .gesture = Gesture::Drag,
                                         .from = {330, 560},
                                         .to = {780, 700},
                                         .textHeight = 1480}),
        .player = addPlayer(duel, playerGauge),
        .enemy = addEnemy(duel, opponent, enemyGauge),
        .drawArea = area,
    });
}

// ---------------------------------------------------------------- cut scene

/// The invaders cheer at the rail on the side that faces the beach, as the ship comes in.
SceneObject& addCrew(SceneObject& ship, InvaderType invader) {
    constexpr float Rail = -0.45f, Spacing = 1.4f;
    SceneObject& crew = ship.AddChild("Crew");
    float along = 0;
    for (const Opponent& opponent : Opponents) {
        // The same test as in addInvasion, so those who cheer on the ship are those who are fought
        // afterwards.
        if (InvaderOf(opponent.type) != invader)
            continue;
        // The places are 1.4 apart, beginning at -1.5 * 1.4 = -2.1: then -0.7, 0.7 and 2.1. The
        // count goes up only for figures that match, so other invaders' rows leave no gaps.
        const float z = (along++ - 1.5f) * Spacing;
        AddDuellist(crew, static_cast<Duellist>(opponent.type), {{Rail, PirateShips::DeckHeight, z}, {0, -90, 0}})
            .Play("Cheer");
    }
    return crew;
}

InvasionCutScene& addCutScene(SceneObject& invasion, InvaderType invader, Fleet fleet) {
    SceneObject& scene = invasion.AddChild("InvasionCutScene");
    SceneObject& camera = AddVirtualCamera(scene, "ArrivalCamera", ArrivalShot, true).GetObject();
    SceneObject& ship = scene.AddChild("Ship", {Anchorage + ShipSetOff});
    // The roll has an object of its own between the ship, which the timeline moves and turns, and
    // the hulls, so the two motions don't overwrite each other's rotation. It starts at -2.5
    // degrees because the tween runs from the present rotation to +2.5 and back; from upright it
    // would rock to one side only.
    SceneObject& rocking = ship.AddChild("Rocking", {.rotation = {0, 0, -ShipRoll}});
    Tween::LocalRotate(rocking.GetTransform(), Vector3{0, 0, ShipRoll}, ShipRollSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopMode::Yoyo);
    // Both hulls are built in the same place, below the same rocking object, and go to
    // InvasionCutScene as a pair. The crew is attached beside them and not to either, so it
    // doesn't depend on which hull is shown.
    SceneObject& grand = PirateShips::AddShip(rocking, "EpicShip", fleet, true);
    SceneObject& plain = PirateShips::AddShip(rocking, "NormalShip", fleet, false);
    // Each ship trails its own foam while it comes in; at anchor the sea is calm about it.
    SceneObject& grandWake = PirateShips::AddWake(grand, true);
    SceneObject& plainWake = PirateShips::AddWake(plain, false);
    SceneObject& crew = addCrew(rocking, invader);

    // The timeline's turns are keyed in Euler angles, so each shot's line of sight is converted to
    // them here.
    const auto aimed = [](const Shot& shot) {
        return Quaternion::LookRotation(shot.target - shot.position).EulerAngles();
    };
    Timeline arrival;
    // The crew is hidden at 6.25 s, a little before the timeline's end at 6.3 s. The player holds
    // the last frame, so a crew still visible there would stay visible below deck while the ship
    // lies at anchor.
    arrival.Move(ship, {{0, Anchorage + ShipSetOff}, {ArrivalSeconds, Anchorage, Ease::OutCubic}})
        .Turn(ship, {{0, {0, -150, 0}}, {ArrivalSeconds, {0, -100, 0}, Ease::OutCubic}})
        .Move(camera, {{0, ArrivalShot.position}, {ArrivalSeconds, AnchoredShot.position, Ease::InOutSine}})
        .Turn(camera, {{0, aimed(ArrivalShot)}, {ArrivalSeconds, aimed(AnchoredShot), Ease::InOutSine}})
        // Once at anchor, the crew goes below to come ashore; the duels bring them on one by one.
        .Move(crew,
              {{ArrivalSeconds, {}}, {ArrivalSeconds + SettleSeconds, Vector3::Down * CrewBelowDeck, Ease::InQuad}})
        .Show(crew, 0, ArrivalSeconds + SettleSeconds - CrewGoneBeforeEnd)
        .Resize(grandWake, {{ArrivalSeconds - WakeFadeSeconds, Vector3::One}, {ArrivalSeconds, WakeAtRest}})
        .Resize(plainWake, {{ArrivalSeconds - WakeFadeSeconds, Vector3::One}, {ArrivalSeconds, WakeAtRest}})
        .Show(grandWake, 0, ArrivalSeconds)
        .Show(plainWake, 0, ArrivalSeconds)
        .LastUntil(ArrivalSeconds + SettleSeconds);
    return scene.AddComponent<InvasionCutScene>(
        {.timelineDirector = TimelinePlayer::AddTo(scene, {.timeline = arrival, .wrapMode = WrapMode::Hold}),
         .ships = {grand, plain},
         .shipType = InvasionCutScene::ShipType::Epic});
}

InvasionSequence& addInvasion(SceneObject& root, const Invasion& invasion, Camera& mainCamera) {
    SceneObject& object = root.AddChild(std::string(EnumName(invasion.type)) + "Invasion");
    std::vector<Ref<DrawDuelGame>> duels;
    for (const Opponent& opponent : Opponents)
        if (InvaderOf(opponent.type) == invasion.type)
            duels.emplace_back(addDuel(object, opponent, mainCamera));
    // The cut scene is built after the duels, as part of this initializer, and the list of duels
    // is moved into the component.
    return object.AddComponent<InvasionSequence>(
        {.type = invasion.type,
         .notRewardedPeriod = invasion.notRewardedPeriod,
         .invasionCutScene = addCutScene(object, invasion.type, invasion.fleet),
         .drawDuelGames = std::move(duels)});
}

// ---------------------------------------------------------------- overlay

/// Above the duels' overlays and tutorials, below the shared screens.
constexpr int TransitionOrder = Order::Tutorial + 1;

PirateShipUI& addUI(SceneObject& root) {
    SceneObject& canvas = Canvas::Create(root, "PirateShipUI", TransitionOrder);
    Image& black = AddWidget<Image>(canvas, "Transition", Layout::Fill(), {.color = Palette::Black});
    // Transparent and open to the pointer at first, so this full-screen image neither hides nor
    // blocks anything until a fade is wanted.
    black.SetAlpha(0);
    black.SetBlocksPointer(false);
    SceneObject& offer = AddWidget(canvas, "PirateShipOffer").GetObject();
    AddDimmer(offer, 0.4f);
    Image& panel = AddPanel(offer, "Panel", {{0, 100}, {880, 900}});
    PopIn(panel);
    AddTitle(panel, "Invaders!", Layout::At(Anchor::Top, {0, 10}, TitleSize));
    AddText(panel, "Text", {{0, 140}, {740, 300}},
            "Watch a video to meet them in their grand ship, and earn 50 more wood today!", 54);
    const RewardButtonParts reward = AddRewardButton(panel, "BiggerHaul", {{0, -110}, {560, 190}}, "+50", Icon::Wood);
    Pulse(reward.face, 0.04f);
    const ButtonParts noThanks =
        AddButton(panel, "NoThanks", {{0, -295}, {420, 136}}, {.text = "No thanks", .color = Palette::Rock});
    return canvas.AddComponent<PirateShipUI>(
        {.rewardedVideoUI = offer,
         .rewardButton = reward.button.GetObject().AddComponent<RewardButton>({.uiRewardButton = reward.reward}),
         .noThanksButton = noThanks.button,
         .transitionGraphic = black,
         .fadeDuration = 0.5f});
}

/// The ships, the duellists and their swords: about 40 ms of building, which would otherwise fall in the level's
/// first frame.
void prepareAhead() {
    // These calls are made for their effect, as their results are dropped. The fleets, figures and
    // pairs of colours must be the ones that the builders above ask for; a sword in other colours
    // would still have to be made in the first frame.
    for (const Invasion& invasion : Invasions)
        PirateShips::PrepareFleet(invasion.fleet);
    PirateShips::CutlassMesh(PlayerBlade, PlayerHilt);
    for (const Opponent& opponent : Opponents) {
        DuellistMesh(static_cast<Duellist>(opponent.type));
        PirateShips::CutlassMesh(opponent.blade, opponent.hilt);
    }
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("PirateShip", Sites::Landing.Pose());
    // The brain comes first, because its output camera is needed for the overlay of every duel.
    CameraBrain& brain = AddBrain(root, 0.5f);
    // Has the same shot as the start of the arrival, so going from here to a cut scene's camera
    // doesn't move the picture.
    AddVirtualCamera(root, "OpeningCamera", ArrivalShot, true);
    std::vector<Ref<InvasionSequence>> invasions;
    for (const Invasion& invasion : Invasions)
        invasions.emplace_back(addInvasion(root, invasion, brain.OutputCamera()));
    return root.AddComponent<PirateShipGameController>(
        {.brain = brain,
         .ui = addUI(root),
         .invasions = std::move(invasions),
         .settings = {.invader = InvaderType::Pirate, .enemies = {Enemy::Pirate_Deckhand}}});
}

} // namespace

void RegisterPirateShip() {
    // Nothing is built at registration: the catalogue receives the two functions, one to prepare
    // the meshes and one to make the scene.
    LevelCatalog::Add<PirateShipData>("PirateShipData", build, prepareAhead);
}

} // namespace Keldor::Levels
