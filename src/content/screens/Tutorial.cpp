/*
 * Shows the player a gesture, with a hand that acts it out in a loop and a line of text.
 * AddGestureHand builds the marks that the gesture needs and gives them to a GestureHand, which
 * derives the whole pose from one clock and the look on each late update. Only the clock carries
 * over between updates, so moving targets are followed and a restart needs no more than a time of
 * 0. Positions are screen points throughout, except the streak's, which count from the screen's
 * centre.
 */
#include "content/screens/Tutorial.h"

#include "content/screens/Kit.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/math/Ease.h"

namespace Keldor::Screens {
namespace {

/// The stretches of one showing of a gesture, in seconds, and how often the finger travels its way.
struct Timing {
    float approach, press, travel, linger, lift;
    int passes = 1;
    Ease ease = Ease::InOutSine;

    float Total() const { return approach + press + travel + linger + lift; }
};

Timing timingOf(Gesture gesture) {
    switch (gesture) {
    case Gesture::Tap: return {0.3f, 0.16f, 0, 0, 0.5f};
    case Gesture::RapidTap: return {0.11f, 0.07f, 0, 0, 0.14f};
    // The finger stays put in a Hold, and the travel time of 1.2 seconds is what fills the ring.
    // The 0.2 after it shows the ring full.
    case Gesture::Hold: return {0.3f, 0.1f, 1.2f, 0.2f, 0.45f};
    case Gesture::Swipe: return {0.35f, 0.08f, 0.42f, 0, 0.45f, 1, Ease::InOutCubic};
    case Gesture::Drag: return {0.35f, 0.2f, 1, 0.2f, 0.45f};
    // Four passes share the 2.4 seconds, 0.6 each. An even number brings the finger back to its
    // start, so the loop closes without a jump.
    case Gesture::Rub: return {0.3f, 0.1f, 2.4f, 0, 0.35f, 4};
    }
    return {};
}

// Decides both whether addWay builds the streak, dots and arrows and whether poseWay moves them,
// so the two always agree.
bool travels(Gesture gesture) {
    return gesture == Gesture::Swipe || gesture == Gesture::Drag || gesture == Gesture::Rub;
}

void placeOnScreen(const Widget& widget, Vector2 point) {
    widget.GetTransform().SetPosition({point, 0});
}

/// Acts a gesture out over and over, on real time.
class GestureHand : public Component {
public:
    struct Definition {
        TutorialLook look;
        Ref<Image> hand, touch, ripple, holdTrough, holdRing;
        Ref<Line> streak;
        std::vector<Ref<Image>> dots, arrows;
    };

    explicit GestureHand(Definition definition)
        : _parts(std::move(definition)), _timing(timingOf(_parts.look.gesture)) {
        // A traced shape is longer than a stroke, so it is drawn more slowly.
        if (_parts.look.way.size() > 1)
            _timing.travel *= 2;
    }

    void OnEnable() override {
        _time = 0;
        pose();
    }

    void OnLateUpdate() override {
        _time = Repeat(_time + Time::RealDelta(), _timing.Total());
        pose();
    }

private:
    // Asked anew for each pose, so the hand follows a target or camera that moves. Without a
    // target or a main camera the fixed point serves.
    static Vector2 pointOf(const Ref<Transform>& target, Vector2 otherwise) {
        const Camera* camera = Camera::Main();
        return target && camera ? camera->WorldToScreenPoint(target->Position()).XY() : otherwise;
    }

    float travelled(float time) const {
        const float start = _timing.approach + _timing.press;
        return InverseLerp(start, start + _timing.travel, time);
    }

    /// At that share of the way's length.
    Vector2 alongWay(float share) const {
        // Uses up the length stretch by stretch. With stretches of 100 and 300, a share of 0.5 is
        // 200: the first takes 100, and the rest is 100 / 300 of the second.
        float left = share * _length;
        for (std::size_t i = 1; i < _way.size(); ++i) {
            const float step = Distance(_way[i - 1], _way[i]);
            // The last stretch takes whatever is left, so a rounding error at a share of 1 cannot
            // run past the end. A stretch without length, as in a Tap, gives its end point instead
            // of dividing by zero.
            if (left <= step || i + 1 == _way.size())
                return Lerp(_way[i - 1], _way[i], step > 0 ? left / step : 1);
            left -= step;
        }
        return _way.front();
    }

