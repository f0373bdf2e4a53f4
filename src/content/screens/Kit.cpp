/*
 * Builds the widgets that the screens share, from plain pictures and labels up to buttons, gauges
 * and badges. The larger helpers stack the smaller ones and work out margins, font sizes and line
 * widths from the size of the widget just made, so a parent has to exist before its children are
 * measured. Three small components supply the motion: one turns or pulses a widget, one plays its
 * entrance and one keeps an icon beside a changing text. Helpers that make several widgets hand
 * back the ones a caller may need to change.
 */
#include "content/screens/Kit.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Ease.h"
#include "engine/tween/Tween.h"

namespace Keldor::Screens {
namespace {

/// Turns its widget, or lets it breathe, on real time.
class Liveliness : public Component {
public:
    struct Definition {
        // Zero leaves the rotation alone.
        float degreesPerSecond = 0; ///< Clockwise.
        // Share of the size by which the scale swings: 0.04 goes from 0.96 to 1.04. Zero leaves
        // the scale alone.
        float pulse = 0;
    };

    explicit Liveliness(const Definition& definition) : _definition(definition) {}

    void OnUpdate() override {
        // One breath takes 360 / 330, about 1.1 seconds.
        constexpr float PulseDegreesPerSecond = 330;
        if (_definition.degreesPerSecond != 0)
            GetTransform().Rotate({0, 0, -_definition.degreesPerSecond * Time::RealDelta()});
        // Wrapping keeps the phase small however long the widget lives: 350 + 16.5 becomes 6.5.
        // Without it the float would slowly lose precision.
        _phase = Repeat(_phase + PulseDegreesPerSecond * Time::RealDelta(), 360);
        // Written on each update, so whatever else scales this widget is overridden while the
        // pulse is on.
        if (_definition.pulse != 0)
            GetTransform().SetLocalScale(Vector3::All(1 + _definition.pulse * Sin(_phase)));
    }

private:
    Definition _definition;
    float _phase = 0;
};

/// Brings its widget in whenever that becomes active.
class Entrance : public Component {
public:
    enum class Style { Pop, Fade };

    Entrance(Style style, float delay) : _style(style), _delay(delay) {}

    void OnEnable() override {
        constexpr float PopSeconds = 0.35f, FadeSeconds = 0.25f;
        if (_style == Style::Pop) {
            // Set at once, not by the tween, so that the widget stays out of sight during the
            // delay. The tween ends at scale 1 whatever the scale was before.
            GetTransform().SetLocalScale({});
            _tween = Tween::Scale(GetTransform(), 1, PopSeconds).SetEase(Ease::OutBack).SetDelay(_delay);
        } else {
            // The object must carry a Widget, since the result is used unchecked.
            Widget& widget = *GetObject().GetComponent<Widget>();
            widget.SetAlpha(0.3f);
            _tween = Tween::Fade(widget, 1, FadeSeconds).SetDelay(_delay);
        }
    }
    // Stops an entrance cut short, so the next OnEnable does not start a second tween beside it.
    void OnDisable() override { _tween.Kill(); }

private:
    Style _style;
    float _delay;
    Tween _tween;
};

/// Keeps its widget just before the text of a centred label beside it, however that text changes.
class TextCompanion : public Component {
public:
    TextCompanion(Label& label, float distance) : _label(label), _distance(distance) {}

    // Places the widget right away, so that it does not appear in its old spot until the first
    // late update.
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        // With a text 200 wide and a distance of 50, the widget's middle lies 150 left of the
        // label's. This needs a centred text and a label under the same parent, since both
        // positions are local.
        const Vector3 lead = Vector3::Left * (_label->TextSize().x / 2 + _distance);
        GetTransform().SetLocalPosition(_label->GetTransform().LocalPosition() + lead);
    }

private:
    Ref<Label> _label;
    float _distance;
};

/// The parent less a margin of its own on each side.
Layout inset(float left, float bottom, float right, float top) {
    // Fill takes one margin per axis, so the average goes there and half the difference becomes a
    // shift. With left 90 and right 10, the margin is 50 and the shift 40 to the right, which
    // gives 90 and 10 again.
    Layout layout = Layout::Fill({(left + right) / 2, (bottom + top) / 2});
    layout.position = {(left - right) / 2, (bottom - top) / 2};
    return layout;
}

/// A tile whose corners are as round as they can be.
Image& addPill(WidgetParent parent, std::string name, const Layout& layout, Color color) {
    return AddTile(parent, std::move(name), layout, color, Screen::Width);
}

void addIconAndText(ButtonParts& parts, const ButtonLook& look, float fontSize) {
    // A face 100 high gives an icon of 86 and a gap of 12.
    const float side = parts.face.Size().y * 0.86f, gap = side * 0.14f;
    // Keeping side + gap free on the left moves the text's middle right by half of that. Together
    // with the icon in front of it, the pair is then centred on the face for any length of text.
    parts.label = AddOutlinedText(parts.face, "Text", inset(side + gap, 0, 0, 0), look.text, fontSize);
    parts.icon = AddIcon(parts.face, {.size = {side, side}}, look.icon);
    parts.icon->GetObject().AddComponent<TextCompanion>(*parts.label, side / 2 + gap);
}

} // namespace

