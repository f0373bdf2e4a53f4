#pragma once

#include "day/camp/HomeGardenController.h"
#include "day/camp/UISkin.h"
#include "day/camp/UIUpgrade.h"

/// The three screens that the camp's HUD opens. Each is a new active child, for the home controller to hide.
namespace Keldor::Camp {

/// "UIUpgrade", with the buttons UpgradeHouse, UpgradeDeco and UpgradeBack.
UIUpgrade& AddUpgradeScreen(SceneObject& parent);
/// "UISkin", with a button of each skin's name, SkinGarden and SkinBack. The catalogue comes from "Skins.json"; a bad
/// file throws a DataError.
Day::UISkin& AddWardrobe(SceneObject& parent);
/// "HomeGarden": the garden's camera, its two sequences, and the screen "UIHomeGarden", with the buttons GardenSeed,
/// GardenSkip, GardenHarvest and GardenBack. `parent` stands at the world's origin.
Day::HomeGardenController& AddGardenScreen(SceneObject& parent);

} // namespace Keldor::Camp
