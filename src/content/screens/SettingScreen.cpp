/*
 * Builds the settings dialog with its about window, and the menu with a toggle of its own.
 * AddSetting gathers the widgets into one UISetting::Definition as it builds, and makes UISetting
 * from it last, so each part must be filled in before that call. Toggles share one painted pair of
 * pictures, which PaintSettingAhead can have ready early. While the dialog lives, RowStack lays
 * its rows out anew on each late update, and the close buttons reach UISetting through their
 * parents.
 */
#include "content/screens/Painter.h"
#include "content/screens/SharedScreens.h"
#include "engine/async/Task.h"
#include "engine/core/Build.h"

namespace Keldor::Screens {
namespace {

constexpr Vector2 ToggleSize{230, 130}, RowSize{700, 170};
constexpr float RowSpacing = 24;

/// Stacks the active rows from the top of its panel, and makes the panel as tall as they need.
class RowStack : public Component {
public:
    explicit RowStack(std::vector<Ref<Widget>> rows) : _rows(std::move(rows)) {}

    // Lays the rows out at once, so that the panel need not wait for the first late update to get
    // its height.
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        constexpr float TitleRoom = 130, FootRoom = 50;
        float height = TitleRoom;
        for (const Ref<Widget>& row : _rows)
            if (row->GetObject().IsActiveSelf()) {
                // A row is placed by its centre, down from the panel's top edge: the first active
                // one at -130 - 85 = -215, the next 194 lower at -409. This relies on the top
                // anchor from rowLayout.
                row->SetAnchoredPosition({0, -height - RowSize.y / 2});
                height += RowSize.y + RowSpacing;
            }
        Widget& panel = *GetObject().GetComponent<Widget>();
        // Three active rows make 130 + 3 * 194 + 50 = 762, and two make 568. The spacing after the
        // last row counts too, so the gap at the foot is really 74.
        panel.SetSize({panel.Size().x, height + FootRoom});
    }

private:
    std::vector<Ref<Widget>> _rows;
};

SpritePtr paintSwitch(Color track, float knobX) {
    return Painter(ToggleSize.x, ToggleSize.y)
        .Ink(Stencil::Box({{10, 14}, {220, 116}}, 51), track, track.Shaded(0.85f))
        .Ink(Stencil::Circle({knobX, 65}, 40), Palette::PanelShade, Palette::White, 5)
        .ToSprite();
}

struct Switches {
    SpritePtr on, off;
};

/// Painted once for the whole program, and a worker may paint them ahead.
const Switches& switches() {
    // The knob stands 53 to either side of the middle at 115, which leaves 12 of track beyond it
    // at both ends: 220 - (168 + 40) and (62 - 40) - 10.
    static const Switches painted{paintSwitch(Palette::Go, 168), paintSwitch(Palette::Disabled, 62)};
    return painted;
}

UIToggle& addToggle(WidgetParent parent, const Layout& layout) {
    const auto& [on, off] = switches();
    SceneObject& root = AddWidget(parent, "HapticToggle", layout).GetObject();
    root.AddComponent<UIHapticButton>();
    return root.AddComponent<UIToggle>({.button = root.AddComponent<Button>(),
                                        .imageOn = AddPicture(root, "On", Layout::Fill(), on),
                                        .imageOff = AddPicture(root, "Off", Layout::Fill(), off)});
}

Layout rowLayout() {
    return Layout::At(Anchor::Top, {}, RowSize);
}

Image& addHapticRow(Widget& panel) {
    Image& row = AddTile(panel, "Haptic", rowLayout());
    AddIcon(row, Layout::At(Anchor::Left, {90, 0}, {116, 116}), Icon::Vibration);
    AddText(row, "Text", Layout::At(Anchor::Left, {295, 0}, {270, 90}), "Vibration", 54, Anchor::Left);
    return row;
}

/// It hangs on the panel's corner and does what a tap beside the panel does.
Button& addCloseButton(Widget& panel, std::string name) {
    const Layout corner = Layout::At(Anchor::TopRight, {-20, -10}, {136, 146});
    return AddButton(panel, std::move(name), corner, {.icon = Icon::Close, .color = Palette::Danger}).button;
}

/// Passes the clicks of the button on its object to the settings as taps on the backdrop.
class BackdropShortcut : public Component {
public:
    void OnCreate() override {
        // The settings are looked up at the click and not here, because AddSetting puts UISetting
        // on the root only after both windows are built. The Button must already be on the object,
        // as it is after addCloseButton.
        GetObject().GetComponent<Button>()->Clicks().Subscribe(
            *this, [this] { GetObject().GetComponentInParent<UISetting>()->OnTap(); });
    }
};

Image& addWindow(WidgetParent parent, const std::string& title, Vector2 size, Color ribbon) {
    Image& panel = AddPanel(parent, "Panel", {{}, size});
    PopIn(panel);
    AddTitle(panel, title, Layout::At(Anchor::Top, {}, {580, 180}), ribbon);
    addCloseButton(panel, title + "Close").GetObject().AddComponent<BackdropShortcut>();
    return panel;
}

void addAboutWindow(SceneObject& root, UISetting::Definition& parts) {
    Image& backdrop = AddDimmer(root);
    backdrop.GetObject().SetName("AboutWindow");
    parts.aboutWindow = backdrop.GetObject();
    parts.aboutWindowTrigger = backdrop.GetObject().AddComponent<PointerTrigger>();

    Image& panel = addWindow(backdrop, "About", {940, 1200}, Palette::Teal);
    // Lets the pointer through to the trigger on the backdrop, so a tap on the card itself counts
    // like one beside it.
    panel.SetBlocksPointer(false);
    AddPicture(panel, "Island", {{-220, 380}, {190, 190}}, EmojiSprite(U'🏝'));
    AddText(panel, "Name", {{110, 410}, {420, 120}}, "Keldor", 108, Anchor::Left);
    AddText(panel, "Version", {{114, 325}, {420, 60}}, "Version " + std::string(Build::Version()), 44, Anchor::Left);
    AddText(panel, "Story", {{0, 185}, {720, 150}}, "Washed ashore with nothing,\nat home a day at a time.", 48);
    const auto addLink = [&](const char* name, Vector2 position, Color color) -> Button& {
        return AddButton(panel, name, {position, {400, 140}}, {.text = name, .color = color}).button;
    };
    parts.twitterButton = addLink("Twitter", {-210, -10}, Palette::Info);
    parts.instagramButton = addLink("Instagram", {210, -10}, Palette::Magenta);
    parts.facebookButton = addLink("Facebook", {-210, -175}, Palette::Denim);
    parts.youtubeButton = addLink("YouTube", {210, -175}, Palette::Red);
    parts.vornButton =
        AddButton(panel, "Vorn", {{0, -400}, {620, 160}}, {.text = "Visit Vorn", .icon = Icon::House}).button;
}

} // namespace

