#include "engine/physics/RigidBody.h"
#include "engine/widgets/Button.h"
#include "levels/camp/grill/GrillGameController.h"
#include "levels/camp/trap/TrapGame.h"
#include "levels/camp/trap/TrapGameController.h"
#include "levels/woodcraft/crafting/CraftingGame.h"
#include "levels/woodcraft/crafting/Workpiece.h"
#include "playtest/bots/CraftingBot.h"
#include "playtest/bots/GrillBot.h"

namespace Keldor::Playtest {
namespace {

using namespace Trap;

/// Into the stretch in which the basket catches the animal.
constexpr float CatchLead = 0.1f;
/// Seconds that a rewarded ad may take to come and pay.
constexpr float AdPatience = 8;

Task<> setTrap(Bot& bot, const TrapGameController& level) {
    const auto& crafting = *level.GetObject().GetComponentInChildren<Crafting::CraftingGame>();
    const auto& trap = *level.GetObject().GetComponentInChildren<TrapGame>();
    // A trap built again after a loss skips its crafting.
    const auto isCrafting = [&] {
        return crafting.GetObject().IsActiveInHierarchy() && !crafting.GetWorkpiece().IsFinished() &&
               !trap.GetObject().IsActiveInHierarchy();
    };
    if (isCrafting()) {
        co_await bot.Wait(1);
        if (isCrafting())
            co_await Craft(bot, crafting);
    }
    co_await bot.Until([&] { return trap.GetObject().IsActiveInHierarchy(); });
    bot.Phase("waiting");
}

Task<> choose(Bot& bot, const TrapGameController& level) {
    const auto& grill = *level.GetObject().GetComponentInChildren<Grill::GrillGameController>();
    co_await bot.Until([&] { return CanPress("NoThanks") || grill.GetObject().IsActiveInHierarchy(); });
    if (CanPress("NoThanks")) {
        bot.Phase("choosing");
        if (bot.GetHabits().takesOffers && CanPress("Keep")) {
            co_await bot.TapButton("Keep");
            const double start = Time::RealNow();
            co_await bot.Until([&] { return level.IsLevelCompleted() || Time::RealNow() - start > AdPatience; });
            if (level.IsLevelCompleted())
                co_return;
        }
        co_await bot.TapButton("NoThanks");
    }
    co_await bot.Until([&] { return grill.GetObject().IsActiveInHierarchy(); });
    co_await GrillFood(bot, grill);
}

/// The basket has been pulled down, by the bot or by an earlier tap: the walk has stopped, and there is no more to do
/// before the outcome.
bool hasDropped(const TrapGame& trap) {
    const Transform* basket = trap.GetTransform().Find("Basket");
    return basket && !basket->GetObject().GetComponent<RigidBody>()->IsKinematic();
}

Task<> catchAnimal(Bot& bot, const TrapGameController& level) {
    co_await setTrap(bot, level);
    const TrapGame& trap = *level.GetObject().GetComponentInChildren<TrapGame>();
    const AnimalController& animal = trap.GetAnimal();
    co_await bot.Notice([&] {
        return hasDropped(trap) || animal.WaypointValue() >= animal.CatchableWaypointRange().Min() + CatchLead;
    });
    if (hasDropped(trap)) {
        bot.Phase("dropped");
    } else {
        co_await bot.Tap(Screen::Center);
        bot.Phase("caught");
    }
    co_await choose(bot, level);
}

/// Pulls far too early, and the animal runs off. A catch that came before is played out.
Task<> scareAnimal(Bot& bot, const TrapGameController& level) {
    co_await setTrap(bot, level);
    const TrapGame& trap = *level.GetObject().GetComponentInChildren<TrapGame>();
    co_await bot.Notice([&] {
        return hasDropped(trap) || trap.GetAnimal().WaypointValue() > trap.GetSettings().minWaypointToPull + 0.2f;
    });
    if (hasDropped(trap)) {
        co_await choose(bot, level);
        co_return;
    }
    co_await bot.Tap(Screen::Center);
    bot.Phase("scared");
}

const LevelBot TrapBot(catchAnimal, scareAnimal);

} // namespace
} // namespace Keldor::Playtest
