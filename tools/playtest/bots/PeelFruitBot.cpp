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
    // A slash comes only once the finger has gone far enough past the last one, which earlier swipes may have left
    // anywhere: so the finger sweeps one way until it sees a slash, or reaches the edge, and then turns.
    co_await bot.Press(ShakeStart);
    float direction = -1;
    while (level.CurrentState() == State::FinalSlicing) {
        const auto before = level.CurrentFinalSliceState();
        co_await bot.MoveBy({direction * Stroke, 0}, 0.12f);
        const float x = bot.Position().x;
        if (level.CurrentFinalSliceState() != before || x <= 0 || x >= Screen::Width)
            direction = -direction;
    }
    co_await bot.Release();
    bot.Phase("opened");
}

const LevelBot PeelFruitBot(peel);

} // namespace
} // namespace Keldor::Playtest
