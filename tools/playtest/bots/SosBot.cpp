/*
 * Writes three letters by dragging a finger over the level's writing area, then taps SosNext if it
 * can be pressed, and starts again when the area is next seen. A letter becomes a list of points,
 * which is fitted into a box on the screen and followed in one touch.
 */
#include "engine/widgets/Button.h"
#include "levels/camp/sos/SosGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

/// Points within a box from -1 to 1.
using Stroke = std::vector<Vector2>;

// Angles are in degrees; both ends are included, and a `to` below `from` runs the arc backwards.
void addArc(Stroke& stroke, Vector2 center, Vector2 radii, float from, float to) {
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / Steps);
        stroke.push_back(center + Vector2{Cos(angle) * radii.x, Sin(angle) * radii.y});
    }
}

Stroke strokeOf(char letter) {
    Stroke stroke;
    if (letter == 'O') {
        addArc(stroke, {}, {1, 1}, 90, 450);
    } else {
        // The first arc ends at y = 0.5 - 0.5 and the second starts at -0.5 + 0.5, so both meet at
        // the centre and the finger need not lift.
        addArc(stroke, {0, 0.5f}, {0.9f, 0.5f}, 25, 270);
        addArc(stroke, {0, -0.5f}, {0.9f, 0.5f}, 90, -155);
    }
    return stroke;
}

Task<> writeLetter(Bot& bot, char letter, Rect box) {
    constexpr float PixelsPerSecond = 520;
    for (const Vector2 point : strokeOf(letter)) {
        const Vector2 pixel = box.Center() + Vector2{point.x * box.Size().x, point.y * box.Size().y} / 2;
        co_await (bot.IsDown() ? bot.MoveTo(pixel, Distance(bot.Position(), pixel) / PixelsPerSecond)
                               : bot.Press(pixel));
    }
    co_await bot.Release();
}

Task<> write(Bot& bot, const Sos::SosGameController& level) {
    const Widget& area = *level.GetTransform().Find("WritingArea")->GetObject().GetComponent<Widget>();
    for (;;) {
        co_await bot.Notice([&] { return area.IsVisible(); });
        co_await bot.Wait(1.5f);
        bot.Phase("writing");
        const Rect rect = area.ScreenRect();
        const Vector2 letterSize{rect.Size().x * 0.22f, rect.Size().y * 0.6f};
        // Letters 0.22 wide at steps of 0.31 leave gaps of 0.09 of the area's width.
        for (int i = 0; i < 3; ++i)
            co_await writeLetter(bot, "SOS"[i],
                                 Rect::Around(rect.Center() + Vector2{(i - 1) * rect.Size().x * 0.31f, 0}, letterSize));
        bot.Phase("written");
        co_await bot.Wait(0.8f);
        if (CanPress("SosNext"))
            co_await bot.TapButton("SosNext");
    }
}

const LevelBot SosBot(write);

} // namespace
} // namespace Keldor::Playtest
