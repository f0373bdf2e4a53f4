#include "content/levels/Levels.h"

#include "content/camp/Bonfire.h"
#include "content/characters/FirstPersonArm.h"
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "content/levels/Staging.h"
#include "content/props/Nature.h"
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/LevelCatalog.h"
#include "levels/woodcraft/makebonfire/MakeBonfireGameController.h"
#include "levels/woodcraft/makebonfire/PilotLight.h"

namespace Keldor::Levels {
namespace {

using namespace MakeBonfire;

/// About four metres high at the bonfire, so that the flame keeps pace with the finger.
constexpr Shot BonfireShot{{0, 2.15f, -4}, {0, 1.1f, 0}, 52};
constexpr float StartHeight = 1.95f, DescentLimit = 0.95f;
/// The arm is larger than life, as if it were near the eye.
constexpr float ArmScale = 2.3f;
constexpr Vector3 OutOfView{1.8f, 0.3f, 0};

/// Along +x from its burning end.
MeshPtr brandMesh() {
    static const MeshPtr mesh = (Props::Stick(0.95f, 0.045f, 3).Rotate({0, 0, 90}).Move({0.95f, 0, 0}) +
                                 Shapes::Rock({0.15f, 0.1f, 0.1f}).Paint(Palette::DarkStraw).Faceted(0.1f))
                                    .ToMesh();
    return mesh;
}

/// Brings its object into the picture from the side, when that is switched on.
class ReachIn : public Component {
    void OnEnable() override {
        GetTransform().SetLocalPosition(OutOfView);
        Tween::LocalMove(GetTransform(), {}, 0.5f).SetEase(Ease::OutBack);
    }
};

/// The castaway's own hand holds the brand, and lets go when it drops.
void addHand(SceneObject& root, SceneObject& brand, const PilotLight& light) {
    // Gripped near the flame, with the forearm swung down, so that it reaches in from the screen's lower right corner
    // and the whole hand is seen.
    Animator& arm = AddFirstPersonArm(
        brand, HandSide::Right,
        {.position = {0.45f, 0.08f, -0.03f}, .rotation = {-35, 0, 0}, .scale = Vector3::All(ArmScale)});
    arm.Play("Grip");
    light.OnDropAsObservable().Subscribe(arm, [&arm, &root] {
        arm.GetTransform().SetParent(root.GetTransform());
        arm.CrossFade("Open", 0.1f);
        Tween::LocalMove(arm.GetTransform(), OutOfView, 0.6f).SetRelative().SetEase(Ease::InQuad).OnComplete([&arm] {
            arm.GetObject().SetActive(false);
        });
    });
}

PilotLight& addPilotLight(SceneObject& root) {
    SceneObject& object = root.AddChild("PilotLight", {.position = {0, StartHeight, 0}});
    object.AddComponent<Collider>({.shape = ColliderShape::Sphere{0.1f}});
    auto& light = object.AddComponent<PilotLight>(
        {.rigidbody = object.AddComponent<RigidBody>({.isKinematic = true, .usesGravity = false})});
    SceneObject& held = object.AddChild("Held");
    held.AddComponent<ReachIn>();
    Effects::AddFire(held, {.position = {0, -0.02f, -0.08f}, .scale = 0.42f, .playsOnEnable = true});
    addHand(root, AddModel(held, "Brand", brandMesh(), {.rotation = {-8, -18, 16}}).GetObject(), light);
    return light;
}

Bonfire& addBonfire(SceneObject& root) {
    SceneObject& bonfire = root.AddChild("Bonfire");
    ParticleSystem& fire = Camp::AddBonfire(bonfire);
    Effects::AddSparks(fire.GetObject(), {.position = {0, 0.4f, 0}, .scale = 2});
    Effects::AddDust(fire.GetObject(), {.scale = 1.5f, .color = Palette::Smoke});
    constexpr float Height = Camp::BonfireHeight * 0.75f;
    bonfire.AddComponent<Collider>({.shape = ColliderShape::Box{{0.6f, Height, 0.6f}, {0, Height / 2, 0}}});
    return bonfire.AddComponent<Bonfire>({.particle = fire});
}

/// The first press only arms the game, so the tutorial asks for a tap; the drag is shown from then until the drop, from
/// the flame down to the wood.
UITutorialControllerV2& addHints(SceneObject& root, PilotLight& light) {
    constexpr float TextHeight = 1700;
    SceneObject& dragHint = Canvas::Create(root, "DragHint", Screens::Order::Level);
    Screens::AddOutlinedText(dragHint, "Hint", Layout::At(Anchor::Bottom, {0, TextHeight}, {960, 130}),
                             "Drag down to light it!", 84);
    Transform& wood = root.AddChild("HintWood", {.position = {0, Camp::BonfireHeight, 0}}).GetTransform();
    Screens::AddGestureHand(dragHint,
                            {.gesture = Screens::Gesture::Drag, .fromTarget = light.GetTransform(), .toTarget = wood});
    dragHint.SetActive(false);
    light.OnDropAsObservable().Subscribe(dragHint, [&dragHint] { dragHint.SetActive(false); });

    ParticleSystem& sparks = Effects::AddSparks(light.GetObject(), {.scale = 0.8f});
    auto& tutorial =
        Screens::AddTutorial(root, {.text = "Tap to begin!", .from = {540, 1000}, .textHeight = TextHeight});
    tutorial.SetOnCloseCallback([&dragHint, &sparks] {
        dragHint.SetActive(true);
        sparks.Play();
    });
    return tutorial;
}

LevelControllerBase& build() {
    SceneObject& root = SceneObject::Create("MakeBonfire", Sites::Bonfire.Pose());
    AddVirtualCamera(root, "BonfireCamera", BonfireShot, true);
    PilotLight& light = addPilotLight(root);
    return root.AddComponent<MakeBonfireGameController>({
        .brain = AddBrain(root),
        .uiTutorial = addHints(root, light),
        .pilotLight = light,
        .bonfire = addBonfire(root),
        .settings = {.descentLimit = DescentLimit, .dropDuration = 0.35f, .ignitionDuration = 2},
    });
}

} // namespace

void RegisterMakeBonfire() {
    LevelCatalog::Add<MakeBonfireData>("MakeBonfireData", build);
}

} // namespace Keldor::Levels
