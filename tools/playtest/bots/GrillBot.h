#pragma once

#include "levels/camp/grill/GrillGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {

/// Skewers the food and takes it off the fire once it is done. For the grill, and for the levels that host it.
Task<> GrillFood(Bot& bot, const Grill::GrillGameController& level);

} // namespace Keldor::Playtest
