/*
 * Holds the builders of the screens that UIManager loads by path, and of pieces that a caller
 * hangs under a parent of its own. RegisterSharedScreens ties each path to a builder, which makes
 * the object tree first and then adds the controller with the widgets it drives. The flying icons
 * are made in two halves, a clip and a row of pictures, that meet only through the names from
 * flyingIconName.
 */
#include "content/screens/SharedScreens.h"

#include "content/effects/Effects.h"
#include "content/screens/CompleteScreen.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Resources.h"

namespace Keldor::Screens {
namespace {

constexpr int FlyingIconCount = 14;

UIInGameController& buildInGame() {
    SceneObject& root = Canvas::Create(UIManager::InGamePath, Order::Hud);
    // The corner radii shrink with the insets, 52 - 5 = 47 and 52 - 12 = 40, so the three outlines
    // run parallel. The outer 52 is half the height of 104, which makes the ends full half
    // circles.
    Image& plate = AddTile(root, "Plate", Layout::At(Anchor::Top, {0, -100}, {250, 104}), Palette::Ink, 52);
    AddTile(plate, "Rim", Layout::Fill({5, 5}), Palette::Panel, 47);
    AddTile(plate, "Face", Layout::Fill({12, 12}), Palette::Teal, 40);
    return root.AddComponent<UIInGameController>(AddOutlinedText(plate, "Day", Layout::Fill({28, 10}), "", 62));
}

UIConfetti& buildConfetti() {
    SceneObject& root = SceneObject::Create(UIManager::ConfettiPath);
    return root.AddComponent<UIConfetti>(Effects::AddScreenConfetti(root, Order::Effects));
}

UILevelFailedController& buildLevelFailed() {
    SceneObject& root = Canvas::Create(UIManager::LevelFailedPath, Order::Screen);
    AddDimmer(root, 0.5f);
    Image& panel = AddPanel(root, "Panel", {{0, -40}, {800, 780}});
    PopIn(panel);
    AddTitle(panel, "Oh no!", Layout::At(Anchor::Top, {}, {700, 190}));
    Image& halo = AddPicture(panel, "Halo", {{0, 120}, {300, 300}}, DiscSprite(), Palette::PanelShade);
    Pulse(AddPicture(halo, "Face", {{}, {230, 230}}, EmojiSprite(U'🤕')));
    AddText(panel, "Cheer", {{0, -80}, {680, 80}}, "Have another go!", 58);
    const Layout foot = Layout::At(Anchor::Bottom, {0, 160}, ButtonSize);
    Button& retry = AddButton(panel, "Retry", foot, {.text = "Retry", .icon = Icon::Retry}).button;
    return root.AddComponent<UILevelFailedController>(retry);
}

// Names both the pictures under the burst and the tracks of the clip. The two must agree, or an
// icon has no track to move it.
std::string flyingIconName(int index) {
    return "Part" + std::to_string(index);
}

/// The icons spring out into a cloud that is filled evenly, like the seeds of a sunflower.
ControllerPtr burstController() {
    static const ControllerPtr controller = [] {
        constexpr float GoldenAngle = 137.5f;
        constexpr Vector2 Reach{300, 220};
        Clip clip;
        for (int i = 0; i < FlyingIconCount; ++i) {
            // Icons that fly farther arrive later: the first after 0.3 + 0.15 / 14 = 0.31 seconds,
            // the last after 0.45.
            const float share = (i + 1.0f) / FlyingIconCount, angle = i * GoldenAngle, end = 0.3f + 0.15f * share;
            // The square root gives each icon an equal share of the area; a plain share would
            // crowd them at the middle. For the first, the share is 1/14 and its root 0.27, so it
            // lands at x = 80, while the last lies on the rim of the 300 by 220 ellipse.
            const Vector3 place = Vector3{Reach.x * Cos(angle), Reach.y * Sin(angle), 0} * Sqrt(share);
            const std::string name = flyingIconName(i);
            clip.tracks.push_back(Track::Active(name, {{0, true}}));
            clip.tracks.push_back(Track::Position(name, {{0, {}}, {end, place + Vector3::Up * 90, Ease::OutBack}}));
            clip.tracks.push_back(Track::Scale(name, {{0, Vector3::All(0.2f)}, {end, Vector3::All(1), Ease::OutBack}}));
            clip.tracks.push_back(Track::Rotation(name, {{0, {}}, {end, {0, 0, 35 * Sin(angle * 3)}, Ease::OutQuad}}));
        }
        return MakeController({.states = {{"Play", MakeClip(std::move(clip))}}});
    }();
    return controller;
}

} // namespace

void RegisterSharedScreens() {
    Resources::Add<Template<UICompleteCommonController>>(UIManager::CompletePath, BuildCompleteScreen);
    Resources::Add<Template<UILevelFailedController>>(UIManager::LevelFailedPath, buildLevelFailed);
    Resources::Add<Template<UIInGameController>>(UIManager::InGamePath, buildInGame);
    Resources::Add<Template<UIConfetti>>(UIManager::ConfettiPath, buildConfetti);
}

UIAcquired& AddAcquired(WidgetParent parent) {
    SceneObject& root = Canvas::Create(parent, "UIAcquired", Order::Effects);
    Widget& burst = AddWidget(root, "Burst", {});
    std::vector<Ref<Image>> parts;
    for (int i = 0; i < FlyingIconCount; ++i)
        parts.emplace_back(AddPicture(burst, flyingIconName(i), {.size = {130, 130}}, IconSprite(Icon::Wood)));
    // Sits on the burst and not on the root, because the tracks name the burst's own children.
    Animator& animator = burst.GetObject().AddComponent<Animator>({.controller = burstController()});
    return root.AddComponent<UIAcquired>({.parts = std::move(parts),
                                          .woodSprite = IconSprite(Icon::Wood),
                                          .cottonSprite = IconSprite(Icon::Cotton),
                                          .animator = animator});
}

UICrossPromo& AddCrossPromo(WidgetParent parent, const Layout& layout) {
    SceneObject& holder = AddWidget(parent, "UICrossPromo", layout).GetObject();
    // Switched off before the component is added, so that it joins an object that is already
    // inactive.
    holder.SetActive(false);
    return holder.AddComponent<UICrossPromo>();
}

} // namespace Keldor::Screens
