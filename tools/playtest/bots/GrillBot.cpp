#include "playtest/bots/GrillBot.h"

#include "engine/core/Time.h"
#include "engine/widgets/Button.h"

namespace Keldor::Playtest {
namespace {

using namespace Grill;

/// Above the band's lower end, so that the food is plainly done when the button is pressed.
constexpr float DonenessMargin = 0.08f;
/// Between two looks at the skewer, to see which way it goes.
constexpr float SampleSeconds = 0.05f;

Task<> skewer(Bot& bot, const SkewerGame& game, const Skewer& stick) {
    bot.Phase("skewering");
    while (game.GetObject().IsActiveInHierarchy()) {
        const float before = stick.LocalY();
        const double start = Time::Now();
        co_await bot.Wait(SampleSeconds);
        const float velocity = (stick.LocalY() - before) / static_cast<float>(Max(Time::Now() - start, 1e-3));
        if (Abs(velocity) < 1e-3f || Abs(stick.LocalY()) >= game.GetSettings().moveAreaHeight * 0.5f)
            continue;
        co_await bot.TapIn(SecondsToMiddle(stick.LocalY(), velocity, game.GetSettings().moveAreaHeight * 0.5f),
                           Screen::Center);
        // A hit runs the stick through, a miss jabs: either way, look again once it is still.
        co_await bot.Wait(1.2f);
        if (Abs(stick.GetTransform().LocalPosition().x) < 1e-3f)
            co_return;
    }
}

} // namespace

Task<> GrillFood(Bot& bot, const GrillGameController& level) {
    const auto& game = *level.GetObject().GetComponentInChildren<SkewerGame>();
    const auto& stick = *level.GetObject().GetComponentInChildren<Skewer>();
    const auto& gauge = *level.GetObject().GetComponentInChildren<Gauge>();
    co_await bot.Wait(0.8f);
    co_await skewer(bot, game, stick);

    co_await bot.Until([&] { return gauge.IsActiveAndEnabled(); });
    bot.Phase("grilling");
    const float done = gauge.ClearRange().Min() + DonenessMargin;
    co_await bot.Until([&] { return gauge.Ratio() >= done; });
    bot.Phase("done");
    while (!level.IsLevelCompleted() && gauge.IsActiveAndEnabled()) {
        co_await bot.TapButton("Finish");
        co_await bot.Wait(0.5f);
    }
    bot.Phase("served");
}

namespace {

const LevelBot GrillBot(GrillFood);

} // namespace
} // namespace Keldor::Playtest
