/*
 * Sets up the level where the castaway drills by hand until a fire burns, and registers it. A
 * turned hearth carries the board, the castaway and the fire, while a canvas carries the tap
 * surface, the hint and the gauge. The drill joins the parts: it stands on the hearth's origin,
 * the castaway's place and palms are measured from it, and the clips move it by its name, "Drill".
 * The controller receives the clips, effects and cameras ready made.
 */
#include "content/levels/Levels.h"

#include "content/characters/People.h"
#include "content/characters/Stance.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "day/ManModel.h"
#include "engine/tween/Tween.h"
#include "framework/LevelCatalog.h"
#include "levels/woodcraft/makefire/Bonfire.h"
#include "levels/woodcraft/makefire/Character.h"
#include "levels/woodcraft/makefire/MakeFireGameController.h"
#include "levels/woodcraft/makefire/Overlay.h"

namespace Keldor::Levels {
namespace {

using namespace MakeFire;
using namespace Shapes;

/// The drill stands on the site's origin. The castaway kneels this far behind it, turned by this yaw.
constexpr float DrillReach = 0.43f, CastawayYaw = 208;
constexpr float BoardHeight = 0.07f, StrokeSeconds = 0.9f;

// He kneels on the far side of the drill: yaw 208 carries his place, 0.43 behind it, to about
// (0.20, 0, 0.38) in the root's space, and has him face the camera at z = -2.7.
constexpr Shot DrillingShot{{0.05f, 1.35f, -2.7f}, {0.05f, 0.76f, 0}, 50};
/// From his left, square to the way he hops back, and far enough for the whole of his first hop: he is seen to spring
/// up and hop back cheering, and has long left the picture on the right when he is put away, leaving the fire in view.
constexpr Shot BurningShot{{3.9f, 1.3f, -0.7f}, {0.38f, 0.55f, 0.73f}, 74};
/// The turn to it, in seconds: done as he springs up, so that the picture holds still while he hops away.
constexpr float ToBurningSeconds = 0.6f;

MeshPtr hearthMesh() {
    static const MeshPtr mesh = [] {
        Shape hearth =
            RoundedBox({0.62f, BoardHeight, 0.17f}, 0.02f, 1).Move({0, BoardHeight / 2, 0}).Paint(Palette::Plank);
        // The charred discs are 0.003 taller than the board, so that they show on its top instead
        // of sharing a face with it.
        for (const float x : {-0.19f, 0.0f, 0.19f})
            hearth += Cylinder(0.04f, BoardHeight + 0.003f, 0, 8).Move({x, 0, 0}).Paint(Palette::Charcoal);
        // Each leaf is turned 137.5 degrees on from the last, so that they spread all round
        // without lining up.
        for (int i = 0; i < 22; ++i)
            hearth += Leaf({.length = 0.17f, .width = 0.04f, .droop = 70, .steps = 3})
                          .Rotate({-35.0f - 12 * (i % 3), i * 137.5f, 0})
                          .Move({0.07f * Sin(i * 75.0f), 0.03f, 0.15f})
                          .Paint(i % 2 ? Palette::Straw : Palette::DarkStraw);
        hearth += Ellipsoid({0.16f, 0.06f, 0.1f}, 8).Move({0, 0.01f, 0.14f}).Paint(Palette::DarkStraw);
        // Moved out first and turned afterwards, so that the stones stand on an arc of radius 0.42
        // about the origin, from -78 to 78 degrees. The castaway's side stays open.
        for (int i = 0; i < 7; ++i)
            hearth += Props::Stone(0.075f, i).Move({0, 0.03f, 0.42f}).Rotate({0, (i - 3) * 26.0f, 0});
        return hearth.Faceted().ToMesh();
    }();
    return mesh;
}

MeshPtr firewoodMesh() {
    static const MeshPtr mesh = [] {
        const Shape log = Props::Log(0.085f, 0.55f).Rotate({-90, 0, 0}).Move({0, 0.08f, 0});
        return (log.Move({0.09f, 0, 0}).Paired() + log.Move({0, 0.15f, 0.03f}) +
                Props::Stick(0.6f, 0.02f).Rotate({-88, 20, 0}).Move({-0.2f, 0.02f, -0.4f}))
            .ToMesh();
    }();
    return mesh;
}

/// With stripes, so that it can be seen to spin.
MeshPtr drillMesh() {
    static const MeshPtr mesh =
        Lathe({{0.008f, 0}, {0.026f, 0.05f}, {0.024f, 0.66f}}, 8)
            .PaintFaces([](Vector3 p, Vector3) {
                // Opposite quarters have the same sign of x times z, which gives four stripes: a
                // face at x = 0.01, z = 0.01 is CutWood, one at x = -0.01, z = 0.01 is Bark.
                return p.y < 0.05f ? Palette::Charcoal : p.x * p.z > 0 ? Palette::CutWood : Palette::Bark;
            })
            .Faceted()
            .ToMesh();
    return mesh;
}

/// On his knees with the drill between his palms; `rub`, from -1 to 1, is how far the right one is ahead.
Human::Stance drilling(float handHeight, float rub, const Human::Expression& face) {
    // At rub 1 the right palm is at z = 0.43 - 0.1 + 0.05 = 0.38 and the left, given the opposite
    // sign, at 0.28.
    const auto palm = [&](float ahead) -> Human::Hand {
        return {{0.075f, handHeight, DrillReach - 0.1f + 0.05f * ahead},
                0,
                {0, 0, 22},
                Human::Hand::On::Model,
                {1, -0.7f, -0.2f}};
    };
    const Human::Foot knelt{{0.13f, 0.11f, -0.3f}, {125, 0, 0}, 0.35f};
    // Lower hands bend him further forward: the trunk leans 11.2 degrees at a height of 0.58 and
    // 17.2 at 0.48. The head turns against the trunk, so that his gaze stays nearly still.
    return {.shift = {0, -0.36f, -0.08f},
            .hips = {10, 0, 0},
            .trunk = {10 + (0.6f - handHeight) * 60, -7 * rub, 0},
            .head = {-16, 5 * rub, 0},
            .right = palm(rub),
            .left = palm(-rub),
            .rightFoot = knelt,
            .leftFoot = knelt,
            .face = face};
}

ClipTransition stroke(float handHeight, const Human::Expression& face) {
    std::vector<Human::KeyStance> stances;
    VectorKeys spin;
    // Starts and ends with the palms level, so that strokes join up and the short fade has only a
    // change of height to cover.
    const std::vector<float> rubs{0, 1, -1, 1, -1, 0};
    for (const float rub : rubs) {
        // Worked out before the push, so the size is this key's index: six keys over 0.9 seconds
        // fall 0.18 apart, from 0 to 0.9.
        const float time = StrokeSeconds * stances.size() / (rubs.size() - 1);
        stances.push_back({time, drilling(handHeight, rub, face)});
        spin.push_back({time, {0, 200 * rub, 0}});
    }
    // The spin shares the stances' times, which keeps drill and palms in step. The event's name
    // must match the one that addCharacter listens for.
    return {.clip = WithTracks(Human::Once(stances, {{0.02f, "Rub"}}), {Track::Turn("Drill", spin)}), .fade = 0.07f};
}

/// He springs up and hops back, cheering, and the drill is gone.
ClipTransition leapBack() {
    const Human::Hand raised{{0.38f, 1.45f, 0.05f}, 1, {}, Human::Hand::On::Chest, {1, -0.2f, -0.2f}};
    const Human::Stance landed = Human::Even({.shift = {0, -0.1f, 0}, .right = raised, .face = Human::Faces::Glad});
    Human::Stance aloft = landed;
    aloft.shift.y = 0.2f;
    aloft.rightFoot.place.y = aloft.leftFoot.place.y = 0.36f;
    // Two hops of half a second each. OutQuad slows the rise and InQuad quickens the fall, as
    // weight would.
    const ClipPtr hops = Human::Once({{0, landed},
                                      {0.25f, aloft, Ease::OutQuad},
                                      {0.5f, landed, Ease::InQuad},
                                      {0.75f, aloft, Ease::OutQuad},
                                      {1, landed, Ease::InQuad}});
    // Scaled to nothing from the first key, since the drill belongs to his model and would
    // otherwise hop along.
    return {.clip = WithTracks(hops, {Track::Scale("Drill", {{0, Vector3::Zero}})}), .fade = 0.15f};
}

Character& addCharacter(SceneObject& hearth) {
    // Built on the first call and kept for later ones. From each stroke to the next the hands sit
    // 0.05 lower on the drill.
    static const std::vector<ClipTransition> strokes{
        stroke(0.58f, Human::Faces::Keen), stroke(0.53f, Human::Faces::Fierce), stroke(0.48f, Human::Faces::Fierce)};
    static const ClipTransition leap = leapBack();
    SceneObject& character = hearth.AddChild("Character", {.position = {0, 0, -DrillReach}});
    ManModel& castaway = AddCastaway(character);
    // Undoes the castaway's step back, which puts the drill on the hearth's origin, its tip sunk
    // 0.02 into the board. As part of his model it is there for the clips' tracks to find.
    AddModel(castaway.GetObject(), "Drill", drillMesh(), {.position = {0, BoardHeight - 0.02f, DrillReach}});
    const Tween breathing = Tween::Scale(character.GetTransform(), {1, 1.02f, 1}, 1.1f);
    breathing.SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopMode::Yoyo);

