#pragma once

#include "content/Palette.h"
#include "content/screens/Sprites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/UIRewardButton.h"

/// The pieces that every screen and level overlay is made of:
///
///     SceneObject& screen = Canvas::Create("UILevelFailed", Order::Screen);
///     AddDimmer(screen);
///     Image& panel = AddPanel(screen, "Panel", {{0, 0}, {820, 640}});
///     AddTitle(panel, "Oh no!", Layout::At(Anchor::Top, {}, TitleSize));
///     Button& retry = AddButton(panel, "Retry", {{0, -150}, ButtonSize}, {.text = "Retry", .icon =
///     Icon::Retry}).button;
namespace Keldor::Screens {

/// The canvases' sort orders.
namespace Order {
inline constexpr int Level = 10, Tutorial = 20, Hud = 30, Screen = 40, Dialog = 50, Effects = 60;
} // namespace Order

/// The strip at the bottom of the screen that is kept free for the banner.
inline constexpr float BannerHeight = 130;
inline constexpr Vector2 ButtonSize{520, 170}, IconButtonSize{150, 160}, TitleSize{760, 180}, CounterSize{290, 96};

/// Darkens all that lies behind it, and keeps the pointer from it.
Image& AddDimmer(WidgetParent parent, float strength = 0.62f, Color color = Palette::NightZenith);
/// Cream and rounded; it keeps the pointer from what lies behind it.
Image& AddPanel(WidgetParent parent, std::string name, const Layout& layout);
/// A flat rounded rectangle: a well in a panel, a row, a pill.
Image& AddTile(WidgetParent parent, std::string name, const Layout& layout, Color color = Palette::PanelShade,
               float cornerRadius = 36);
Image& AddPicture(WidgetParent parent, std::string name, const Layout& layout, SpritePtr sprite, Color color = {});
Image& AddIcon(WidgetParent parent, const Layout& layout, Icon icon);

/// Ink, for panels. It wraps and shrinks to fit.
Label& AddText(WidgetParent parent, std::string name, const Layout& layout, std::string text, float fontSize = 52,
               Vector2 alignment = Anchor::Center);
/// White with a line of ink and a shadow, for over the scene. It wraps and shrinks to fit.
Label& AddOutlinedText(WidgetParent parent, std::string name, const Layout& layout, std::string text,
                       float fontSize = 64, Vector2 alignment = Anchor::Center);
/// Outlined text on a ribbon, which is the label's parent.
Label& AddTitle(WidgetParent parent, std::string text, const Layout& layout, Color color = Palette::Danger);

struct ButtonLook {
    std::string text;
    Icon icon = Icon::None; ///< Before the text, or alone in the middle.
    Color color = Palette::Go;
    /// A word below a lone icon, over the button's lip.
    std::string caption;
};

struct ButtonParts {
    Button& button;
    Image& background;
    Widget& face;     ///< The part above the lip: the parent for anything more.
    Ref<Label> label; ///< None without text or caption.
    Ref<Image> icon;
};

/// Fat, with a darker lip and a haptic pulse.
ButtonParts AddButton(WidgetParent parent, std::string name, const Layout& layout, const ButtonLook& look);

struct RewardButtonParts : ButtonParts {
    UIRewardButton& reward;
};

/// The button of every offer: golden, with a loading mark. Beside any other icon the video mark sits on its corner.
RewardButtonParts AddRewardButton(WidgetParent parent, std::string name, const Layout& layout, std::string text = {},
                                  Icon icon = Icon::Video);

struct CounterParts {
    Widget& frame;
    Label& label;
    Image& icon;
};

/// A number on a dark pill, with an icon over its left end.
CounterParts AddCounter(WidgetParent parent, std::string name, const Layout& layout, Icon icon);

struct GaugeParts {
    Widget& frame;
    /// Drive it by its fill amount, by its right offset, or by its x scale: its pivot is its left end.
    Image& bar;
};

/// A full bar in a dark trough. One that is higher than wide fills upwards, and pivots on its lower end.
GaugeParts AddGauge(WidgetParent parent, std::string name, const Layout& layout, Color color = Palette::Go);
/// A ring that fills clockwise.
GaugeParts AddRingGauge(WidgetParent parent, std::string name, const Layout& layout, Color color = Palette::Go);

/// A pulsing red dot on the parent's top right corner.
Image& AddBadge(WidgetParent parent, std::string text = "!");
/// The turning mark of a wait.
Image& AddSpinner(WidgetParent parent, const Layout& layout);
/// A slowly turning sunburst.
Image& AddRays(WidgetParent parent, const Layout& layout, Color color = Palette::FlameCore);
/// A speech bubble with a picture in it; the result is the picture, and its parent the bubble.
Image& AddBubble(WidgetParent parent, std::string name, const Layout& layout, SpritePtr sprite = nullptr);

/// Makes the widget breathe for ever, by that fraction of its size. It takes over the transform's scale.
void Pulse(Widget& widget, float amount = 0.05f);
/// Makes the widget spring up from nothing whenever it becomes active. Meanwhile it takes over the transform's scale.
void PopIn(Widget& widget, float delay = 0);
/// For an animation track: fades the object's widget, and all that is under it.
void SetWidgetAlpha(SceneObject& object, float alpha);

} // namespace Keldor::Screens
