/*
 * Builds widgets on a screen of 1080 by 1920 units, with the origin at the bottom left, and checks
 * their layout, drawing, fonts and pointer handling. Pointer tests queue input, step frames and
 * compare the letters that a trigger's events leave in a shared string. Drawing tests render the
 * fixture's canvas into a Sketch and inspect its vertices. Most expected numbers follow from the
 * screen's centre at (540, 960).
 */
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

class WidgetTest : public RuntimeTest {
protected:
    static Button& addButton(WidgetParent parent, const Layout& layout = {.size = {200, 200}}) {
        return AddWidget(parent, "Button", layout).GetObject().AddComponent<Button>();
    }

    /// Notes each of the trigger's events as a letter: Down, Up, Click, Begin, Move, End.
    void record(PointerTrigger& trigger) {
        // This table dies when the method returns while the subscriptions live on with the
        // trigger, so the lambda takes its letter by value. Several triggers may be recorded; they
        // all write to the same string.
        const std::pair<char, Observable<PointerEvent>> streams[] = {
            {'D', trigger.OnDown()},      {'U', trigger.OnUp()},   {'C', trigger.OnClick()},
            {'B', trigger.OnDragBegin()}, {'M', trigger.OnDrag()}, {'E', trigger.OnDragEnd()}};
        for (const auto& [letter, stream] : streams)
            stream.Subscribe(trigger, [this, letter](const PointerEvent& event) {
                events += letter;
                latest = event;
            });
    }

    // Takes frames + 2 steps: one for the press, one for each move and one for the release.
    // Counting from 1 makes the first move a real one and the last land exactly on the target.
    void drag(Vector2 from, Vector2 to, int frames) {
        Service<InputQueue>().Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Service<InputQueue>().Move(Lerp(from, to, float(i) / frames));
            Step();
        }
        Service<InputQueue>().Release();
        Step();
    }

    // Joins the batches in drawing order; each three vertices in a row form a triangle.
    std::vector<Sketch::Vertex> drawn() const {
        Sketch sketch;
        canvas.GetComponent<Canvas>()->Draw(sketch);
        std::vector<Sketch::Vertex> vertices;
        for (const Sketch::Batch& batch : sketch.batches)
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        return vertices;
    }

    SceneObject& canvas = Canvas::Create("Canvas");
    std::string events;
    PointerEvent latest;
};

TEST_F(WidgetTest, AnchorsAndOffsetsFollowTheParentsRectangle) {
    Widget& panel = AddWidget(canvas, "Panel", Layout::At(Anchor::BottomLeft, {300, 200}, {400, 100}));
    Widget& bar = AddWidget(panel, "Bar", Layout::Fill({10, 10}));
    Widget& tip = AddWidget(bar, "Tip", Layout::At(Anchor::Right, {-5, 0}, {10, 10}));
    // The panel spans (100, 150) to (500, 250), and the fill takes 10 off each side.
    EXPECT_EQ(bar.ScreenRect(), (Rect{{110, 160}, {490, 240}}));

    bar.SetOffsetMax({-190, bar.OffsetMax().y});
    EXPECT_EQ(bar.ScreenRect(), (Rect{{110, 160}, {310, 240}}));
    // The panel grows around its centre to 0..600 in x. The bar keeps its offsets, giving 0 + 10
    // and 600 - 190.
    panel.SetSize({600, 100});
    EXPECT_EQ(bar.ScreenRect(), (Rect{{10, 160}, {410, 240}}));
    EXPECT_TRUE(IsNear(tip.GetTransform().Position(), {405, 200, 0}));

    tip.GetTransform().SetPosition({500, 264, 0});
    // Measured from the anchor, the middle of the bar's right edge at (410, 200).
    EXPECT_EQ(tip.AnchoredPosition(), Vector2(90, 64));
}

