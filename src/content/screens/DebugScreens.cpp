/*
 * Registers a debug panel and two test scenes by handing builder functions to Resources and
 * Scenes. The panel's builder gathers widgets and callbacks in one DebugPanel::Definition, which
 * OptionGrid fills through a reference, and then moves it into the DebugPanel component, so the
 * filling has to be finished by then. Buttons on the panel load the same two scenes by the names
 * they are registered under. Both scenes start from a shared backdrop of island and camera and add
 * their own overlay or character to it.
 */
#include "content/screens/DebugScreens.h"

#include "content/characters/People.h"
#include "content/island/Island.h"
#include "content/screens/CompleteScreen.h"
#include "content/screens/SharedScreens.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "services/debug/DebugOptions.h"
#include "services/debug/DebugPanel.h"
#include "services/debug/Diagnostics.h"

namespace Keldor::Screens {
namespace {

/// Over the game's screens and the banner, and under the publisher's dialogs.
constexpr int PanelOrder = Order::Effects + 15;
// Two options 440 wide, set 228 to either side of the middle, leave a gap of 16 between them; rows
// 160 apart leave 20 between buttons 140 high.
constexpr float RowHeight = 160, ColumnOffset = 228;
constexpr Vector2 OptionSize{440, 140}, StepSize{150, 140};

/// Lays the options out two to a row, from the top of the panel.
class OptionGrid {
public:
    OptionGrid(Widget& panel, DebugPanel::Definition& parts) : _panel(panel), _parts(parts) {}

    void Add(const char* name, std::function<void()> run, Color color = Palette::Info) {
        add(name, name, nextCell(), color, std::move(run));
    }
    // Add puts its option at the back of the list, so it has to run before back() is marked.
    void AddSceneLoad(const char* name, std::function<void()> run, Color color = Palette::Teal) {
        Add(name, std::move(run), color);
        _parts.options.back().closesPanel = true;
    }
    void AddDayField() {
        // An odd count means that the last row is half full, so the field moves on to a fresh one:
        // after seven options the count goes from 7 to 8, which is row 4.
        _cell += _cell % 2;
        // nextCell runs once, when the lambda is made, so the field and its step buttons share one
        // height. That call counts one cell of the row, and the increment below counts the other.
        const auto inRow = [y = nextCell().position.y](float x, Vector2 size) {
            return Layout::At(Anchor::Top, {x, y}, size);
        };
        ++_cell;
        Image& field = AddTile(_panel, "Day", inRow(0, {260, 136}));
        AddText(field, "Caption", {{0, 38}, {240, 50}}, "Day", 40);
        _parts.dayText = AddText(field, "Number", {{0, -22}, {240, 80}}, "", 66);
        // The outer buttons end at 373 + 75 = 448 from the middle, in line with the options' 228 +
        // 220. The format keeps the plus sign, which gives "+10" and the name "Day+10".
        for (const auto& [step, x] : {std::pair{-10, -373.0f}, {-1, -215.0f}, {1, 215.0f}, {10, 373.0f}}) {
            const std::string text = fmt::format("{:+}", step);
            // The day is read at each press, not while the panel is built. The step is captured by
            // value, because the list behind the loop is gone once the loop ends.
            add("Day" + text, text, inRow(x, StepSize), Palette::Go,
                [step] { DebugOptions::SetDay(DebugOptions::Day() + step); });
        }
    }
    void AddHeading(const char* text) {
        _cell += _cell % 2;
        AddText(_panel, "Heading", Layout::At(Anchor::Top, {0, nextCell().position.y - 30}, {800, 70}), text);
        ++_cell;
    }

private:
    // Cell 5 is row 2, column 1, hence x = 228 and y = -190 - 320 = -510. The row must be worked
    // out first, since reading the column moves the count on.
    Layout nextCell() {
        const int row = _cell / 2, column = _cell++ % 2;
        return Layout::At(Anchor::Top, {column ? ColumnOffset : -ColumnOffset, -190 - RowHeight * row}, OptionSize);
    }
    void add(std::string name, std::string text, const Layout& layout, Color color, std::function<void()> run) {
        const ButtonParts parts = AddButton(_panel, std::move(name), layout, {.text = std::move(text), .color = color});
        // The text must not be empty, or AddButton makes no label to resize. At this height it
        // would pick a size of 53 or more; 46 leaves longer names more room.
        parts.label->SetFontSize(46);
        _parts.options.push_back({parts.button, std::move(run)});
    }