    ParticleSystem& sparks = Effects::AddSparks(hearth, {.position = {0, BoardHeight, 0}, .scale = 0.4f});
    castaway.GetAnimator().OnEventAsObservable("Rub").Subscribe(sparks, [&sparks] { sparks.Play(); });
    return character.AddComponent<Character>({.animationMixer = castaway.GetAnimationMixer(),
                                              .transitions = strokes,
                                              .pullTransition = leap,
                                              .pullDistance = 2.4f});
}

Bonfire& addBonfire(SceneObject& hearth) {
    constexpr Vector3 Tinder{0, 0.06f, 0.12f};
    AddModel(hearth, hearthMesh());
    ParticleSystem& fire = Effects::AddFire(hearth, {.position = Tinder, .scale = 0.55f});
    Effects::AddSparks(fire.GetObject(), {.scale = 2});
    return hearth.AddComponent<Bonfire>(
        {.smokeParticle = Effects::AddSmoke(hearth, {.position = Tinder, .angles = {0, 0, -35}, .scale = 0.4f}),
         .fireParticle = fire});
}

UIInput& addTapSurface(SceneObject& overlay) {
    SceneObject& surface = AddWidget(overlay, "TapSurface").GetObject();
    return surface.AddComponent<UIInput>({.trigger = surface.AddComponent<PointerTrigger>()});
}

Gauge& addGauge(SceneObject& overlay) {
    Screens::AddOutlinedText(overlay, "Hint", Layout::At(Anchor::Top, {0, -290}, {960, 130}), "Tap fast to make fire!",
                             84);
    Screens::AddGestureHand(overlay, {.gesture = Screens::Gesture::RapidTap, .from = {800, 400}});
    const Screens::GaugeParts gauge =
        Screens::AddGauge(overlay, "Heat", Layout::At(Anchor::Top, {-40, -440}, {720, 84}), Palette::Orange);
    Screens::Pulse(Screens::AddPicture(gauge.frame, "Flame", {{400, 12}, {150, 150}}, Screens::EmojiSprite(U'🔥')));
    return gauge.frame.GetObject().AddComponent<Gauge>({.graphic = gauge.bar.GetTransform()});
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("MakeFire", Sites::FireMaking.Pose());
    SceneObject& hearth = root.AddChild("Hearth", {.rotation = {0, CastawayYaw, 0}});
    SceneObject& overlay = Canvas::Create(root, "Overlay", Screens::Order::Level);
    // Belongs to the root, so that CastawayYaw can change without moving the firewood.
    AddModel(root, "Firewood", firewoodMesh(), {{-0.7f, 0, 0.9f}, {0, -30, 0}});
    // Braced initializers run in the order written: the tap surface joins the overlay before the
    // hint and the gauge, and the castaway joins the hearth before the fire.
    return root.AddComponent<MakeFireGameController>({
        .brain = AddBrain(root, ToBurningSeconds),
        .input = addTapSurface(overlay),
        .character = addCharacter(hearth),
        .bonfire = addBonfire(hearth),
        .gauge = addGauge(overlay),
        .ui = overlay,
        .initialCamera = AddVirtualCamera(root, "InitialCamera", DrillingShot, true),
        .clearedCamera = AddVirtualCamera(root, "ClearedCamera", BurningShot),
    });
}

} // namespace

void RegisterMakeFire() {
    LevelCatalog::Add<MakeFireData>("MakeFireData", build);
}

} // namespace Keldor::Levels
