/*
 * Lays out the camp's HUD as an upper and a lower widget on one canvas and wires their parts to
 * UIDay. A single UIDay::Definition is passed through addUpper and addLower, which fill it with
 * references as they create the widgets; AddHud adds the remaining ones and gives it to the
 * component last, when it is complete. The show and hide clips find the two groups by the names
 * "Upper" and "Lower", so those names must stay the same in both places.
 */
#include "content/camp/Hud.h"

#include "content/screens/Kit.h"
#include "content/screens/SharedScreens.h"
#include "day/camp/UIDay.h"
#include "engine/animation/Animator.h"

namespace Keldor {
namespace {

using namespace Screens;

constexpr Vector2 StartSize{540, 200}, SideButtonSize{180, 190};
/// Of the buttons' middles, from the side and from the bottom of the screen.
constexpr float SideMargin = 135, RowHeight = BannerHeight + 130, SecondRowHeight = RowHeight + 235;

/// The lower group leaves through the bottom of the screen. The upper one, whose counters and button stand close to the
/// top edge, only rises a little as it fades, so that nothing of it is cut off by that edge.
ControllerPtr hudController() {
    // Offsets from the resting place, which is zero. Below has to exceed the height of the lower
    // group: the second row's buttons end at SecondRowHeight + 95, which is BannerHeight + 460,
    // and the remaining-time text reaches a little higher. A taller row or banner needs a larger
    // drop.
    constexpr Vector3 Above{0, 30, 0}, Below{0, -760, 0};
    constexpr float ShowSeconds = 0.4f, HideSeconds = 0.25f;
    // Show ends exactly where Hide begins and the reverse, so the two can follow each other
    // without a jump. OutBack carries the lower group slightly past its place before it settles.
    static const ControllerPtr controller = MakeController(
        {.states = {
             {"Show",
              MakeClip({.tracks = {Track::Position("Upper", {{0, Above}, {ShowSeconds, {}, Ease::OutCubic}}),
                                   Track::Float("Upper", SetWidgetAlpha, {{0, 0}, {ShowSeconds, 1, Ease::OutCubic}}),
                                   Track::Position("Lower", {{0, Below}, {ShowSeconds, {}, Ease::OutBack}})}})},
             {"Hide",
              MakeClip({.tracks = {Track::Position("Upper", {{0, {}}, {HideSeconds, Above, Ease::InQuad}}),
                                   Track::Float("Upper", SetWidgetAlpha, {{0, 1}, {HideSeconds, 0, Ease::InQuad}}),
                                   Track::Position("Lower", {{0, {}}, {HideSeconds, Below, Ease::InQuad}})}})}}});
    return controller;
}

Button& addCampButton(WidgetParent parent, std::string name, const Layout& layout, const ButtonLook& look) {
    return AddButton(parent, std::move(name), layout, look).button;
}

void addUpper(SceneObject& hud, Day::UIDay::Definition& parts) {
    Widget& upper = AddWidget(hud, "Upper");
    // The two counters are 135 apart, measured down from the top left corner.
    const CounterParts wood =
        AddCounter(upper, "Wood", Layout::At(Anchor::TopLeft, {200, -110}, CounterSize), Icon::Wood);
    const CounterParts cotton =
        AddCounter(upper, "Cotton", Layout::At(Anchor::TopLeft, {200, -245}, CounterSize), Icon::Cotton);
    // UIDay gets the frame's object as well as the label, so it can address a counter as a whole
    // and its number separately.
    parts.wood = wood.frame.GetObject();
    parts.woodText = wood.label;
    parts.cotton = cotton.frame.GetObject();
    parts.cottonText = cotton.label;
    parts.settingButton = addCampButton(upper, "Setting", Layout::At(Anchor::TopRight, {-110, -115}, {136, 146}),
                                        {.icon = Icon::Settings, .color = Palette::Info});
}

void addLower(SceneObject& hud, Day::UIDay::Definition& parts) {
    Widget& lower = AddWidget(hud, "Lower");
    parts.startButton = addCampButton(lower, "Start", Layout::At(Anchor::Bottom, {0, RowHeight}, StartSize),
                                      {.text = "Start", .icon = Icon::Play});
    Pulse(parts.startButton->GetWidget(), 0.025f);

    // The right-hand button takes the negated margin, because its offset is measured from the
    // right edge. The second row is 235 higher, which leaves 45 between buttons 190 tall.
    parts.upgradeButton =
        addCampButton(lower, "Upgrade", Layout::At(Anchor::BottomLeft, {SideMargin, RowHeight}, SideButtonSize),
                      {.icon = Icon::Hammer, .color = Palette::Reward, .caption = "Upgrade"});
    parts.skinButton =
        addCampButton(lower, "Skin", Layout::At(Anchor::BottomRight, {-SideMargin, RowHeight}, SideButtonSize),
                      {.icon = Icon::Shirt, .color = Palette::Purple, .caption = "Outfits"});
    parts.gardenButton =
        addCampButton(lower, "Garden", Layout::At(Anchor::BottomLeft, {SideMargin, SecondRowHeight}, SideButtonSize),
                      {.icon = Icon::Plant, .color = Palette::Teal, .caption = "Garden"});
    // The badges are children of their buttons, so they travel with the lower group.
    parts.upgradeBadge = AddBadge(*parts.upgradeButton).GetObject();
    parts.skinBadge = AddBadge(*parts.skinButton).GetObject();
    parts.gardenBadge = AddBadge(*parts.gardenButton).GetObject();
    parts.gardenRemainText =
        AddOutlinedText(*parts.gardenButton, "Remain", Layout::At(Anchor::Top, {0, 8}, {250, 60}), "", 46);
}

} // namespace

HudParts AddHud(SceneObject& parent) {
    SceneObject& hud = Canvas::Create(parent, "UIDay", Order::Hud);
    Day::UIDay::Definition parts;
    addUpper(hud, parts);
    addLower(hud, parts);
    // A child of the canvas itself and of neither group, so the tracks for "Upper" and "Lower" do
    // not move or fade it.
    UICrossPromo& crossPromo = AddCrossPromo(hud, Layout::At(Anchor::TopRight, {-110, -290}, {150, 150}));
    parts.acquired = AddAcquired(hud);
    // Goes on the parent, not on the HUD's canvas, so the HUD's animator does not carry the
    // settings along.
    parts.settingUi = AddSetting(parent);
    parts.animator = hud.AddComponent<Animator>({.controller = hudController()});
    return {hud.AddComponent<Day::UIDay>(parts), crossPromo};
}

} // namespace Keldor
