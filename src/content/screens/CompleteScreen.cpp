/*
 * Builds the screen that ends a level: the stage with its prizes, the title, the buttons, the
 * material counters and the gauge. Parts are created under one canvas and then handed to the
 * controller, which receives the places for texts and rewards. The dial, needle and prize pictures
 * are drawn on first use and kept for later screens. Small components react in the late update to
 * what other objects show, without calls from the controller.
 */
#include "content/screens/CompleteScreen.h"

#include "content/props/Prizes.h"
#include "content/screens/Painter.h"
#include "content/screens/SharedScreens.h"
#include "engine/async/Task.h"
#include "engine/render/Still.h"

namespace Keldor::Screens {
namespace {

using Gauge = UICompleteCommonGauge;

constexpr Vector2 PrizePlace{0, 240};
constexpr int PrizePixels = 620;
/// The dial is a bow about a hub that lies far below it and is not shown.
constexpr float DialRadius = 640, DialThickness = 124, DialEndAngle = 39;
// The hub is at (490, -400) from the dial's lower left corner, so the top of the bow is 240 above
// the lower edge.
constexpr Vector2 DialSize{980, 330}, DialHub{DialSize.x / 2, 240 - DialRadius};

/// Shows its widget only while another object is active.
class Alongside : public Component {
public:
    explicit Alongside(SceneObject& leader) : _leader(leader) {}

    // Applied at once, so that no frame shows the old state.
    void OnEnable() override { OnLateUpdate(); }
    // True and false become alpha 1 and 0. The widget is hidden by alpha, not switched off, so
    // that this component goes on watching. Only the leader's own active flag counts, not its
    // parents'.
    void OnLateUpdate() override { GetObject().GetComponent<Widget>()->SetAlpha(_leader->IsActiveSelf()); }

private:
    Ref<SceneObject> _leader;
};

/// Swells its widget whenever a label's text changes.
class Throb : public Component {
public:
    explicit Throb(Label& label) : _label(label) {}

    // Taking the current text here keeps the mere appearance of the label from counting as a
    // change.
    void OnEnable() override { _text = _label->Text(); }
    void OnLateUpdate() override {
        constexpr float Swell = 0.16f, SettlePerFrame = 0.2f;
        // The exchange stores the current text and yields the one before. If they are equal, the
        // swell loses a fifth per update: 0.16, 0.128, 0.102. A change sets it back to 0.16 and
        // does not add to it, so a fast count never swells beyond 1.16.
        _swell = std::exchange(_text, _label->Text()) == _label->Text() ? Lerp(_swell, 0, SettlePerFrame) : Swell;
        GetTransform().SetLocalScale(Vector3::All(1 + _swell));
    }

private:
    Ref<Label> _label;
    std::string _text;
    float _swell = 0;
};

/// Enlarges a band's label while the needle is over that band.
class BandHighlight : public Component {
public:
    BandHighlight(Transform& needle, float from, float to) : _needle(needle), _from(from), _to(to) {}

    void OnLateUpdate() override {
        constexpr float LitScale = 1.35f, FollowPerFrame = 0.55f;
        // Euler angles may come as 350 where -10 is meant; DeltaAngle brings them back to the
        // signed range that the bands use.
        const float angle = DeltaAngle(0, _needle->LocalEulerAngles().z);
        // The lower border is excluded and the upper included, so a needle exactly on a shared
        // border lights one label, not two.
        const float scale = angle > _from && angle <= _to ? LitScale : 1;
        // The current scale serves as the state: each update closes 55% of the gap, so a lit label
        // goes from 1 to 1.19, then 1.28.
        GetTransform().SetLocalScale(Vector3::All(Lerp(GetTransform().LocalScale().x, scale, FollowPerFrame)));
    }

private:
    Ref<Transform> _needle;
    float _from, _to;
};

struct Band {
    float from, to; ///< The needle's angles.
    Color color;

