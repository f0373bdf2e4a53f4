#include "levels/woodcraft/peelfruit/PeelFruitGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace PeelFruit;
using State = PeelFruitGameController::State;

/// Pixels of one stroke: well past what counts as a swipe.
constexpr float Stroke = 260;
constexpr Vector2 SwipeStart{300, 970}, ShakeStart{670, 860};

Task<> peel(Bot& bot, const PeelFruitGameController& level) {
    bot.Phase("peeling");
    while (level.CurrentState() != State::FinalSlicing && level.CurrentState() != State::Win) {
        co_await bot.Notice(
            [&] { return level.CurrentState() == State::Idle || level.CurrentState() == State::FinalSlicing; });
        if (level.CurrentState() != State::Idle)
            continue;
        co_await bot.Swipe(SwipeStart, SwipeStart + Vector2{Stroke, -40}, 0.15f);
        co_await bot.Wait(0.3f);
    }
    bot.Phase("shaking");
    co_await bot.Press(ShakeStart);
    float direction = -1;
    while (level.CurrentState() == State::FinalSlicing) {
        co_await bot.MoveBy({direction * Stroke, 0}, 0.12f);
        direction = -direction;
    }
    co_await bot.Release();
    bot.Phase("opened");
}

const LevelBot PeelFruitBot(peel);

} // namespace
} // namespace Keldor::Playtest
