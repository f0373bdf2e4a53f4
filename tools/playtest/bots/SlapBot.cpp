#include "levels/encounters/slap/Gauges.h"
#include "levels/encounters/slap/SlapGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace Slap;
using State = SlapGameController::State;

/// Degrees of the swing: its ends and its middle.
constexpr float LeftEnd = BattleGauge::MinAngle, RightEnd = BattleGauge::MaxAngle, Middle = (LeftEnd + RightEnd) / 2;
constexpr float SwingDegrees = RightEnd - LeftEnd;
/// Seconds between the two looks that tell which way the arrow swings.
constexpr float Glance = 0.05f;

/// Seconds until the arrow, swinging as seen, next stands at `angle`.
float secondsUntil(float angle, float seen, bool isRightward, float sweepSeconds) {
    const float degreesPerSecond = SwingDegrees / sweepSeconds;
    const float ahead = isRightward ? (angle >= seen ? angle - seen : (RightEnd - seen) + (RightEnd - angle))
                                    : (angle <= seen ? seen - angle : (seen - LeftEnd) + (angle - LeftEnd));
    return ahead / degreesPerSecond;
}

/// Stops the arrow at `angle` in each of the player's turns.
Task<> stopAt(Bot& bot, const SlapGameController& level, float angle, const char* phase) {
    const BattleGauge& gauge = level.GetBattleGauge();
    for (;;) {
        co_await bot.Notice([&] { return level.CurrentState() == State::PlayerTurn && gauge.IsPlay(); });
        bot.Phase(phase);
        const float first = gauge.ArrowAngle();
        co_await bot.Wait(Glance);
        if (!gauge.IsPlay())
            continue;
        const float seen = gauge.ArrowAngle();
        const float sweepSeconds = BattleGauge::MoveTime / (gauge.Speed() * gauge.Delay());
        float wait = secondsUntil(angle, seen, seen >= first, sweepSeconds);
        // Too soon to aim at: the next pass.
        if (wait < Hand::TimeError * 2)
            wait += 2 * sweepSeconds;
        co_await bot.TapIn(wait, {Screen::Center.x, 700});
        co_await bot.Until([&] { return !gauge.IsPlay(); });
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
