#include "levels/woodcraft/choppingwood/ChoppingWoodGameController.h"
#include "levels/woodcraft/choppingwood/HorizontalGauge.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace ChoppingWood;

/// Too soon to aim at: the next pass through the middle is taken instead.
constexpr float LeastLead = 0.3f;
constexpr float Middle = 0.5f;

/// Seconds until the head next runs through the middle of the gauge, turning at its ends.
float secondsToMiddle(float position, float direction, float speed) {
    float seconds = SecondsToMiddle(position - Middle, direction * speed, Middle);
    // The head passes the middle once in each run from end to end.
    while (seconds < LeastLead)
        seconds += 1 / speed;
    return seconds;
}

Task<> chop(Bot& bot, const ChoppingWoodGameController& level) {
    const HorizontalGauge& gauge = *level.GetObject().GetComponentInChildren<HorizontalGauge>();
    const float speed = level.LevelDataAs<ChoppingWoodData>().settings.moveSpeed;
    const auto isShown = [&] { return gauge.GetObject().IsActiveInHierarchy(); };
    bot.Phase("chopping");
    while (!level.IsLevelCompleted()) {
        co_await bot.Notice(isShown);
        const float first = gauge.NormalizedHeadPosition();
        co_await bot.Wait(0.05f);
        if (!isShown())
            continue;
        const float second = gauge.NormalizedHeadPosition();
        if (second == first)
            continue;
        co_await bot.TapIn(secondsToMiddle(second, second > first ? 1 : -1, speed), Screen::Center);
        co_await bot.Until([&] { return !isShown() || level.IsLevelCompleted(); });
    }
    bot.Phase("done");
}

const LevelBot ChoppingWoodBot(chop);

} // namespace
} // namespace Keldor::Playtest
