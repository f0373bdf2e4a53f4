/*
 * Runs the registration function of each level kind in turn, which fills the level catalog.
 */
#include "content/levels/Levels.h"

namespace Keldor::Levels {

// A new kind needs its call here as well as its declaration in the header.
void RegisterAll() {
    RegisterCuttingDown();
    RegisterChoppingWood();
    RegisterPeelFruit();
    RegisterMakeFire();
    RegisterMakeBonfire();
    RegisterBuildingHouse();
    RegisterGardenBuilding();
    RegisterGardenPrep();
    RegisterGardenPlant();
    RegisterGardenWater();
    RegisterGardenHarvest();
    RegisterGrill();
    RegisterTrap();
    RegisterSos();
    RegisterSpearFishing();
    RegisterRockThrow();
    RegisterPirateShip();
    RegisterMosquito();
    RegisterSlap();
    RegisterStatues();
    RegisterStatuesEscape();
}

} // namespace Keldor::Levels
