#pragma once

#include "levels/woodcraft/crafting/CraftingGame.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {

/// Carries the materials to their parts until all of them stand. For the bots of the levels that host the game.
Task<> Craft(Bot& bot, const Crafting::CraftingGame& game);

} // namespace Keldor::Playtest
