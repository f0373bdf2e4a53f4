#include "day/camp/DayChest.h"
#include "day/camp/HomeController.h"
#include "playtest/driver/Bot.h"
#include "services/SaveData.h"

// The camp's bot only opens the screens: each has a bot of its own, which also leaves it.
namespace Keldor::Playtest {
namespace {

/// Seconds after which a tap that did nothing is made again. The HUD forgets one that came while it slid in.
constexpr float Glance = 0.6f;

bool isHudShown() {
    return CanPress("Start");
}

Task<> waitForHud(Bot& bot) {
    co_await bot.Until(isHudShown);
    co_await bot.Wait(Glance);
}

/// Does nothing while the button is still locked away.
Task<> visit(Bot& bot, std::string button) {
    while (isHudShown() && CanPress(button)) {
        co_await bot.Tap(MiddleOf(*FindButton(button)));
        co_await bot.Wait(Glance);
    }
    co_await waitForHud(bot);
}

Task<> tryChest(Bot& bot) {
    constexpr float OpeningSeconds = 4;
    const Day::DayChest* chest = FindLast<Day::DayChest>();
    if (!chest || chest->IsOpened())
        co_return;
    // The camera may still be swinging back from a drag.
    const auto place = [chest] { return ScreenPointOf(chest->GetTreasurePosition()); };
    co_await bot.Notice([&] { return IsOnScreen(place()); });
    co_await bot.Tap(place());
    co_await bot.Wait(Glance);
    co_await bot.Until(isHudShown);
    co_await bot.Wait(OpeningSeconds);
    bot.Phase("chest");
}

Task<> useCamp(Bot& bot) {
    if (bot.GetHabits().takesOffers)
        co_await tryChest(bot);
    co_await visit(bot, "Garden");
    // A harvest leaves the plot bare.
    if (!SaveData::PlayerData::Data().isGardenPlantGrowth)
        co_await visit(bot, "Garden");
    co_await visit(bot, "Upgrade");
    co_await visit(bot, "Skin");
}

Task<> stay(Bot& bot, const Day::HomeController&) {
    co_await waitForHud(bot);
    bot.Phase("home");
    if (bot.GetHabits().usesCamp)
        co_await useCamp(bot);
    for (;;) {
        co_await bot.TapButton("Start");
        co_await bot.Wait(Glance);
    }
}

const LevelBot CampBot(stay);

} // namespace
} // namespace Keldor::Playtest