TEST_F(WidgetTest, NewAnchorsKeepTheOffsets) {
    Widget& panel = AddWidget(canvas, "Panel", Layout::At(Anchor::BottomLeft, {300, 200}, {400, 100}));
    Widget& band = AddWidget(panel, "Band", Layout::Fill());
    band.SetAnchors({0, 0.25f}, {1, 0.75f});
    EXPECT_EQ(band.ScreenRect(), (Rect{{100, 175}, {500, 225}}));
    band.SetOffsetMax({-100, 10});
    band.SetAnchors({0, 0}, {0.5f, 0.5f});
    // The upper anchor is now the panel's centre (300, 200); adding the kept offset (-100, 10)
    // gives (200, 210).
    EXPECT_EQ(band.ScreenRect(), (Rect{{100, 150}, {200, 210}}));
}

TEST_F(WidgetTest, TemplatesAndClonesTakeTheirAnchorsFromTheNewParent) {
    Widget& made = Instantiate(
        []() -> Widget& {
            return SceneObject::Create("Made").AddComponent<Widget>(Layout::At(Anchor::Top, {0, -100}, {10, 10}));
        },
        &canvas.GetTransform());
    // The template was built without a parent, so its top anchor can only be resolved now: 1920 -
    // 100 = 1820. In the box, whose top is at 960 + 200, the clone lands at 1060.
    EXPECT_TRUE(IsNear(made.GetTransform().Position(), {540, 1820, 0}));
    const Widget& copy = Clone(made, &AddWidget(canvas, "Box", {.size = {400, 400}}).GetTransform());
    EXPECT_TRUE(IsNear(copy.GetTransform().Position(), {540, 1060, 0}));
}

TEST_F(WidgetTest, CanvasCoversTheScreenUnderAMovingParent) {
    SceneObject& level = SceneObject::Create("Level", {.position = {7, 1, 30}, .rotation = {0, 90, 0}});
    Button& button = addButton(Canvas::Create(level, "Overlay"), {{200, 300}, {100, 100}});
    // The parent's move and turn must not reach the canvas: after a step the button is again at
    // the screen's centre plus (200, 300).
    level.GetTransform().SetPose({-20, 0, 4}, Quaternion::Euler(0, 215, 0));
    Step();
    EXPECT_TRUE(IsNear(button.GetTransform().Position(), {740, 1260, 0}, 0.01f));
    EXPECT_EQ(Pointer::TargetAt({740, 1260}), &button.GetObject());
}

TEST_F(WidgetTest, FillsCoverTheirShareAndInheritAlpha) {
    const auto sliced =
        std::make_shared<Sprite>(Sprite{.size = {60, 60}, .borderLeftBottom = {20, 20}, .borderRightTop = {20, 20}});
    canvas.GetComponent<Widget>()->SetAlpha(0.5f);
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        Image& image = AddWidget<Image>(canvas, "Image", {.size = {200, 100}}, {.sprite = sliced, .fill = fill});
        for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
            image.SetFillAmount(amount);
            const std::vector<Sketch::Vertex> v = drawn();
            // Summing triangle areas also catches overlaps, which would make the total too large.
            // All fills go by area, the radial one too: 0.125 of 200 by 100 is 2500.
            float area = 0;
            for (std::size_t i = 0; i < v.size(); i += 3) {
                area += Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).Length() / 2;
                EXPECT_EQ(v[i].color.a, 0.5f);
            }
            EXPECT_NEAR(area, 200 * 100 * amount, 1) << int(fill);
        }
        // Keeps this image out of the next fill's drawing.
        image.SetEnabled(false);
    }
}

TEST_F(WidgetTest, TextWrapsOrShrinksAndIsDrawnInsideItsRectangle) {
    for (const char* text : {"Swipe down to chop the wood 🪓", "等级丰收天等级丰收天等级丰收天"}) {
        for (const bool wraps : {false, true}) {
            Label& label =
                AddWidget<Label>(canvas, "Label", {.size = {400, 300}}, {.text = text, .fontSize = 60, .wraps = wraps});
            // At font size 60, more than 120 in height means that the text took several lines;
            // without wrapping it has to shrink instead. The second text has no spaces, so it must
            // break between characters.
            EXPECT_EQ(label.TextSize().y > 120, wraps) << text;
            EXPECT_GT(label.TextSize().x, 250);
            const std::vector<Sketch::Vertex> vertices = drawn();
            EXPECT_FALSE(vertices.empty());
            for (const Sketch::Vertex& vertex : vertices)
                ASSERT_TRUE(Rect::Around(Screen::Center, {408, 308}).Contains(vertex.position.XY())) << text;
            // Also leaves nothing of this label in the vertices drawn for the next one.
            label.SetText("");
            EXPECT_TRUE(drawn().empty());
        }
    }
}

