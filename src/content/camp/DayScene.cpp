/*
 * Creates the objects of the playable scene and passes them by reference to the controllers that
 * run it. Parts are therefore built from the inside out: a camera, bubble or screen has to exist
 * before the controller that takes it. The island comes first, then "Day" with the wreck, the
 * castaway and the day controller. "Home" is a separate object with the HUD, the screens, the
 * bubble and the camera rig, so hiding it leaves the castaway in place.
 */
#include "content/camp/DayScene.h"

#include "content/camp/Camp.h"
#include "content/camp/CampScreens.h"
#include "content/camp/Hud.h"
#include "content/camp/Wreck.h"
#include "content/characters/People.h"
#include "content/island/Island.h"
#include "content/screens/SharedScreens.h"
#include "day/DayController.h"
#include "day/camp/DayCamera.h"
#include "day/camp/HomeController.h"
#include "day/camp/UIDay.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Keldor {
namespace {

// In degrees. At 180 he would face the camera squarely, as it looks along +z; he is turned 5
// further.
constexpr float PlayerYaw = 185;

/// A pose of the camp's camera, which looks down at one pitch in all of them.
struct View {
    Vector3 position;
    float fieldOfView;
};
constexpr View MainView{Camp::ViewPosition, Camp::ViewFieldOfView};
// Starts 1.2 higher, 2.5 further back and 4 degrees wider than the main view, which leaves room to
// move in.
constexpr View OpeningView{Camp::ViewPosition + Vector3{0, 1.2f, -2.5f}, Camp::ViewFieldOfView + 4};
/// The castaway fills the half of the screen that the wardrobe leaves free.
constexpr View WardrobeView{Camp::CastawayPosition + Vector3{0, 1.5f, -5.6f}, 48};

Camera& addCamera(SceneObject& object, float fieldOfView) {
    Camera& camera = object.AddComponent<Camera>({.fieldOfView = fieldOfView});
    // Components start out enabled, so without this the presets and the waiting cameras would all
    // be active at once.
    camera.SetEnabled(false);
    return camera;
}

Camera& addPreset(SceneObject& rig, std::string name, const View& view) {
    return addCamera(rig.AddChild(std::move(name), {view.position, {Camp::ViewPitch, 0, 0}}), view.fieldOfView);
}

Day::DayCamera& addCameraRig(SceneObject& home) {
    SceneObject& rig = home.AddChild("DayCamera");
    // The pose is on the base and the camera is its child, so either can move without the other.
    // The presets are the base's siblings and stay put when it moves.
    SceneObject& base = rig.AddChild("Base", {OpeningView.position, {Camp::ViewPitch, 0, 0}});
    return rig.AddComponent<Day::DayCamera>({.camera = addCamera(base.AddChild("Camera"), OpeningView.fieldOfView),
                                             .cameraSettingMain = addPreset(rig, "Main", MainView),
                                             .cameraSettingZoom = addPreset(rig, "Zoom", WardrobeView),
                                             .base = base.GetTransform()});
}

/// Grows its object from nothing whenever that is switched on.
class PopIn : public Component {
    void OnEnable() override {
        // The scale must be zero before the tween starts, since it runs from the current value to
        // 1. OutBack shoots a little past 1 and settles.
        GetTransform().SetLocalScale({});
        Tween::Scale(GetTransform(), 1, 0.35f).SetEase(Ease::OutBack);
    }
};

HomePlayerMessage& addBubble(SceneObject& home) {
    constexpr float Width = 0.78f;
    // Scales the height along with the width: a sprite of 200 by 150 becomes 0.78 by 0.585.
    const Vector2 size = Screens::BubbleSprite()->size * (Width / Screens::BubbleSprite()->size.x);
    // Its origin is the tip of the tail. It leans away from the shelter, which it would hide.
    constexpr float Lean = 28;
    SceneObject& bubble = home.AddChild(
        "HomePlayerMessage", {Camp::CastawayPosition + Vector3{0.3f, 1.68f, 0}, {Camp::ViewPitch, 0, -Lean}});
    // Raised by half its height, which leaves the tip of the tail at the bubble's origin, the
    // point from which PopIn grows it.
    SceneObject& balloon = bubble.AddChild("Balloon", {.position = {0, size.y / 2, 0}});
    balloon.AddComponent<SpriteRenderer>({.sprite = Screens::BubbleSprite(), .size = size});
    // Turned back by the bubble's lean, so the emoji stands upright, and set slightly nearer to
    // the camera than the balloon.
    auto& emoji = balloon.AddChild("Emoji", {.position = {0, size.y * 0.085f, -0.03f}, .rotation = {0, 0, Lean}})
                      .AddComponent<SpriteRenderer>({.size = Vector2{Width, Width} * 0.68f});
    // Bobs the balloon, not the bubble, so that the motion stays apart from PopIn's scaling of the
    // parent.
    Tween::LocalMoveY(balloon.GetTransform(), 0.07f, 0.9f)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopMode::Yoyo);
    bubble.AddComponent<PopIn>();
    return bubble.AddComponent<HomePlayerMessage>({.emojiSpriteRenderer = emoji});
}

/// With a faint lamp before him, which keeps his face readable at night.
HomePlayer& addPlayer(SceneObject& parent) {
    HomePlayer& player = AddHomePlayer(parent, {Camp::CastawayPosition, {0, PlayerYaw, 0}});
    // The lamp is his child, so it turns with him; his local +z is the way he faces.
    player.GetObject()
        .AddChild("FillLight", {.position = {-0.3f, 1.8f, 1.3f}})
        .AddComponent<Light>({.kind = LightKind::Point, .color = Palette::Sun, .intensity = 1.1f, .range = 3});
    return player;
}

/// All of the camp that is put away while the levels play.
Day::HomeController& addHome() {
    // Stays at the world's origin, as the garden screen requires and as the bubble's and cameras'
    // world positions assume.
    SceneObject& home = SceneObject::Create("Home");
    const HudParts hud = AddHud(home);
    return home.AddComponent<Day::HomeController>({.camera = addCameraRig(home),
                                                   .playerMessage = addBubble(home),
                                                   .ui = hud.hud,
                                                   .uiUpgrade = Camp::AddUpgradeScreen(home),
                                                   .homeGardenController = Camp::AddGardenScreen(home),
                                                   .uiSkin = Camp::AddWardrobe(home),
                                                   .uiCrossPromo = hud.crossPromo});
}

} // namespace

void BuildDayScene() {
    Day::DayEnvironment& environment = BuildIsland();
    SceneObject& day = SceneObject::Create("Day");
    Camp::AddWreck(day);
    day.AddComponent<Day::DayController>(
        {.transitionCamera = addCamera(day.AddChild("TransitionCamera"), MainView.fieldOfView),
         .homeController = addHome(),
         .environment = environment,
         .decorationSystem = Camp::BuildDecorations(),
         .uiFReward = Screens::BuildFReward(),
         .player = addPlayer(day)});
}

} // namespace Keldor