Image& AddDimmer(WidgetParent parent, float strength, Color color) {
    // The strength goes into the colour and not into the widget's alpha, because the entrance
    // below runs that alpha up to 1.
    Image& dimmer = AddPicture(parent, "Dimmer", Layout::Fill(), nullptr, color.WithAlpha(strength));
    // Keeps touches from reaching what lies under the dimmer.
    dimmer.SetBlocksPointer(true);
    dimmer.GetObject().AddComponent<Entrance>(Entrance::Style::Fade, 0);
    return dimmer;
}

Image& AddPanel(WidgetParent parent, std::string name, const Layout& layout) {
    Image& panel = AddPicture(parent, std::move(name), layout, PanelSprite());
    panel.SetBlocksPointer(true);
    return panel;
}

Image& AddTile(WidgetParent parent, std::string name, const Layout& layout, Color color, float cornerRadius) {
    // The sprite's corners are RoundedRadius wide, so this ratio scales them to the radius asked
    // for.
    return AddWidget<Image>(parent, std::move(name), layout,
                            {.sprite = RoundedSprite(), .color = color, .borderScale = cornerRadius / RoundedRadius});
}

Image& AddPicture(WidgetParent parent, std::string name, const Layout& layout, SpritePtr sprite, Color color) {
    return AddWidget<Image>(parent, std::move(name), layout, {.sprite = std::move(sprite), .color = color});
}

Image& AddIcon(WidgetParent parent, const Layout& layout, Icon icon) {
    return AddPicture(parent, "Icon", layout, IconSprite(icon));
}

Label& AddText(WidgetParent parent, std::string name, const Layout& layout, std::string text, float fontSize,
               Vector2 alignment) {
    return AddWidget<Label>(
        parent, std::move(name), layout,
        {.text = std::move(text), .fontSize = fontSize, .color = Palette::Ink, .alignment = alignment, .wraps = true});
}

Label& AddOutlinedText(WidgetParent parent, std::string name, const Layout& layout, std::string text, float fontSize,
                       Vector2 alignment) {
    // Line and shadow grow with the text: size 80 gets a line of 1.5 + 5.6 = 7.1 and a shadow 4.8
    // below.
    return AddWidget<Label>(parent, std::move(name), layout,
                            {.text = std::move(text),
                             .fontSize = fontSize,
                             .alignment = alignment,
                             .outlineWidth = 1.5f + fontSize * 0.07f,
                             .outlineColor = Palette::Ink,
                             .shadowOffset = {0, -fontSize * 0.06f},
                             .shadowColor = Palette::Ink,
                             .wraps = true});
}

Label& AddTitle(WidgetParent parent, std::string text, const Layout& layout, Color color) {
    Image& ribbon = AddPicture(parent, "Ribbon", layout, RibbonSprite(color));
    const float height = ribbon.Size().y;
    // The larger bottom margin lifts the text above the ribbon's middle. At a height of 210 the
    // margins are 67 below and 8 above, and the font size is about 97.
    return AddOutlinedText(ribbon, "Title", inset(90, height * 0.32f, 90, height * 0.04f), std::move(text),
                           height * 0.46f);
}

