#include "engine/core/Time.h"
#include "levels/encounters/slap/Gauges.h"
#include "levels/encounters/slap/SlapGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace Slap;
using State = SlapGameController::State;

/// Degrees of the swing.
constexpr float LeftEnd = BattleGauge::MinAngle, RightEnd = BattleGauge::MaxAngle, Middle = (LeftEnd + RightEnd) / 2;
/// Seconds between looks at the arrow.
constexpr float Glance = 0.05f;
/// Degrees a second that three looks may differ by and still be one sweep.
constexpr float SteadyWithin = 20;

struct Sight {
    double time;
    float angle;
};

/// Seconds from the last look until the arrow, swinging at `speed` degrees a second (negative leftwards), next stands
/// at `angle`.
float secondsUntil(float angle, const Sight& seen, float speed) {
    const float from = seen.angle;
    const float degrees = speed > 0 ? (angle >= from ? angle - from : (RightEnd - from) + (RightEnd - angle))
                                    : (angle <= from ? from - angle : (from - LeftEnd) + (angle - LeftEnd));
    return degrees / Abs(speed);
}

/// Watches the arrow over three looks that show one steady sweep, and stops it at `angle`.
Task<> stopAt(Bot& bot, const SlapGameController& level, float angle, const char* phase) {
    const BattleGauge& gauge = level.GetBattleGauge();
    const auto look = [&gauge] { return Sight{Time::RealNow(), gauge.ArrowAngle()}; };
    const auto speedOf = [](const Sight& from, const Sight& to) {
        return (to.angle - from.angle) / static_cast<float>(to.time - from.time);
    };
    for (;;) {
        co_await bot.Notice([&] { return level.CurrentState() == State::PlayerTurn && gauge.IsPlay(); });
        bot.Phase(phase);
        Sight first = look(), second = first, third = first;
        for (;;) {
            co_await bot.Wait(Glance);
            first = std::exchange(second, std::exchange(third, look()));
            const float early = speedOf(first, second), late = speedOf(second, third);
            if (first.time < second.time && early * late > 0 && Abs(early - late) < SteadyWithin)
                break;
        }
        const float speed = speedOf(first, third);
        const float wait = secondsUntil(angle, third, speed) - static_cast<float>(Time::RealNow() - third.time);
        co_await bot.TapIn(Max(wait, 0.0f), {Screen::Center.x, 700});
        co_await bot.Until([&] { return level.CurrentState() != State::PlayerTurn; });
    }
}

Task<> win(Bot& bot, const SlapGameController& level) {
    return stopAt(bot, level, Middle, "heavy slaps");
}

Task<> lose(Bot& bot, const SlapGameController& level) {
    return stopAt(bot, level, RightEnd, "light slaps");
}

const LevelBot SlapBot(win, lose);

} // namespace
} // namespace Keldor::Playtest
