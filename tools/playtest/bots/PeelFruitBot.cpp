#include "levels/woodcraft/peelfruit/PeelFruitGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace PeelFruit;
using State = PeelFruitGameController::State;

/// Pixels of one stroke: well past what counts as a swipe.
constexpr float Stroke = 260;
/// Of one stroke of the shake, across the screen.
constexpr float ShakeSeconds = 0.25f;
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
    // A change of direction counts from where the last one was seen, which earlier strokes may have left anywhere: from
    // one edge of the screen to the other, a stroke passes it. Aimed past the edge, the finger stops at it.
    co_await bot.Press(ShakeStart);
    bool isLeftwards = true;
    while (level.CurrentState() == State::FinalSlicing) {
        const float edge = isLeftwards ? -2 * Hand::PixelError : Screen::Width + 2 * Hand::PixelError;
        co_await bot.MoveTo({edge, ShakeStart.y}, ShakeSeconds);
        isLeftwards = !isLeftwards;
    }
    co_await bot.Release();
    bot.Phase("opened");
}

const LevelBot PeelFruitBot(peel);

} // namespace
} // namespace Keldor::Playtest
