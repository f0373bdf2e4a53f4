/*
 * Loads the game's real scenes, the loading screen and then the camp for players at several
 * stages, and snaps each with its HUD. The shared PlayerData is overwritten before every load, so
 * each camp starts from the player it is meant to show.
 */
#include "day/DayController.h"
#include "day/DayEnvironment.h"
#include "day/LoadingMain.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "playtest/gallery/Gallery.h"
#include "services/SaveData.h"
#include "ui/UIManager.h"

namespace Keldor::Playtest {
namespace {

using Environment::Period;
using SaveData::PlayerData;

// Stores grow with the day, so day 6 has 810 wood and 120 cotton. The harvest lies 100 ahead, so
// the garden is still growing.
PlayerData veteran(int day, int level, int animals) {
    return {.currentDay = day,
            .woodCount = 135 * day,
            .cottonCount = 20 * day,
            .isUpgradeUnlocked = true,
            .isGardenUnlocked = true,
            .isBonfireUnlocked = true,
            .upgradeHouseLevel = level,
            .upgradeDecoLevel = level + 1,
            .rabbitCount = animals,
            .cockCount = animals,
            .crabCount = animals,
            .harvestTime = Time::UtcNow() + 100,
            .isGardenPlantGrowth = true};
}

void snapCamp(Studio& studio, const PlayerData& player, Period period) {
    PlayerData::Data() = player;
    Scenes::Load(Day::DayController::SceneName);
    studio.Step();
    auto& environment = *FindLast<Day::DayEnvironment>();
    // Passes the environment's own light angle back in, so only the weather and the period are
    // chosen here.
    environment.Play(Environment::Weather::Sunny, period, environment.LightAngle(), *Camera::Main());
    studio.Step(2.5f);
    studio.Snap(fmt::format("Day {}, {}", player.currentDay, EnumName(period)));
}

/// What the player sees first: the title, and the camp with its HUD as it grows.
const GalleryPage Home("home", [](Studio& studio) {
    UIManager::Initialize();
    studio.Sheet({.columns = 5, .width = 405, .height = 720});
    Scenes::Load(Loading::LoadingMain::SceneName);
    studio.Step(0.5f);
    studio.Snap("Loading");
    // Ten pictures in two rows of five: the loading screen and four camps at noon, then the
    // evening and four camps at night.
    for (const Period period : {Period::Noon, Period::Night}) {
        for (const PlayerData& player : {PlayerData(), veteran(6, 1, 0), veteran(15, 5, 1), veteran(42, 10, 2)})
            snapCamp(studio, player, period);
        if (period == Period::Noon)
            snapCamp(studio, veteran(10, 3, 1), Period::Evening);
    }
});

} // namespace
} // namespace Keldor::Playtest
