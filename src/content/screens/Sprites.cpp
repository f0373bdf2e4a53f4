/*
 * Paints the screens' pictures in code, by laying stencil shapes over one another from the back to
 * the front, with y pointing up. A picture without a colour is kept in a static of its own
 * function, and one with a colour in the Coloured store of its painter. Both paint on the first
 * request and can be asked from several threads. PaintAhead merely makes those requests early on
 * workers, so a screen that comes sooner still gets its pictures.
 */
#include "content/screens/Sprites.h"

#include "content/Palette.h"
#include "content/screens/Painter.h"
#include "engine/async/Task.h"
#include "engine/core/Enum.h"

#include <mutex>

namespace Keldor::Screens {
namespace {

using S = Stencil;
using namespace Palette;

constexpr Color Shadow = Ink.WithAlpha(0.3f);

Color lighter(Color color, float amount) {
    return Lerp(color, White, amount);
}

/// Darker, and richer rather than greyer.
Color deeper(Color color, float amount) {
    // Multiplying a colour by itself lowers its weak channels more than its strong ones: 0.8 and
    // 0.2 become 0.64 and 0.04, a ratio of 16 instead of 4. That keeps the hue strong as it
    // darkens.
    return Lerp(color, (color * color).Shaded(0.55f), amount);
}

/// The sprites that one function has painted, by colour. A painting never changes, so one serves the whole program,
/// and a worker may paint it ahead.
template <SpritePtr (*Paint)(Color)>
class Coloured {
public:
    static SpritePtr In(Color color) {
        static Coloured painted;
        // Held while painting too, so no colour is painted twice, but a request for another colour
        // of the same painter waits as well. A Paint function must not call In for itself, since
        // the mutex cannot be locked again by the thread that holds it.
        const std::scoped_lock lock(painted._guard);
        for (const auto& [known, sprite] : painted._sprites)
            if (known == color)
                return sprite;
        return painted._sprites.emplace_back(color, Paint(color)).second;
    }

private:
    std::mutex _guard;
    std::vector<std::pair<Color, SpritePtr>> _sprites;
};

SpritePtr paintButton(Color color) {
    // The face starts 18 higher than the body, so a strip of the darker body shows below it as the
    // button's edge.
    const S body = S::Box({{7, 15}, {153, 163}}, 52), face = S::Box({{7, 33}, {153, 163}}, 52);
    // The line of light is one outline minus another moved down: at the top it runs from 160 - 11
    // = 149 to 158, and at the sides nothing is left. The borders must enclose the corners when
    // the sprite is sliced: the face's lower ones end at 33 + 52 = 85, within 86. A middle of 20
    // by 22 is left to stretch.
    return Painter(160, 170)
        .Fill(body.Grown(2).Moved({0, -9}), Shadow, 5)
        .Fill(body.Grown(6), Lerp(deeper(color, 1), Ink, 0.65f))
        .Fill(body, deeper(color, 0.6f))
        .Fill(face, color, lighter(color, 0.22f))
        .Fill(face.Grown(-5) - face.Grown(-3).Moved({0, -11}), White.WithAlpha(0.42f))
        .Fill(S::Ellipse({36, 135}, {12, 7}).Turned({36, 135}, 42), White.WithAlpha(0.75f))
        .ToSprite({70, 86}, {70, 62});
}

SpritePtr paintBar(Color color) {
    return Painter(72, 64)
        .Fill(S::Box({{1, 1}, {71, 63}}, 31), deeper(color, 0.22f), lighter(color, 0.15f))
        .Fill(S::Box({{18, 42}, {54, 54}}, 6), White.WithAlpha(0.45f))
        .ToSprite({32, 31}, {32, 31});
}

SpritePtr paintUprightBar(Color color) {
    const S pill = S::Box({{1, 1}, {63, 71}}, 31);
    // The bright fill is the pill cut by a copy moved 10 to the left, so the darker one below it
    // stays visible as a strip along the right side.
    return Painter(64, 72)
        .Fill(pill, deeper(color, 0.25f))
        .Fill(pill & pill.Moved({-10, 0}), color)
        .Fill(S::Box({{12, 18}, {24, 54}}, 6), White.WithAlpha(0.45f))
        .ToSprite({31, 32}, {31, 32});
}

SpritePtr paintRibbon(Color color) {
    Painter painter(320, 180);
    for (const float side : {-1.0f, 1.0f}) {
        // Measures x outwards from the middle at 160, so one set of points draws both tails: 146
        // becomes 306 on the right and 14 on the left.
        const auto at = [side](float x, float y) { return Vector2{160 + side * x, y}; };
        painter.Ink(S::Polygon({at(146, 122), at(62, 122), at(62, 16), at(146, 16), at(120, 69)}).Grown(5),
                    deeper(color, 0.5f), deeper(color, 0.3f), 6);
        painter.Fill(S::Polygon({at(98, 44), at(66, 44), at(66, 12)}), Lerp(deeper(color, 1), Ink, 0.5f));
    }
    // Painted after the tails, to cover their inner ends and the tops of the dark folds. The side
    // borders of 120 keep tails and folds whole, and only the 80 between them stretches.
    const S band = S::Box({{58, 42}, {262, 172}}, 22);
    return painter.Ink(band, deeper(color, 0.4f), deeper(color, 0.4f), 6)
        .Fill(S::Box({{58, 53}, {262, 172}}, 22), color, lighter(color, 0.2f))
        .Fill(S::Box({{76, 157}, {244, 164}}, 3.5f), White.WithAlpha(0.35f))
        .ToSprite({120, 0}, {120, 0});
}

SpritePtr paintPanel() {
    const S body = S::Box({{10, 22}, {230, 242}}, 68), face = S::Box({{22, 44}, {218, 230}}, 57);
    // Two offsets give the depth: Plank starts 11 above the body's foot and leaves a lip of Bark,
    // and Panel stops 9 below the face's top and leaves a band of shade there.
    return Painter(240, 252)
        .Fill(body.Grown(2).Moved({0, -11}), Shadow, 8)
        .Ink(body, Bark, Bark, 6)
        .Fill(S::Box({{10, 33}, {230, 242}}, 68), Plank)
        .Fill(face, PanelShade)
        .Fill(face & face.Moved({0, -9}), Panel)
        .ToSprite({92, 106}, {92, 94});
}

SpritePtr paintRays() {
    constexpr int Count = 12;
    constexpr Vector2 Middle{128, 128};
    const auto fadedRay = [=](Vector2 p) {
        const float reach = Distance(p, Middle), sector = 360.0f / Count;
        // Degrees from the axis of the nearest ray, 0 to 15 in a sector of 30. A ray reaches 7.5
        // to each side, so rays and gaps are equally wide.
        const float offAxis = Abs(Repeat(Atan2(p.y - Middle.y, p.x - Middle.x), sector) - sector / 2);
        // Turns the angle past the ray's edge into a length at this distance, so the edge is about
        // 1.5 pixels soft near the middle and far out alike.
        const float cover = Clamp01(0.5f - Radians(offAxis - sector / 4) * reach / 1.5f);
        // Runs from -0.8 on a ray at the middle, the strongest paint, to 0.8 off the rays. On a
        // ray it passes 0 at a reach of 63 and gets to 0.8 at 126, just inside the picture's edge.
        return 0.8f - 1.6f * cover * InverseLerp(126, 0, reach);
    };
    return Painter(256, 256)
        .Fill({fadedRay, {{0, 0}, Middle * 2}}, White)
        .Fill(S::Circle(Middle, 36), White.WithAlpha(0.8f), 50)
        .ToSprite();
}

SpritePtr paintBubble() {
    const S bubble =
        S::Box({{14, 66}, {306, 326}}, 104).Blended(S::Polygon({{128, 90}, {160, 22}, {192, 90}}).Grown(6), 18);
    return Painter(320, 340)
        .Ink(bubble, PanelShade, PanelShade, 8)
        .Fill(bubble & bubble.Moved({0, 12}), Panel, White)
        .ToSprite();
}

SpritePtr paintHand() {
    const Color shade = Lerp(White, Navy, 0.17f), crease = Lerp(shade, Ink, 0.6f);
    // Fingertip in the header lies on this finger, at 0.37 * 320 = 118 and 0.9 * 400 = 360, a
    // little below its top. If the finger or the canvas changes, that constant must follow.
    const S index = S::Stroke({{118, 200}, {118, 346}}, 60);
    const S curled = S::Stroke({{174, 170}, {174, 244}}, 56) | S::Stroke({{224, 170}, {224, 230}}, 54) |
                     S::Stroke({{264, 168}, {270, 208}}, 48);
    const S thumb = S::Stroke({{130, 122}, {76, 166}, {48, 204}}, 56);
    const S glove = S::Box({{92, 78}, {290, 214}}, 66).Blended(thumb, 14) | index | curled;
    const S cuff = S::Box({{116, 36}, {266, 92}}, 26);

    Painter painter(320, 400);
    painter.Fill((glove | cuff).Grown(6).Moved({6, -12}), Shadow, 10)
        .Ink(glove, shade, shade, 9)
        .Fill(glove & glove.Moved({-11, 12}), Lerp(White, shade, 0.25f), White, 2);
    // The creases lie where neighbouring fingers meet: the index finger ends at 118 + 30 = 148 and
    // the next begins at 174 - 28 = 146, hence 147.
    for (const Vector2 top : {Vector2{147, 256}, Vector2{200, 246}, Vector2{249, 226}})
        painter.Fill(S::Stroke({top, top - Vector2{0, 42}}, 8), crease, Ink);
    painter.Fill(S::Stroke({{88, 204}, {92, 172}}, 8), crease, Ink);
    return painter.Ink(cuff, deeper(Reward, 0.2f), lighter(Reward, 0.25f), 9)
        .Fill(S::Stroke({{140, 76}, {196, 76}}, 9), White.WithAlpha(0.55f))
        .ToSprite();
}

} // namespace

SpritePtr RoundedSprite() {
    // The extra 1 is the empty margin around the box, so the border ends just where the corner's
    // curve does.
    constexpr Vector2 Border{RoundedRadius + 1, RoundedRadius + 1};
    static const SpritePtr sprite =
        Painter(104, 104).Fill(S::Box({{1, 1}, {103, 103}}, RoundedRadius), White).ToSprite(Border, Border);
    return sprite;
}

SpritePtr DiscSprite() {
    static const SpritePtr sprite = Painter(192, 192).Fill(S::Circle({96, 96}, 94), White).ToSprite();
    return sprite;
}

SpritePtr RingSprite() {
    static const SpritePtr sprite = Painter(256, 256).Fill(S::Circle({128, 128}, 111).Edge(30), White).ToSprite();
    return sprite;
}

SpritePtr GlowSprite() {
    static const SpritePtr sprite = Painter(128, 128).Fill(S::Circle({64, 64}, 32), White, 38).ToSprite();
    return sprite;
}

SpritePtr RaysSprite() {
    static const SpritePtr sprite = paintRays();
    return sprite;
}

SpritePtr PanelSprite() {
    static const SpritePtr sprite = paintPanel();
    return sprite;
}

SpritePtr ButtonSprite(Color color) {
    return Coloured<paintButton>::In(color);
}

SpritePtr BarSprite(Color color) {
    return Coloured<paintBar>::In(color);
}

SpritePtr UprightBarSprite(Color color) {
    return Coloured<paintUprightBar>::In(color);
}

SpritePtr RibbonSprite(Color color) {
    return Coloured<paintRibbon>::In(color);
}

SpritePtr BubbleSprite() {
    static const SpritePtr sprite = paintBubble();
    return sprite;
}

SpritePtr HandSprite() {
    static const SpritePtr sprite = paintHand();
    return sprite;
}

void PaintAhead() {
    RunAhead([] {
        HandSprite();
        BubbleSprite();
        for (const Icon icon : EnumValues<Icon>())
            IconSprite(icon);
    });
    RunAhead([] {
        for (const auto paint : {RoundedSprite, DiscSprite, RingSprite, GlowSprite, RaysSprite, PanelSprite})
            paint();
    });
    // The colours of the camp's buttons and titles, which all stand when the camp is first built.
    RunAhead([] {
        // A colour that is not listed still works; it is painted when a screen first asks for it.
        for (const Color color : {Go, Info, Teal, Purple, Danger, Reward, Red, Magenta, Denim, Rock, Disabled})
            ButtonSprite(color);
        for (const Color color : {Danger, Info, Teal, Purple})
            RibbonSprite(color);
    });
}

} // namespace Keldor::Screens
