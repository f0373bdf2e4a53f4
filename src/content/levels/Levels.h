#pragma once

/// One function for each kind of level, in the file that holds its template, adds that kind to the LevelCatalog.
namespace Keldor::Levels {

void RegisterAll();

void RegisterCuttingDown();
void RegisterChoppingWood();
void RegisterPeelFruit();
void RegisterMakeFire();
void RegisterMakeBonfire();
void RegisterBuildingHouse();

void RegisterGrill();
void RegisterSpearFishing();
void RegisterTrap();
void RegisterGardenPrep();
void RegisterGardenPlant();
void RegisterGardenWater();
void RegisterGardenHarvest();
void RegisterGardenBuilding();
void RegisterSos();

void RegisterSlap();
void RegisterStatues();
void RegisterStatuesEscape();
void RegisterRockThrow();
void RegisterPirateShip();
void RegisterMosquito();

} // namespace Keldor::Levels
