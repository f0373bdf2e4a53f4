/*
 * Waits for an attacking insect, taps it, pauses briefly and looks again. The loop has no end of
 * its own, so whatever runs the bot has to stop it.
 */
#include "levels/encounters/mosquito/InsectCluster.h"
#include "levels/encounters/mosquito/MosquitoGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace Mosquito;

// Takes the first match in the cluster's own order, and null if no living insect on the screen is
// in mid-attack.
const IInsecter* oldestBiter(const InsectCluster& cluster) {
    for (const Ref<IInsecter>& insect : cluster.Insecters())
        if (insect->IsAttacking() && !insect->IsAttackEnd() && !insect->IsDead() &&
            IsOnScreen(ScreenPointOf(insect->GetPoint())))
            return insect.Get();
    return nullptr;
}

Task<> swat(Bot& bot, const MosquitoGameController& level) {
    const InsectCluster& cluster = *level.GetObject().GetComponentInChildren<InsectCluster>();
    for (;;) {
        co_await bot.Notice([&] { return oldestBiter(cluster) != nullptr; });
        bot.Phase(fmt::format("{} insects", cluster.Insecters().size()));
        co_await bot.Wait(0.3f);
        // Looked up again after the pause, as the insect noticed before may have died or finished;
        // the tap then goes to another, or is left out.
        if (const IInsecter* insect = oldestBiter(cluster))
            co_await bot.Tap(ScreenPointOf(insect->GetPoint()));
        co_await bot.Wait(0.15f);
    }
}

const LevelBot MosquitoBot(swat);

} // namespace
} // namespace Keldor::Playtest