    // The outer bands run on to 50 degrees, beyond the needle's reach. Cutting them 3 degrees past
    // the limit puts their label over the part that matters.
    float Middle() const { return (Max(from, -Gauge::LimitAngle - 3) + Min(to, Gauge::LimitAngle + 3)) / 2; }
};

// Neighbours share their borders, so there is no angle between -50 and 50 without a band. The
// outer ends lie beyond the dial's 39 degrees, and the bow cuts them off.
constexpr Band Bands[] = {{-50, -Gauge::OuterBandAngle, Palette::Coral},
                          {-Gauge::OuterBandAngle, -Gauge::InnerBandAngle, Palette::Reward},
                          {-Gauge::InnerBandAngle, Gauge::InnerBandAngle, Palette::Go},
                          {Gauge::InnerBandAngle, Gauge::OuterBandAngle, Palette::Reward},
                          {Gauge::OuterBandAngle, 50, Palette::Coral}};

/// From the hub.
Vector2 dialPoint(float angle, float radius) {
    // Angle 0 points straight up and positive angles go to the left, the same sense as a turn
    // about z, so places on the dial and the needle's rotation agree.
    return Vector2{-Sin(angle), Cos(angle)} * radius;
}

SpritePtr dialSprite() {
    static const SpritePtr sprite = [] {
        const auto bowOf = [](float radius, float width) {
            return Stencil::Arc(DialHub, radius, 90 - DialEndAngle, 90 + DialEndAngle, width);
        };
        const Stencil bow = bowOf(DialRadius, DialThickness);
        Painter painter(DialSize.x, DialSize.y);
        // The order matters: the smaller panel covers the middle of the ink and leaves a dark rim
        // 7 wide.
        painter.Fill(bow.Grown(19), Palette::Ink).Fill(bow.Grown(12), Palette::Panel);
        for (const Band& band : Bands) {
            const float inner = DialRadius - DialThickness, outer = DialRadius + DialThickness;
            const Stencil wedge = Stencil::Polygon({dialPoint(band.from, inner), dialPoint(band.from, outer),
                                                    dialPoint(band.to, outer), dialPoint(band.to, inner)});
            // Shrinking by 4 leaves a gap of 8 between neighbours, where the panel shows. The bow
            // is applied after that, so the band's curved sides are not shrunk with it.
            painter.Fill(wedge.Moved(DialHub).Grown(-4) & bow, band.color);
        }
        return painter.Fill(bowOf(DialRadius + 38, 20), Palette::White.WithAlpha(0.3f)).ToSprite();
    }();
    return sprite;
}

SpritePtr needleSprite() {
    static const SpritePtr sprite = [] {
        const Stencil drop = Stencil::Polygon({{26, 58}, {84, 58}, {55, 128}}).Grown(4) | Stencil::Circle({55, 46}, 35);
        return Painter(110, 146)
            .Ink(drop, Palette::PanelShade, Palette::White)
            .Fill(Stencil::Circle({55, 46}, 17), Palette::Danger)
            .ToSprite();
    }();
    return sprite;
}

Gauge& addGauge(WidgetParent parent) {
    Image& dial = AddPicture(parent, "Gauge", {{0, -205}, DialSize}, dialSprite());
    // The needle is an empty widget on the hub, and its picture sits 528 above it. Turning the
    // widget therefore swings the picture along the bow.
    Widget& needle = AddWidget(dial, "Needle", Layout::At(Anchor::BottomLeft, DialHub, {}));
    needle.GetTransform().SetLocalEulerAngles({0, 0, Gauge::LimitAngle});
    AddPicture(needle, "Point", {{0, DialRadius - 112}, needleSprite()->size}, needleSprite());
    for (const Band& band : Bands) {
        // The factor is asked of the gauge itself, so the label cannot differ from what the gauge
        // reckons for that angle. Larger factors get larger type: 3 gives a size of 74.
        const int factor = Gauge::FactorAt(band.Middle());
        const Layout place =
            Layout::At(Anchor::BottomLeft, DialHub + dialPoint(band.Middle(), DialRadius + 4), {180, 110});
        Label& label = AddOutlinedText(dial, "Factor", place, "×" + std::to_string(factor), 50 + 8 * factor);
        label.GetTransform().SetLocalEulerAngles({0, 0, band.Middle()});
        label.GetObject().AddComponent<BandHighlight>(needle.GetTransform(), band.from, band.to);
    }
    return dial.GetObject().AddComponent<Gauge>(needle.GetTransform());
}

// Each model gets its own static sprite, as the template makes one function per model. The picture
// is taken from -z, the side the prizes face.
template <Shape (*Model)()>
SpritePtr prizeSprite() {
    static const SpritePtr sprite =
        std::make_shared<Sprite>(Sprite{.texture = StillPicture(PrizePixels, PrizePixels,
                                                                [] {
                                                                    return Still{.parts = {{.mesh = Model().ToMesh()}},
                                                                                 .eye = {1.25f, 1.35f, -2.6f},
                                                                                 .lookAt = {0, 0.44f, 0}};
                                                                }),
                                        .size = {PrizePixels, PrizePixels}});
    return sprite;
}

/// The sunburst and the twinkling stars; the result holds the prizes.
Widget& addStage(WidgetParent parent) {
    Widget& stage = AddWidget(parent, "Stage", {PrizePlace, {PrizePixels, PrizePixels}});
    PopIn(stage, 0.1f);
    AddRays(stage, {{}, {1350, 1350}});
    AddPicture(stage, "Glow", {{}, {950, 950}}, GlowSprite(), Palette::FlameCore.WithAlpha(0.8f));
    constexpr Vector3 Stars[] = {{-345, 150, 110}, {360, 180, 84}, {-390, -70, 66}, {365, -40, 120}};
    for (const Vector3 star : Stars) {
        Image& icon = AddIcon(stage, {star.XY(), {star.z, star.z}}, Icon::Star);
        // Stars lean outwards, by their distance from the middle: 17 degrees to the left at x =
        // -345, 18 to the right at x = 360.
        icon.GetTransform().SetLocalEulerAngles({0, 0, star.x * -0.05f});
        // The opposite sign makes the lower stars shrink while the upper ones swell.
        Pulse(icon, star.y > 0 ? 0.14f : -0.14f);
    }
    return stage;
}

// The prizes fill the same stage, so which of them is seen depends on which of their partners is
// active.
void addPrize(Widget& stage, SpritePtr sprite, const Component& shownWith) {
    Image& prize = AddPicture(stage, "Prize", Layout::Fill(), std::move(sprite));
    Pulse(prize, 0.025f);
    prize.GetObject().AddComponent<Alongside>(shownWith.GetObject());
}

UICompleteCommonController::Material addMaterial(SceneObject& root, std::string name, Icon icon) {
    // The pivot is under the icon, where the flying ones land.
    const Layout corner{{-285, -100}, CounterSize, Anchor::TopRight, Anchor::TopRight, {0.12f, 0.5f}};
    const CounterParts counter = AddCounter(root, std::move(name), corner, icon);
    // Both icon and number watch the same label, so they swell together when the amount changes.
    counter.icon.GetObject().AddComponent<Throb>(counter.label);
    counter.label.GetObject().AddComponent<Throb>(counter.label);
    return {counter.frame, counter.label, IconSprite(icon)};
}

} // namespace

// Fills the static sprites early, so that building the screen finds them drawn. The results are
// not needed here. If a build comes while a sprite is still being drawn, the static's
// initialisation makes it wait.
void PaintDialAhead() {
    RunAhead([] {
        dialSprite();
        needleSprite();
    });
}

UICompleteCommonController& BuildCompleteScreen() {
    SceneObject& root = Canvas::Create(UIManager::CompletePath, Order::Screen);
    AddDimmer(root, 0.78f, Palette::DeepSea.Shaded(0.66f));
    Widget& stage = addStage(root);
    Label& title = AddTitle(root, "", {{0, 630}, {940, 220}});
    // The label's parent is popped in, not the label alone, so the title's background moves with
    // it. That parent must have a Widget.
    PopIn(*title.GetObject().Parent()->GetComponent<Widget>());

    const RewardButtonParts multiplied = AddRewardButton(root, "Multiply", {{0, -500}, {560, 200}}, "0", Icon::Wood);
    multiplied.label->SetFontSize(104);
    Pulse(multiplied.face, 0.04f);
    PopIn(multiplied.background, 0.2f);
    const ButtonParts plain =
        AddButton(root, "Collect", {{0, -715}, {400, 150}}, {.text = "0", .icon = Icon::Wood, .color = Palette::Info});
    const ButtonParts next = AddButton(root, "Next", {{0, -340}, ButtonSize}, {.text = "Continue", .icon = Icon::Play});
    PopIn(next.background, 0.2f);

    // The counters and the next button have to exist before the prizes, which take them as the
    // objects to follow.
    const auto wood = addMaterial(root, "Wood", Icon::Wood), cotton = addMaterial(root, "Cotton", Icon::Cotton);
    addPrize(stage, prizeSprite<Props::PrizeWood>(), *wood.counter);
    addPrize(stage, prizeSprite<Props::PrizeCotton>(), *cotton.counter);
    addPrize(stage, prizeSprite<Props::PrizeSeedlings>(), next.button);

    Gauge& gauge = addGauge(root);
    // The zeros and the empty title are placeholders for the controller's texts. Initialisers run
    // in their written order, so AddAcquired adds its part to the root after the others.
    return root.AddComponent<UICompleteCommonController>({.nextButton = next.button,
                                                          .winButton = plain.button,
                                                          .winRewardButton = multiplied.reward,
                                                          .titleText = title,
                                                          .wood = wood,
                                                          .cotton = cotton,
                                                          .winButtonMaterialImage = plain.icon,
                                                          .rewardButtonMaterialImage = multiplied.icon,
                                                          .winButtonText = plain.label,
                                                          .rewardButtonText = multiplied.label,
                                                          .acquired = AddAcquired(root),
                                                          .rewardGauge = gauge});
}

} // namespace Keldor::Screens