    Widget& _panel;
    DebugPanel::Definition& _parts;
    int _cell = 0;
};

// The grid comes by value with its own cell count but refers to the caller's parts, so the options
// land there. The order of calls is the order on the panel.
void addOptions(OptionGrid grid) {
    grid.Add("VornDebugger", DebugOptions::VornDebugger);
    grid.AddSceneLoad("Reload", DebugOptions::Reload);
    grid.AddSceneLoad("Restart", DebugOptions::Restart);
    grid.AddSceneLoad("ResetSaveData", DebugOptions::ResetSaveData, Palette::Danger);
    grid.Add("ResetChest", DebugOptions::ResetChest);
    grid.Add("GiveWood", DebugOptions::GiveWood);
    grid.Add("GiveCotton", DebugOptions::GiveCotton);
    grid.AddDayField();
    grid.Add("UnlockAll", DebugOptions::UnlockAll);
    grid.Add("ProceedHarvest1min", DebugOptions::ProceedHarvest1min);
    grid.Add("SwitchToWoman", DebugOptions::SwitchToWoman);
    grid.AddHeading("Test scenes");
    for (const char* scene : {Ta1::Ta1::SceneName, Ta1::SkinScreenshot::SceneName})
        grid.AddSceneLoad(scene, [scene] { Scenes::Load(scene); });
}

DebugPanel& buildPanel() {
    SceneObject& root = Canvas::Create(DebugPanel::Path, PanelOrder);
    Image& mark = AddPicture(root, "DebugOpener", Layout::At(Anchor::TopLeft, {28, -28}, {48, 48}), RingSprite(),
                             Palette::White.WithAlpha(0.35f));
    DebugPanel::Definition parts{.opener = mark.GetObject().AddComponent<PointerTrigger>(),
                                 .openerProgress = AddWidget<Image>(
                                     mark, "Progress", Layout::Fill(),
                                     {.sprite = RingSprite(), .color = Palette::Go, .fill = Image::Fill::Radial})};

    Image& window = AddDimmer(root);
    parts.window = window.GetObject();
    Image& panel = AddPanel(window, "Panel", {{0, 10}, {1000, 1610}});
    AddTitle(panel, "Debug", Layout::At(Anchor::Top, {}, {560, 170}), Palette::Purple);
    const Layout corner = Layout::At(Anchor::TopRight, {-50, -10}, {136, 146});
    parts.closeButton = AddButton(panel, "DebugClose", corner, {.icon = Icon::Close, .color = Palette::Danger}).button;
    // Has to come before the parts are moved into the component.
    addOptions({panel, parts});
    return root.AddComponent<DebugPanel>(std::move(parts));
}

/// The island, seen from that point of the camp.
void addBackdrop(Vector3 eye, float pitch, float fieldOfView) {
    BuildIsland();
    SceneObject::Create("Camera", {Sites::Camp.At(eye), {pitch, 0, 0}})
        .AddComponent<Camera>({.fieldOfView = fieldOfView});
}

void addFrameRateMeter(SceneObject& overlay) {
    Widget& frame = AddWidget(overlay, "FrameRateMeter", Layout::At(Anchor::Left, {170, 0}, {}));
    FrameRateMeter& meter = frame.GetObject().AddComponent<FrameRateMeter>(2);
    float y = 0;
    // Lowering y inside the call puts the rows at -60, -120 and -180.
    for (const auto& texts : {meter.OnUpdateFrameRate(), meter.OnUpdateMinFrameRate(), meter.OnUpdateMaxFrameRate()}) {
        Label& label = AddOutlinedText(frame, "Rate", {{0, y -= 60}, {280, 60}}, "", 44, Anchor::Left);
        // The callback refers to the label itself, not to a copy, so it must not run once the
        // label is gone.
        texts.Subscribe(label, [&label](const std::string& text) { label.SetText(text); });
    }
}

void buildTa1() {
    addBackdrop({0, 5, -13}, 17, 60);
    SceneObject& overlay = Canvas::Create("Overlay", Order::Level);
    AddOutlinedText(overlay, "Hint", {{0, -785}, {1000, 80}}, "Tap to complete. R starts over.", 48);
    AddMenu(overlay, Layout::At(Anchor::TopLeft, {190, -120}, {}));
    addFrameRateMeter(overlay);
    SceneObject::Create(Ta1::Ta1::SceneName).AddComponent<Ta1::Ta1>(BuildCompleteScreen());
}

void buildSkinScreenshot() {
    addBackdrop({0, 1.4f, -4.2f}, 7, 36);
    SceneObject& root = SceneObject::Create(Ta1::SkinScreenshot::SceneName, Sites::Camp.Pose());
    // The character is turned 165 degrees, 15 short of a half turn, under a root in the camp's
    // pose; the camera's position is measured from the same site.
    root.AddComponent<Ta1::SkinScreenshot>(AddCastaway(root, {.rotation = {0, 165, 0}}));
}

} // namespace

void RegisterDebugScreens() {
    // The builders are passed uncalled, so nothing is built at registration.
    Resources::Add<Template<DebugPanel>>(DebugPanel::Path, buildPanel);
    Scenes::Add(Ta1::Ta1::SceneName, buildTa1);
    Scenes::Add(Ta1::SkinScreenshot::SceneName, buildSkinScreenshot);
}

} // namespace Keldor::Screens
