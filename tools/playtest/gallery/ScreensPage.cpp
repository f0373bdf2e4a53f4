/*
 * Draws the screen kit's widgets, icons, emoji and tutorial gestures with sample values, on a flat
 * backdrop or on a canvas inside the scene. The add functions only fill a canvas they are given;
 * snapScreen makes that canvas, runs one of them, steps, takes the picture and removes it all. The
 * in-scene and gesture pages do these steps themselves, because they take several pictures of one
 * canvas.
 */
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "playtest/gallery/Gallery.h"

namespace Keldor::Playtest {
namespace {

using namespace Screens;

/// Sky over grass, for the kit to stand out from.
SceneObject& addBackdrop() {
    // The canvas is returned so that the pieces go on top of the backdrop and one Remove takes
    // away both. The grass is added after the sky and anchored from the bottom left to the middle
    // of the right edge, so it covers the lower half.
    SceneObject& canvas = Canvas::Create("Backdrop");
    AddPicture(canvas, "Sky", Layout::Fill(), nullptr, Palette::NoonZenith);
    AddPicture(canvas, "Grass", {.anchorMin = Anchor::BottomLeft, .anchorMax = Anchor::Right}, nullptr, Palette::Grass);
    return canvas;
}

// Positions count from the middle of a 1080 x 1920 canvas with y upwards, so a piece at y 850 is
// centred 110 below the top edge.
void addOverlayPieces(SceneObject& canvas) {
    AddCounter(canvas, "Wood", {{-340, 850}, CounterSize}, Icon::Wood).label.SetNumber(1250);
    AddCounter(canvas, "Cotton", {{10, 850}, CounterSize}, Icon::Cotton).label.SetNumber(80);
    AddButton(canvas, "Settings", {{430, 850}, IconButtonSize}, {.icon = Icon::Settings, .color = Palette::Info});
    AddOutlinedText(canvas, "Day", {{0, 680}, {900, 150}}, "12天 丰收! 等级3 🥥", 100);
    AddGauge(canvas, "Gauge", {{-80, 520}, {700, 72}}).bar.SetFillAmount(0.65f);
    // The gauges are filled in two ways: SetFillAmount takes a fraction, while this one pulls the
    // bar's right edge in by 150.
    AddGauge(canvas, "Health", {{-230, 420}, {400, 44}}, Palette::Danger).bar.SetOffsetMax({-150, 0});
    AddGauge(canvas, "Heat", {{430, 330}, {80, 460}}, Palette::Reward).bar.SetFillAmount(0.7f);
    AddBubble(canvas, "Bubble", {{-300, 180}, {320, 340}}, EmojiSprite(U'🐟'));
    const GaugeParts timer = AddRingGauge(canvas, "Timer", {{90, 220}, {220, 220}});
    timer.bar.SetFillAmount(0.7f);
    AddIcon(timer.frame, Layout::Fill({50, 50}), Icon::Plant);
    AddButton(canvas, "Play", {{0, -130}, {620, 210}}, {.text = "Start", .icon = Icon::Play});
    AddButton(canvas, "Off", {{-230, -360}, {380, 140}},
              {.text = "300", .icon = Icon::Wood, .color = Palette::Disabled});
    AddSpinner(AddButton(canvas, "Wait", {{230, -360}, {380, 140}}, {.color = Palette::Reward}).face,
               {.size = {90, 90}});
    const Icon icons[] = {Icon::Hammer, Icon::Plant, Icon::Shirt};
    const char* captions[] = {"Upgrade", "Garden", "Skins"};
    // The index picks the icon and its caption together, so both arrays need the same order and
    // length; the buttons stand at x -300, 0 and 300.
    for (int i = 0; i < 3; ++i)
        AddBadge(AddButton(canvas, captions[i], {{(i - 1) * 300.0f, -660}, {210, 220}},
                           {.icon = icons[i], .color = Palette::Info, .caption = captions[i]})
                     .background);
}

void addDialogPieces(SceneObject& canvas) {
    // Order is depth here: the dimmer goes over the backdrop, and the rays, icon and panel go over
    // the dimmer. Pieces added to the panel are placed from the panel, not the canvas, so the well
    // at y 80 is centred at -150 + 80 = -70 on the canvas.
    AddDimmer(canvas);
    AddRays(canvas, {{0, 660}, {900, 900}});
    AddIcon(canvas, {{0, 700}, {240, 240}}, Icon::Wood);
    Image& panel = AddPanel(canvas, "Panel", {{0, -150}, {920, 1200}});
    AddTitle(panel, "Completed!", Layout::At(Anchor::Top, {0, -20}, TitleSize));
    AddText(panel, "Text", {{0, 390}, {760, 150}}, "A long line of text wraps inside its own rectangle.");
    Image& well = AddTile(panel, "Well", {{0, 80}, {800, 420}});
    // Six cells in three columns make two rows, which need at least 2 * 236 = 472 of height. The
    // well is 420 high, so the list has more content than it can show at once.
    ScrollList& list =
        ScrollList::Create(well, "List", Layout::Fill({0, 12}), {.columns = 3, .cellSize = {236, 236}, .padding = 14});
    for (const Icon icon : {Icon::Lock, Icon::House, Icon::Gift, Icon::Flower, Icon::Star, Icon::Heart})
        AddIcon(AddTile(list.Content(), "Cell", {.size = {236, 236}}, Palette::White), Layout::Fill({36, 36}), icon);
    AddButton(panel, "Reward", {{0, -260}, {620, 170}},
              {.text = "Get 400", .icon = Icon::Video, .color = Palette::Reward});
    AddButton(panel, "Retry", {{60, -440}, ButtonSize}, {.text = "Retry", .icon = Icon::Retry});
    AddButton(panel, "Close", {{-300, -440}, IconButtonSize}, {.icon = Icon::Close, .color = Palette::Danger});
}

// Removing the canvas at the end keeps one screen from showing up in the picture of the next.
void snapScreen(Studio& studio, const std::string& label, void (*addPieces)(SceneObject&)) {
    SceneObject& canvas = addBackdrop();
    addPieces(canvas);
    studio.Step();
    studio.Snap(label);
    studio.Remove(canvas);
}

// Places a picture and its name in a grid of five columns, filled from the top left; index must
// not be negative. Index 7 gives row 1 and column 2, so x is 0 and y is 870 - 210 = 660. The name
// is centred 96 lower and is 40 high, which puts its top edge 1 below the 150 high picture.
void addCaptioned(SceneObject& canvas, int index, SpritePtr sprite, std::string_view name) {
    constexpr int Columns = 5;
    const int row = index / Columns, column = index % Columns;
    const Vector2 place{(column - 2) * 210.0f, 870 - row * 210.0f};
    AddPicture(canvas, "Picture", {place, {150, 150}}, std::move(sprite));
    AddText(canvas, "Name", {place - Vector2{0, 96}, {200, 40}}, std::string(name), 32);
}

void addIcons(SceneObject& canvas) {
    // The cell comes from the enum value, less one because None is skipped, so a gap in the values
    // would leave an empty cell. The hand below reaches up to y -200: five rows of icons fit above
    // it, and a sixth, centred at -180, would run into it.
    for (const Icon icon : EnumValues<Icon>())
        if (icon != Icon::None)
            addCaptioned(canvas, int(icon) - 1, IconSprite(icon), EnumName(icon));
    AddPicture(canvas, "Hand", {{0, -500}, {480, 600}}, HandSprite());
}

void addEmoji(SceneObject& canvas) {
    // Covers the sky and grass, so the emoji stand on a plain panel colour.
    AddPicture(canvas, "Paper", Layout::Fill(), nullptr, Palette::Panel);
    int index = 0;
    for (const std::string name : EmojiNames())
        addCaptioned(canvas, index++, Resources::Load<SpritePtr>("Emoji/Emoji" + name), name);
}

const GalleryPage KitPage("screens", [](Studio& studio) {
    studio.Sheet({.columns = 4, .width = 540, .height = 960});
    snapScreen(studio, "Overlay", addOverlayPieces);
    snapScreen(studio, "Dialog", addDialogPieces);
    snapScreen(studio, "Icons", addIcons);
    snapScreen(studio, "Emoji", addEmoji);
});

const GalleryPage FullSizePage("screens-full-size", [](Studio& studio) {
    studio.Sheet({.columns = 2, .width = 1080, .height = 1920});
    snapScreen(studio, "Overlay", addOverlayPieces);
    snapScreen(studio, "Dialog", addDialogPieces);
});

const GalleryPage WorldPage("screens-in-scene", [](Studio& studio) {
    studio.Sheet({.columns = 2, .width = 540, .height = 540});
    studio.AddFloor();
    SceneObject& canvas = WorldCanvas::Create(SceneObject::Create("Speaker"), "Thought", {.position = {0, 1, 0}});
    AddBubble(canvas, "Bubble", {{0, 100}, {320, 340}}, EmojiSprite(U'🥥'));
    AddGauge(canvas, "Health", {{0, -120}, {400, 60}}).bar.SetFillAmount(0.6f);
    AddOutlinedText(canvas, "Name", {{0, -210}, {400, 90}}, "Castaway");
    for (const Vector3 eye : {Vector3{0, 1.5f, -3}, Vector3{5, 3, 2}}) {
        // The step follows the move of the camera, so the canvas has a frame to react to the new
        // eye before its picture.
        studio.View(eye, {0, 1, 0});
        studio.Step();
        studio.Snap("Facing the camera");
    }
});

const GalleryPage GesturesPage("screens-gestures", [](Studio& studio) {
    // Also the number of columns, so each gesture gets a row of its own. The pictures are 0.19
    // seconds apart, from 0.19 to 7 * 0.19 = 1.33 seconds after Show.
    constexpr int Frames = 7;
    studio.Sheet({.columns = Frames, .width = 270, .height = 240});
    for (const Gesture gesture : EnumValues<Gesture>()) {
        SceneObject& canvas = addBackdrop();
        const std::string name(EnumName(gesture));
        AddTutorial(
            canvas,
            {.text = name + " to play", .gesture = gesture, .from = {260, 860}, .to = {780, 1000}, .textHeight = 1280})
            .Show();
        for (int frame = 0; frame < Frames; ++frame) {
            studio.Step(0.19f);
            studio.Snap(name);
        }
        studio.Remove(canvas);
    }
});

} // namespace
} // namespace Keldor::Playtest