TEST_F(WidgetTest, FontsCoverThreeScriptsAndSurviveBrokenText) {
    for (const char32_t code : Fonts::Decode("Az09×天等级🐟⚠️"))
        EXPECT_TRUE(Fonts::Has(code)) << unsigned{code};
    EXPECT_FALSE(Fonts::GetGlyph('1', 40).isEmoji);
    EXPECT_TRUE(Fonts::GetGlyph(U'🐟', 40).isEmoji);
    EXPECT_TRUE(Fonts::GetGlyph(U'级', 5000, 900).texture);
    // A stray continuation byte and a sequence cut short each become one replacement character.
    // The literal is split because the hex escape would otherwise take in the "b" after it.
    EXPECT_EQ(Fonts::Decode("a\x80"
                            "b\xE5\xA4"),
              U"a\uFFFDb\uFFFD");
}

TEST_F(WidgetTest, MissingFontIsNamedOnceTextIsMeasured) {
    Restart({.fontsFolder = "nowhere"});
    // The canvas is made anew, as the fixture's own dates from before the restart. Neither
    // building the label nor stepping may throw; only measuring does.
    const Label& label = AddWidget<Label>(Canvas::Create("Canvas"), "Label", {}, {.text = "Hi"});
    Step();
    try {
        label.TextSize();
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_TRUE(std::string_view(error.what()).ends_with("nowhere/Quicksand-Bold.ttf"));
    }
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Button& button = addButton(canvas);
    int clicks = 0;
    button.Clicks().Subscribe(button, [&](Unit) { ++clicks; });
    Tap(Screen::Center);
    // Ends 80 from the centre of a button that reaches 100 to each side, so it still counts as a
    // click.
    drag(Screen::Center, Screen::Center + Vector2{80, 0}, 2);
    EXPECT_EQ(clicks, 2);

    drag(Screen::Center, {10, 10}, 2);
    drag({10, 10}, Screen::Center, 2);
    button.SetInteractable(false);
    Tap(Screen::Center);
    EXPECT_EQ(clicks, 2);
    // A call from code clicks even while the button is not interactable.
    button.Invoke();
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, TopmostTargetTakesThePointer) {
    SceneObject& front = Canvas::Create("Front", 5);
    Button& below = addButton(canvas);
    Button& above = addButton(canvas, {.size = {400, 20}});
    AddWidget<Image>(canvas, "Decoration", Layout::Fill(), {});
    // Turned, the thin strip covers the diagonal through (60, 60), but at (60, -60) it leaves the
    // button below free. The decoration lies over both and takes no pointer.
    above.GetTransform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Pointer::TargetAt(Screen::Center + Vector2{60, 60}), &above.GetObject());
    EXPECT_EQ(Pointer::TargetAt(Screen::Center + Vector2{60, -60}), &below.GetObject());
    above.GetTransform().SetLocalScale(Vector3::Zero);
    EXPECT_EQ(Pointer::TargetAt(Screen::Center), &below.GetObject());
    EXPECT_FALSE(above.GetWidget().IsVisible());
    EXPECT_FALSE(Pointer::IsOverWidget({10, 10}));

    Widget& cover = AddWidget(front, "Cover");
    // Without this a plain widget would let the pointer through, as the decoration does.
    cover.SetBlocksPointer(true);
    EXPECT_EQ(Pointer::TargetAt(Screen::Center), &cover.GetObject());
}

