#include "app/Game.h"
#include "day/camp/GardenController.h"
#include "day/camp/HomeGardenController.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "playtest/driver/TemporaryFolder.h"
#include "services/SaveData.h"
#include "support/LevelTest.h"

#include <filesystem>

namespace Keldor {
namespace {

using SaveData::PlayerData;

/// The real game and its garden's levels, on a campaign of one day that builds the garden and plants it, with saves
/// that last from one run to the next.
class GardenCycle : public GameTest {
protected:
    GardenCycle() {
        std::filesystem::copy(Game::FoldersOfProgram().assetsFolder + "/", assets.Path(),
                              std::filesystem::copy_options::recursive);
        assets.Write("GameData.txt", "Garden");
        assets.Write("Days/Garden.json", R"({"DayLevels": ["BuildGarden", "HoeGarden", "SowGarden", "WaterGarden"]})");
    }

    /// A new run on the same saves, at the camp once its HUD listens.
    void OpenAtCamp() {
        Launch({.dataFolder = saves.Path(), .assetsFolder = assets.Path()});
        Play().Start();
        ASSERT_TRUE(WaitUntil([] { return Playtest::CanPress("Start"); }));
        Play().Wait(1);
    }
    /// Opens a screen of the camp, before the bot would start the next day.
    void Press(const char* name) {
        ASSERT_TRUE(Playtest::CanPress(name)) << name;
        Tap(Playtest::MiddleOf(*Playtest::FindButton(name)));
        Play().Wait(ScreenSeconds);
        ASSERT_FALSE(Playtest::CanPress("Start")) << name;
    }
    /// The bot plays until the condition holds at the camp, and then the HUD comes to rest.
    void PlayUntilCamp(const std::function<bool()>& condition) {
        Play().PlayUntil([&] { return condition() && Playtest::CanPress("Start"); });
        Play().Wait(1);
    }

    static constexpr float ScreenSeconds = 3;
    TemporaryFolder assets, saves;
};

TEST_F(GardenCycle, IsBuiltSownAndWateredThenHarvestedPaidForASkinAndPlantedAgainAcrossRestarts) {
    OpenAtCamp();
    const int day = PlayerData::Data().currentDay;
    PlayUntilCamp([day] { return PlayerData::Data().currentDay > day; });
    EXPECT_TRUE(PlayerData::Data().isGardenUnlocked);
    EXPECT_TRUE(PlayerData::Data().isGardenPlantGrowth);
    EXPECT_GT(Day::GardenController::GetHarvestRemainTime(), 0);

    // The plants ripen while the game is closed.
    OpenAtCamp();
    ASSERT_TRUE(PlayerData::Data().isGardenPlantGrowth);
    Service<Clock>().utcOffset += Day::GardenController::GetHarvestRemainTime() + 1;
    Press("Garden");
    PlayUntilCamp([] { return !PlayerData::Data().isGardenPlantGrowth; });
    EXPECT_EQ(PlayerData::Data().cottonCount, Day::HomeGardenController::HarvestCotton);

    OpenAtCamp();
    EXPECT_EQ(PlayerData::Data().cottonCount, Day::HomeGardenController::HarvestCotton);
    // The wardrobe's bot buys what the cotton pays for, and the wardrobe leads on to the garden.
    Press("Skin");
    Play().PlayUntil([] { return PlayerData::Data().cottonCount < Day::HomeGardenController::HarvestCotton; });
    Play().Wait(1);
    Press("SkinGarden");
    PlayUntilCamp([] { return PlayerData::Data().isGardenPlantGrowth; });
    EXPECT_EQ(PlayerData::Data().currentDay, day + 1) << "planted in the garden, not in another day";
    OpenAtCamp();
    EXPECT_TRUE(PlayerData::Data().isGardenPlantGrowth);
    EXPECT_GT(Day::GardenController::GetHarvestRemainTime(), 0);
    EXPECT_LT(PlayerData::Data().cottonCount, Day::HomeGardenController::HarvestCotton);
}

} // namespace
} // namespace Keldor
