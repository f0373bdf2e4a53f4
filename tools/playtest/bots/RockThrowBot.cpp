/*
 * Throws rocks at the targets one by one until the level reaches PreWin or a later state. Each
 * throw waits out Throwing and Loading, picks a target, turns the thrower by dragging sideways,
 * and lets go to release the rock.
 */
#include "levels/encounters/rockthrow/RockThrowGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace RockThrow;
using State = RockThrowGameController::State;

/// The bats, if there are any, come last.
const ThrowTarget& nextTarget(const RockThrowGameController& level, bool isFirstThrow) {
    const ThrowTarget* chosen = nullptr;
    // The first throw keeps the first target not yet hit, later ones the last. With A, B and C
    // standing, that is A, then C, then B. At least one must still stand.
    for (const Ref<ThrowTarget>& target : level.Targets())
        if (!target->IsHit() && !(isFirstThrow && chosen))
            chosen = target.Get();
    return *chosen;
}

// Turns the signed angle about the vertical into a drag length, so height plays no part.
float pixelsOffTarget(const RockThrowGameController& level, const ThrowTarget& target) {
    const auto& thrower = level.GetThrower();
    const Vector3 way = target.GetTransform().Position() - thrower.rockTemplate->GetTransform().Position();
    return SignedAngle(thrower.playerTransform->Forward(), way.Flat(), Vector3::Up) /
           RockThrowGameController::RotationMultiplier;
}

Task<> throwRocks(Bot& bot, const RockThrowGameController& level) {
    co_await bot.Wait(1.5f);
    for (bool isFirstThrow = true;; isFirstThrow = false) {
        co_await bot.Notice(
            [&] { return level.CurrentState() != State::Throwing && level.CurrentState() != State::Loading; });
        if (level.CurrentState() >= State::PreWin)
            break;
        const ThrowTarget& target = nextTarget(level, isFirstThrow);
        // Starts half the drag to one side, so that it is centred on the screen: for 200 pixels,
        // from 100 left to 100 right.
        co_await bot.Press({Screen::Center.x - pixelsOffTarget(level, target) / 2, 450});
        // The offset is measured anew before the second, shorter move, which takes out what the
        // first left over.
        for (const float seconds : {0.7f, 0.3f})
            co_await bot.MoveBy({pixelsOffTarget(level, target), 0}, seconds);
        bot.Phase("aimed");
        co_await bot.Wait(Hand::ReactionTime);
        co_await bot.Release();
    }
    bot.Phase("hit");
}

const LevelBot RockThrowBot(throwRocks);

} // namespace
} // namespace Keldor::Playtest