TEST_F(WidgetTest, DragReportsInOrderAndSurvivesItsTriggersDestruction) {
    auto& trigger = AddWidget(canvas, "Area", {.size = {300, 300}}).GetObject().AddComponent<PointerTrigger>();
    record(trigger);
    // Ten units are too short for a drag, so this stays a click.
    drag({540, 960}, {550, 960}, 2);
    EXPECT_EQ(std::exchange(events, ""), "DUC");
    drag({540, 960}, {940, 960}, 2);
    // The first move reports both begin and move. On release, up comes before end, and no click
    // follows a drag.
    EXPECT_EQ(std::exchange(events, ""), "DBMMUE");
    EXPECT_EQ(latest.pressPosition, Vector2(540, 960));
    EXPECT_EQ(latest.position, Vector2(940, 960));

    // Subscribed after the recorder, so the first move is still noted before the object goes.
    // Neither up nor end follows, although the drag itself plays on.
    trigger.OnDrag().Subscribe(trigger, [&](const PointerEvent&) { Destroy(trigger.GetObject()); });
    drag({540, 960}, {940, 960}, 2);
    EXPECT_EQ(events, "DBM");
    EXPECT_EQ(latest.delta, Vector2(200, 0));
}

TEST_F(WidgetTest, RestingFingerReportsNoMovement) {
    record(AddWidget(canvas, "Area").GetObject().AddComponent<PointerTrigger>());
    Service<InputQueue>().Press({100, 100});
    Service<InputQueue>().Move({200, 100});
    Step(2);
    EXPECT_EQ(latest.delta, Vector2(100, 0));
    Step();
    // The recorder changes its latest event only when one arrives, so a resting finger still
    // reports a drag, with no movement.
    EXPECT_EQ(latest.delta, Vector2());
}

TEST_F(WidgetTest, SceneObjectsArePressedUnlessAWidgetOrACardIsInTheWay) {
    SceneObject::Create("Camera").AddComponent<Camera>({});
    SceneObject& chest = SceneObject::Create("Chest", {.position = {0, 0, 5}});
    chest.AddChild("Lid").AddComponent<Collider>({.shape = ColliderShape::Box{}});
    // Stands between camera and chest but is a trigger volume, so it must not catch the press. The
    // collider that is hit belongs to the lid, and the press goes on to the chest above it.
    SceneObject::Create("Volume", {.position = {0, 0, 2}})
        .AddComponent<Collider>({.shape = ColliderShape::Box{}, .isTrigger = true});
    record(chest.AddComponent<PointerTrigger>());
    Tap(Screen::Center);
    Tap({10, 10});
    EXPECT_EQ(std::exchange(events, ""), "DUC");
    {
        // Held in a block of its own so that it ends before the last tap, where only the button is
        // in the way.
        const Subscription card = Service<InputQueue>().Swallow();
        Tap(Screen::Center);
    }
    addButton(canvas);
    Tap(Screen::Center);
    EXPECT_EQ(events, "");
}

TEST_F(WidgetTest, ListScrollsByItsCellsWithoutClickingThemAndSettlesAtItsEnds) {
    ScrollList& list = ScrollList::Create(canvas, "List", {.size = {500, 500}}, {.columns = 2});
    std::vector<Button*> cells;
    for (int i = 0; i < 9; ++i)
        record(*cells.emplace_back(&addButton(list.Content())));
    Step();
    // Nine cells in two columns make five rows of 200 with gaps of 20, plus a margin of 20 at both
    // ends, less the visible 500: 620.
    EXPECT_EQ(list.MaxOffset(), 5 * 220 - 20 + 2 * 20 - 500);
    const Vector2 hidden = cells[6]->GetWidget().ScreenRect().Center();
    // The fourth row lies below the list's lower edge, so it is cut off for the pointer as well.
    EXPECT_FALSE(cells[6]->GetWidget().IsVisible());
    EXPECT_EQ(Pointer::TargetAt(hidden), nullptr);

    drag({430, 860}, {430, 1160}, 6);
    // The cell under the finger gets down and up, but neither click nor drag, because the list
    // takes the drag over.
    EXPECT_EQ(events, "DU");
    StepSeconds(2);
    // The finger moved only 300 of the 620; the swing after release covers the rest and stops at
    // the end.
    EXPECT_EQ(list.Offset(), list.MaxOffset());
    EXPECT_EQ(Pointer::TargetAt(cells[8]->GetWidget().ScreenRect().Center()), &cells[8]->GetObject());

    drag({430, 1160}, {430, 0}, 30);
    // A pull of 1160 goes past the start, and the list then returns to exactly 0.
    EXPECT_LT(list.Offset(), 0);
    StepSeconds(2);
    EXPECT_EQ(list.Offset(), 0);
}

} // namespace
} // namespace Keldor
