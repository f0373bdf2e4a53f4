/*
 * Both level bots share one coroutine, which waits a second and then hands the level's crafting
 * game to Craft.
 */
#include "levels/camp/gardenbuilding/GardenBuildingGameController.h"
#include "levels/woodcraft/buildinghouse/BuildingHouseGameController.h"
#include "playtest/bots/CraftingBot.h"

namespace Keldor::Playtest {
namespace {

template <class Level>
Task<> build(Bot& bot, const Level& level) {
    co_await bot.Wait(1);
    // The level must hold a CraftingGame by now, since the result is dereferenced.
    co_await Craft(bot, *level.GetObject().template GetComponentInChildren<Crafting::CraftingGame>());
}

const LevelBot BuildingHouseBot(build<BuildingHouse::BuildingHouseGameController>);
const LevelBot GardenBuildingBot(build<GardenBuilding::GardenBuildingGameController>);

} // namespace
} // namespace Keldor::Playtest
