/*
 * Draws the camp as it grows, by noon and by night, and its parts from close by. Every page starts
 * from setUpCamp, which builds the island and returns the decorations. The pages then change the
 * shared PlayerData, have the camp follow it and take pictures. In the close-ups the order
 * matters, since each picture shows the state that the calls before it have led to.
 */
#include "Gallery.h"
#include "content/camp/Camp.h"
#include "content/camp/Decorations.h"
#include "content/camp/Shelters.h"
#include "content/characters/People.h"
#include "content/island/Island.h"
#include "day/ManModel.h"
#include "day/camp/DayChest.h"
#include "day/camp/GardenController.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "services/SaveData.h"

#include <fmt/format.h>

namespace Keldor::Playtest {
namespace {

using Environment::Period;
using SaveData::PlayerData;

/// The island, and a camp in which everything is unlocked.
Day::DecorationSystem& setUpCamp(Studio& studio, Period period) {
    PlayerData& player = PlayerData::Data();
    player.isUpgradeUnlocked = player.isBonfireUnlocked = player.isGardenUnlocked = true;
    Instantiate(BuildIsland).Play(Environment::Weather::Sunny, period, 0, studio.GetCamera());
    BuildTogether([] { AddCastaway(SceneObject::Create("Stand"), {Camp::CastawayPosition, {0, 180, 0}}); });
    // View wants a target, not an angle, so the pitch is turned into a point one unit ahead of the
    // camera.
    const Vector3 ahead = Quaternion::Euler(Camp::ViewPitch, 0, 0) * Vector3::Forward;
    studio.View(Camp::ViewPosition, Camp::ViewPosition + ahead, Camp::ViewFieldOfView);
    return Instantiate(Camp::BuildDecorations);
}

void drawLevels(Studio& studio, Period period) {
    Day::DecorationSystem& camp = setUpCamp(studio, period);
    PlayerData& player = PlayerData::Data();
    for (int level = 0; level <= Camp::DecorationLevels; ++level) {
        // Level 0 opens sheet 1 and level 4 opens sheet 2, so a sheet holds at most four levels.
        if (level % 4 == 0)
            studio.Sheet({.columns = 4, .width = 480, .height = 853, .suffix = fmt::format("-{}", level / 4 + 1)});
        player.isUpgradeUnlocked = player.isBonfireUnlocked = level > 0;
        player.isGardenUnlocked = level > 1;
        player.isGardenPlantGrowth = level > 2;
        // Puts the harvest 200 ahead at level 3 and 100 ahead at level 4. At the other levels it
        // is due now.
        player.harvestTime = Time::UtcNow() + (level == 3 ? 200 : level == 4 ? 100 : 0);
        player.upgradeHouseLevel = Min(level, Camp::ShelterLevels);
        player.upgradeDecoLevel = level;
        // Whole division: none of each animal up to level 4, one from 5 to 9, two from 10.
        player.cockCount = player.crabCount = player.rabbitCount = level / 5;
        player.dogCount = level > 8;
        // Comes after all the fields are written, so that the camp takes on the level as a whole.
        camp.Refresh();
        camp.GetDayChest().ShowOrHideIfNeed(level > 2 ? 5 : 1);
        studio.Step(1.5f);
        // This tiny picture is drawn just for its statistics, the triangles and draw calls that go
        // into the label.
        studio.GetRenderer().Draw(27, 48);
        const Renderer::Statistics cost = studio.GetRenderer().Stats();
        studio.Snap(fmt::format("Level {} {}/{}", level, cost.triangles, cost.drawCalls));
    }
}

void drawCloseUps(Studio& studio) {
    Day::DecorationSystem& camp = setUpCamp(studio, Period::Noon);
    PlayerData& player = PlayerData::Data();
    studio.Sheet({.columns = 4, .width = 440, .height = 440});
    const auto snap = [&](const char* label, const Site& site, float distance) {
        studio.Step(1);
        // The camera's height and the target's scale with the distance: at 4 the eye is 3 up and 4
        // back, and it looks at a point 0.4 up.
        studio.View(site.At(Vector3{0, 0.75f, -1} * distance), site.At({0, 0.1f * distance, 0}));
        studio.Snap(label);
    };
    camp.Refresh();
    snap("Waiting for seeds", Sites::Garden, 4);
    Day::GardenController::StartGrowth();
    for (const char* stage : {"Small", "Medium", "Ripe"}) {
        snap(stage, Sites::Garden, 4);
        // Takes off half of HarvestMins, in seconds, after each picture. So the three show the
        // garden just planted, halfway and at its full time.
        player.harvestTime -= Day::GardenController::HarvestMins * 30;
    }
    snap("Bonfire", Sites::Bonfire, 2.6f);
    snap("Lean-to", Sites::Shelter, 5);
    camp.GetDayChest().ShowOrHideIfNeed(5);
    snap("Chest", Sites::Chest, 2.8f);
    // The opening is started and not awaited. The second that the next snap runs first is what
    // plays it.
    camp.GetDayChest().PlayOpenAsync().Detach(camp);
    snap("Opened", Sites::Chest, 2.8f);
}

const GalleryPage NoonPage("camp-noon", [](Studio& studio) { drawLevels(studio, Period::Noon); });
const GalleryPage NightPage("camp-night", [](Studio& studio) { drawLevels(studio, Period::Night); });
const GalleryPage CloseUpPage("camp-close", drawCloseUps);

} // namespace
} // namespace Keldor::Playtest