ButtonParts AddButton(WidgetParent parent, std::string name, const Layout& layout, const ButtonLook& look) {
    Image& background = AddPicture(parent, std::move(name), layout, ButtonSprite(look.color));
    // Margins shrink on buttons lower than ButtonSize but do not grow on higher ones.
    const float scale = Min(background.Size().y / ButtonSize.y, 1);
    // The face lies inside the background and holds text and icon, so a caller can pulse it while
    // the button itself keeps its size.
    Widget& face = AddWidget(background, "Face", inset(30 * scale, 38 * scale, 30 * scale, 10 * scale));
    ButtonParts parts{background.GetObject().AddComponent<Button>(), background, face};
    background.GetObject().AddComponent<UIHapticButton>();

    // A face 100 high gets size 58; one of 200 would get 116 and is held at 84.
    const float fontSize = Min(face.Size().y * 0.58f, 84);
    const float iconSide = Min(background.Size().x, background.Size().y) * 0.68f;
    // Text and icon together need the shared layout. With neither, both parts stay empty, so
    // callers must know what they asked for before using them.
    if (look.icon != Icon::None && !look.text.empty())
        addIconAndText(parts, look, fontSize);
    else if (look.icon != Icon::None)
        parts.icon = AddIcon(face, {.size = {iconSide, iconSide}}, look.icon);
    else if (!look.text.empty())
        parts.label = AddOutlinedText(face, "Text", Layout::Fill(), look.text, fontSize);
    // The caption takes over parts.label, even from a text made above. It hangs from the
    // background and may be 25 wider than the button on each side.
    if (!look.caption.empty())
        parts.label =
            AddOutlinedText(background, "Caption", Layout::At(Anchor::Bottom, {0, 18}, {background.Size().x + 50, 56}),
                            look.caption, 44);
    return parts;
}

RewardButtonParts AddRewardButton(WidgetParent parent, std::string name, const Layout& layout, std::string text,
                                  Icon icon) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), layout, {.text = std::move(text), .icon = icon, .color = Palette::Reward});
    // Empty if no icon was asked for. The branch below then supplies one, so the mark is set by
    // the time it is dereferenced.
    Ref<Image> mark = parts.icon;
    if (icon != Icon::Video) {
        // A button 136 high gets a mark of about 84; from a height of about 187 on it stays at
        // 116.
        const float side = Min(parts.background.Size().y * 0.62f, 116);
        const Layout corner = Layout::At(Anchor::TopLeft, {side * 0.22f, -side * 0.22f}, {side, side});
        mark = AddIcon(parts.background, corner, Icon::Video);
        mark->GetTransform().SetLocalEulerAngles({0, 0, 12});
    }
    // Over the video mark, so that what is offered can still be read.
    Image& loading = AddPicture(*mark, "Waiting", Layout::Fill({-4, -4}), DiscSprite(), Palette::Ink);
    AddSpinner(loading, Layout::Fill({6, 6}));
    // Starts hidden and is handed to UIRewardButton, which gets it as its loading object.
    loading.GetObject().SetActive(false);
    return {parts, parts.button.GetObject().AddComponent<UIRewardButton>(
                       {.button = parts.button, .loading = loading.GetObject()})};
}

CounterParts AddCounter(WidgetParent parent, std::string name, const Layout& layout, Icon icon) {
    Image& frame = addPill(parent, std::move(name), layout, Palette::Ink);
    addPill(frame, "Face", Layout::Fill({6, 6}), Palette::Panel);
    // The icon is 1.4 times as high as the pill and so stands out above and below it: 112 on a
    // pill of 80.
    const float height = frame.Size().y, side = height * 1.4f;
    Label& label = AddText(frame, "Count", inset(height * 1.05f, 0, height * 0.3f, 0), "0", height * 0.62f);
    return {frame, label, AddIcon(frame, Layout::At(Anchor::Left, {height * 0.35f, 2}, {side, side}), icon)};
}