    Vector2 fingerAt(float time) const {
        // Folds the passes into a walk there and back. With 4 passes, a quarter of the travel
        // gives 1, the far end, and half gives 2, which wraps to 0, the start. With 1 pass the
        // finger ends at 1 and stays there while it lingers and lifts.
        const float there = 1 - Abs(Repeat(travelled(time) * _timing.passes, 2) - 1);
        return alongWay(Eased(_timing.ease, there));
    }

    void pose() {
        const TutorialLook& look = _parts.look;
        const bool isTraced = travels(look.gesture) && look.way.size() > 1;
        _from = isTraced ? look.way.front() : pointOf(look.fromTarget, look.from);
        _to = isTraced ? look.way.back() : travels(look.gesture) ? pointOf(look.toTarget, look.to) : _from;
        // Holds at least two points in either case, which alongWay and the arrows of poseWay rely
        // on.
        _way = isTraced ? look.way : std::vector{_from, _to};
        _length = 0;
        for (std::size_t i = 1; i < _way.size(); ++i)
            _length += Distance(_way[i - 1], _way[i]);
        const float lifted = InverseLerp(_timing.Total() - _timing.lift, _timing.Total(), _time);
        // The larger of the way down and the way up. A Tap lasts 0.96 seconds: the height falls
        // from 1 to 0 by 0.3, stays there until 0.46, and then rises to 1 again.
        const float height = Max(1 - Eased(Ease::InQuad, _time / _timing.approach), Eased(Ease::OutCubic, lifted));
        poseHand(height, lifted);
        poseMarks(height);
        if (travels(look.gesture))
            poseWay(lifted);
    }

    /// `height` is 0 on the glass and 1 at rest above it.
    void poseHand(float height, float lifted) {
        constexpr Vector2 Hover{26, -34};
        constexpr float PressedTilt = 28, HoverTilt = 18, PressedScale = 0.9f, HoverScale = 1.06f, FadeSeconds = 0.15f;
        Transform& hand = _parts.hand->GetTransform();
        // The hand's pivot is its fingertip, so this puts the fingertip itself on the point, and
        // the tilt and scale below turn around it.
        placeOnScreen(*_parts.hand, fingerAt(_time) + Hover * height);
        hand.SetLocalEulerAngles({0, 0, Lerp(PressedTilt, HoverTilt, height)});
        hand.SetLocalScale(Vector3::All(Lerp(PressedScale, HoverScale, height)));
        // One that ends elsewhere fades out, to begin again unseen.
        const bool jumpsBack = travels(_parts.look.gesture) && _timing.passes % 2 == 1;
        // After an odd number of passes the finger is at the far end. It fades in over the first
        // 0.15 seconds and out over the second half of the lift, which hides the jump.
        _parts.hand->SetAlpha(jumpsBack ? Min(InverseLerp(0, FadeSeconds, _time), InverseLerp(1, 0.5f, lifted)) : 1);
    }

    void poseMarks(float height) {
        constexpr float RippleSeconds = 0.5f;
        placeOnScreen(*_parts.touch, fingerAt(_time));
        _parts.touch->SetAlpha(InverseLerp(0.6f, 0, height));

        // The ripple must be over before the loop starts again. For a RapidTap 0.11 + 0.5 would
        // pass the total of 0.32, so it is cut there.
        const float end = Min(_timing.approach + RippleSeconds, _timing.Total());
        const float spread = InverseLerp(_timing.approach, end, _time);
        placeOnScreen(*_parts.ripple, _from);
        _parts.ripple->GetTransform().SetLocalScale(Vector3::All(Lerp(0.35f, 1, Eased(Ease::OutQuad, spread))));
        _parts.ripple->SetAlpha(spread > 0 ? 1 - spread * spread : 0);

        if (_parts.holdRing) {
            placeOnScreen(*_parts.holdTrough, _from);
            _parts.holdRing->SetFillAmount(travelled(_time));
            _parts.holdTrough->SetAlpha(1 - height);
        }
    }

