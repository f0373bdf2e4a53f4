/*
 * Taps the middle of the screen until the tree has lost as many chips as the level's settings ask
 * for.
 */
#include "levels/woodcraft/cuttingdown/CuttingDownGameController.h"
#include "levels/woodcraft/cuttingdown/Tree.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace CuttingDown;

Task<> fell(Bot& bot, const CuttingDownGameController& level) {
    const Tree& tree = *level.GetObject().GetComponentInChildren<Tree>();
    co_await bot.Wait(1.5f);
    bot.Phase("chopping");
    // Counts chips and not taps, so a tap that knocks none out costs only another turn.
    while (tree.ChipsKnockedOut() < level.LevelDataAs<CuttingDownData>().settings.cutCount) {
        co_await bot.Tap(Screen::Center);
        co_await bot.Wait(0.3f);
    }
    bot.Phase("falling");
}

const LevelBot CuttingDownBot(fell);

} // namespace
} // namespace Keldor::Playtest
