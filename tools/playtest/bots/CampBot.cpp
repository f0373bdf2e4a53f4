#include "day/camp/HomeController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

Task<> stay(Bot& bot, const Day::HomeController&) {
    // The HUD forgets a press that was made while it slid in.
    for (;;) {
        co_await bot.TapButton("Start");
        co_await bot.Wait(0.5f);
    }
}

const LevelBot CampBot(stay);

} // namespace
} // namespace Keldor::Playtest