    void poseWay(float lifted) {
        constexpr int StreakPoints = 12;
        constexpr float StreakSeconds = 0.3f, DotSpacing = 62, ArrowLead = 24;
        _parts.streak->Points().clear();
        // Replays where the finger was over the last 0.3 seconds, newest first. Early in the loop
        // these times fall before the travel, and the points gather at the start of the way.
        for (int i = 0; i < StreakPoints; ++i)
            _parts.streak->Points().push_back(fingerAt(_time - StreakSeconds * i / StreakPoints) - Screen::Center);
        _parts.streak->SetAlpha(1 - lifted);

        // A way of 400 gets 6 dots, 67 apart, and one of 1500 gets all 16, 94 apart. At least 1
        // keeps the division below valid. No visible dot falls on the end itself, where the arrow
        // is.
        const int steps = Clamp(int(_length / DotSpacing), 1, int(_parts.dots.size()));
        for (int i = 0; i < int(_parts.dots.size()); ++i) {
            _parts.dots[i]->SetAlpha(i < steps ? 1 : 0);
            placeOnScreen(*_parts.dots[i], alongWay(float(i) / steps));
        }
        // Each arrow points along the way's last stretch at its end.
        const std::size_t last = _way.size() - 1;
        for (std::size_t i = 0; i < _parts.arrows.size(); ++i) {
            // The first arrow stands past the far end. The second, which only a Rub has, stands
            // past the start and points the opposite way, outwards.
            const Vector2 way = i == 0 ? _way[last] - _way[last - 1] : _way[0] - _way[1];
            placeOnScreen(*_parts.arrows[i], (i == 0 ? _to : _from) + way.Normalized() * ArrowLead);
            _parts.arrows[i]->GetTransform().SetLocalEulerAngles({0, 0, Atan2(way.y, way.x)});
        }
    }

    Definition _parts;
    Timing _timing;
    Vector2 _from, _to;
    std::vector<Vector2> _way;
    float _length = 0;
    float _time = 0;
};

void addWay(Widget& figure, GestureHand::Definition& parts) {
    constexpr int MostDots = 16;
    // Makes the most dots that can be needed at once, since the length of the way can change while
    // the gesture plays; poseWay hides the spare ones.
    for (int i = 0; i < MostDots; ++i) {
        Image& dot = AddPicture(figure, "Dot", {.size = {32, 32}}, DiscSprite(), Palette::Ink);
        AddPicture(dot, "Face", Layout::Fill({5, 5}), DiscSprite());
        parts.dots.emplace_back(dot);
    }
    parts.streak =
        AddWidget<Line>(figure, "Streak", {}, {.color = Palette::White.WithAlpha(0.75f), .width = 64, .taper = 0.1f});
    for (int i = 0; i < (parts.look.gesture == Gesture::Rub ? 2 : 1); ++i)
        parts.arrows.emplace_back(AddIcon(figure, {.size = {140, 140}}, Icon::ArrowRight));
}

} // namespace

SceneObject& AddGestureHand(WidgetParent canvas, const TutorialLook& look) {
    Widget& figure = AddWidget(canvas, "Figure");
    GestureHand::Definition parts{.look = look};
    if (travels(look.gesture))
        addWay(figure, parts);
    parts.ripple = AddPicture(figure, "Ripple", {.size = {270, 270}}, RingSprite());
    parts.touch = AddPicture(figure, "Touch", {.size = {116, 116}}, DiscSprite(), Palette::Yellow.WithAlpha(0.85f));
    if (look.gesture == Gesture::Hold) {
        Image& trough =
            AddPicture(figure, "HoldTrough", {.size = {230, 230}}, RingSprite(), Palette::Ink.WithAlpha(0.5f));
        parts.holdTrough = trough;
        parts.holdRing =
            AddWidget<Image>(trough, "HoldRing", Layout::Fill(), {.sprite = RingSprite(), .fill = Image::Fill::Radial});
    }
    // Added last, to lie over the other marks.
    parts.hand = AddPicture(figure, "Hand", {.size = {256, 320}, .pivot = Fingertip}, HandSprite());
    figure.GetObject().AddComponent<GestureHand>(std::move(parts));
    return figure.GetObject();
}

UITutorialControllerV2& AddTutorial(WidgetParent parent, const TutorialLook& look) {
    SceneObject& overlay = Canvas::Create(parent, "Tutorial", Order::Tutorial);
    SceneObject& figure = AddGestureHand(overlay, look);
    Label& text =
        AddOutlinedText(overlay, "Text", Layout::At(Anchor::Bottom, {0, look.textHeight}, {940, 230}), look.text, 88);
    Pulse(text, 0.025f);
    return overlay.AddComponent<UITutorialControllerV2>({.tutorialText = text, .figure = figure});
}

} // namespace Keldor::Screens