GaugeParts AddGauge(WidgetParent parent, std::string name, const Layout& layout, Color color) {
    Image& frame = addPill(parent, std::move(name), layout, Palette::Ink);
    // The shape picks the direction: a gauge higher than wide fills vertically, and a square one
    // counts as lying.
    const bool isUpright = frame.Size().y > frame.Size().x;
    // The line is 8 percent of the thickness within 3 to 6: 50 gives 4, 30 gives 3 and 100 gives
    // 6.
    const float thickness = Min(frame.Size().x, frame.Size().y), line = Clamp(thickness * 0.08f, 3, 6);
    Image& rim = addPill(frame, "Rim", Layout::Fill({line, line}), Palette::Panel);
    Image& trough = addPill(rim, "Trough", Layout::Fill({line, line}), Palette::DarkBark);
    Layout barLayout = Layout::Fill();
    barLayout.pivot = isUpright ? Anchor::Bottom : Anchor::Left;
    const SpritePtr sprite = isUpright ? UprightBarSprite(color) : BarSprite(color);
    // Frame and rim each take one line on both sides, so the trough is thickness - 4 * line high:
    // 50 - 16 = 34. Dividing by the sprite's short side fits its rounded ends to that.
    return {frame, AddWidget<Image>(trough, "Bar", barLayout,
                                    {.sprite = sprite,
                                     .fill = isUpright ? Image::Fill::Vertical : Image::Fill::Horizontal,
                                     .borderScale = (thickness - 4 * line) / Min(sprite->size.x, sprite->size.y)})};
}

GaugeParts AddRingGauge(WidgetParent parent, std::string name, const Layout& layout, Color color) {
    Image& frame = AddPicture(parent, std::move(name), layout, DiscSprite(), Palette::Ink);
    // Trough and bar share this layout and the same ring sprite, so the bar covers the trough
    // exactly as it fills.
    const Layout inner = Layout::Fill({6, 6});
    AddPicture(frame, "Face", Layout::Fill({9, 9}), DiscSprite(), Palette::Panel);
    AddPicture(frame, "Trough", inner, RingSprite(), Palette::DarkBark);
    return {frame, AddWidget<Image>(frame, "Bar", inner,
                                    {.sprite = RingSprite(), .color = color, .fill = Image::Fill::Radial})};
}

Image& AddBadge(WidgetParent parent, std::string text) {
    // Discs laid inside one another form the rings: 72 for the ink, 64 for the rim and 54 for the
    // dot.
    Image& badge =
        AddPicture(parent, "Badge", Layout::At(Anchor::TopRight, {-16, -14}, {72, 72}), DiscSprite(), Palette::Ink);
    AddPicture(badge, "Rim", Layout::Fill({4, 4}), DiscSprite());
    AddPicture(badge, "Dot", Layout::Fill({9, 9}), DiscSprite(), Palette::Danger);
    AddWidget<Label>(badge, "Text", Layout::Fill({12, 12}), {.text = std::move(text), .fontSize = 46});
    Pulse(badge, 0.09f);
    return badge;
}

Image& AddSpinner(WidgetParent parent, const Layout& layout) {
    Image& spinner = AddPicture(parent, "Loading", layout, IconSprite(Icon::Spinner));
    // A full turn takes 1.2 seconds.
    spinner.GetObject().AddComponent<Liveliness>({.degreesPerSecond = 300});
    return spinner;
}

Image& AddRays(WidgetParent parent, const Layout& layout, Color color) {
    Image& rays = AddPicture(parent, "Rays", layout, RaysSprite(), color);
    // A full turn takes 20 seconds.
    rays.GetObject().AddComponent<Liveliness>({.degreesPerSecond = 18});
    return rays;
}

Image& AddBubble(WidgetParent parent, std::string name, const Layout& layout, SpritePtr sprite) {
    Image& bubble = AddPicture(parent, std::move(name), layout, BubbleSprite());
    // Returns the picture, not the bubble, so that a caller can swap the sprite; the bubble is its
    // parent. The picture's middle lies at 0.585 of the height, which leaves more room below it.
    return AddPicture(bubble, "Picture", {.anchorMin = {0.15f, 0.28f}, .anchorMax = {0.85f, 0.89f}}, std::move(sprite));
}

void Pulse(Widget& widget, float amount) {
    widget.GetObject().AddComponent<Liveliness>({.pulse = amount});
}

void SetWidgetAlpha(SceneObject& object, float alpha) {
    // The object must have a Widget, because the result is not checked.
    object.GetComponent<Widget>()->SetAlpha(alpha);
}

void PopIn(Widget& widget, float delay) {
    // Plays again each time the widget becomes active, and ends at scale 1, so a scale set by the
    // caller is lost.
    widget.GetObject().AddComponent<Entrance>(Entrance::Style::Pop, delay);
}

} // namespace Keldor::Screens