void PaintSettingAhead() {
    // The result is dropped, as the call only fills the static pair. A toggle built in the
    // meantime waits for that painting instead of starting another.
    RunAhead([] { switches(); });
}

UISetting& AddSetting(WidgetParent parent) {
    SceneObject& root = Canvas::Create(parent, "UISetting", Order::Dialog);
    UISetting::Definition parts{.tapTrigger = AddDimmer(root).GetObject().AddComponent<PointerTrigger>()};
    Image& panel = addWindow(root, "Settings", {820, 760}, Palette::Info);

    Image& haptic = addHapticRow(panel);
    parts.haptic = haptic.GetObject();
    parts.hapticToggle = addToggle(haptic, Layout::At(Anchor::Right, {-135, 0}, ToggleSize));
    const ButtonParts privacy =
        AddButton(panel, "Privacy", rowLayout(), {.text = "Privacy", .icon = Icon::Lock, .color = Palette::Teal});
    parts.privacy = privacy.button.GetObject();
    parts.privacyButton = privacy.button;
    const ButtonParts about =
        AddButton(panel, "About", rowLayout(), {.text = "About", .icon = Icon::Info, .color = Palette::Info});
    parts.aboutButton = about.button;
    // The order here is the order on screen. The rows are created without a position, so one that
    // is missing from this list would stay at the panel's top edge.
    panel.GetObject().AddComponent<RowStack>(std::vector<Ref<Widget>>{haptic, privacy.background, about.background});

    // Comes after the settings panel, to lie over it, and before UISetting is made from the parts.
    addAboutWindow(root, parts);
    return root.AddComponent<UISetting>(parts);
}

UIMenu& AddMenu(WidgetParent parent, const Layout& layout) {
    Widget& menu = AddWidget(parent, "UIMenu", layout);
    return menu.GetObject().AddComponent<UIMenu>(addToggle(menu, {.size = ToggleSize}));
}

} // namespace Keldor::Screens
