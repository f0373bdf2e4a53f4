/*
 * Plays the four garden chores, hoeing, sowing, watering and harvesting, by pressing and dragging
 * at points of the plot that are projected to the screen. Each test opens its level and lets it
 * get ready, then checks tools, counts, haptics and saved flags against the input given so far.
 * Several finish with the bot, which goes on from the state that the manual input left. The finger
 * stays down from Press to Release, so the moves in between belong to one drag.
 */
#include "content/Palette.h"
#include "content/camp/Garden.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "levels/camp/gardenharvest/GardenHarvestGameController.h"
#include "levels/camp/gardenharvest/HarvestPlantController.h"
#include "levels/camp/gardenplant/GardenPlantGameController.h"
#include "levels/camp/gardenplant/SeedsController.h"
#include "levels/camp/gardenprep/GardenPrepGameController.h"
#include "levels/camp/gardenprep/GardenPrepHoeController.h"
#include "levels/camp/gardenwater/GardenWaterGameController.h"
#include "levels/camp/gardenwater/WateringCanController.h"
#include "playtest/driver/Sight.h"
#include "services/SaveData.h"
#include "support/LevelTest.h"

#include <algorithm>

namespace Keldor {
namespace {

using SaveData::PlayerData;

class GardenChoresTest : public LevelTest {
protected:
    /// A point of the plot, in the space of the level's root, as the screen shows it.
    Vector2 OnPlot(Vector3 local) const {
        // The point is raised by 0.09 before it is projected. A caller that wants another height
        // has to allow for this: a y of -0.09 ends at 0, as for the sand in the watering test.
        return Playtest::ScreenPointOf(Level().GetTransform().TransformPoint(local + Vector3{0, 0.09f, 0}));
    }
    template <class T>
    static int ActiveCount(std::string_view name) {
        // Inactive objects are filtered out here, and the name is matched by its beginning, so
        // numbered or suffixed names count too.
        int count = 0;
        for (const T* each : FindAll<T>())
            count += each->GetObject().IsActiveInHierarchy() && each->GetObject().Name().starts_with(name);
        return count;
    }
    static int Count(HapticPattern pattern) {
        return static_cast<int>(std::count(Pulses().begin(), Pulses().end(), pattern));
    }
    // The sum over the three colour channels, from 0 for equal colours to 3 for black against
    // white. Alpha is left out.
    static float Difference(Color a, Color b) { return Abs(a.r - b.r) + Abs(a.g - b.g) + Abs(a.b - b.b); }
};

TEST_F(GardenChoresTest, TheHoeLaysMarksOnlyWhileItMovesAndStaysOverTheSoil) {
    using GardenPrep::GardenPrepGameController;
    Open("HoeGarden");
    auto& level = Find<GardenPrepGameController>();
    auto& hoe = Find<GardenPrep::GardenPrepHoeController>();
    ASSERT_TRUE(WaitUntil([&] { return level.CurrentState() == GardenPrepGameController::State::Playing; }));
    Play().Wait(0.5f);
    // No finger has been down yet, so half a second of play must leave the soil unmarked.
    EXPECT_EQ(level.MarkCount(), 0);

    Press(OnPlot({0.6f, 0, 0.2f}));
    Play().Wait(1);
    // The hoe needs time to travel to the finger and lays its marks on the way. After this second
    // it has arrived, so the next one must add none.
    const int marks = level.MarkCount();
    EXPECT_GT(marks, 5);
    Play().Wait(1);
    EXPECT_EQ(level.MarkCount(), marks) << "holding still";

    // At the soil's very edge the hoe stops a little short of the frame.
    MoveTo(OnPlot({0.98f, 0, 0.2f}));
    Play().Wait(1);
    // Compared in the space of the level's root, the same that OnPlot takes: the finger is at
    // 0.98, the hoe has to stop at 0.9.
    const Vector3 local = Level().GetTransform().InverseTransformPoint(hoe.GetTransform().Position());
    EXPECT_NEAR(local.x, 0.9f, 0.01f);
    Release();
}

TEST_F(GardenChoresTest, HoeingIsWonWithFourCheckpointsLeftAndTheWeedsGo) {
    Open("HoeGarden");
    Play().PlayLevel();
    const auto& level = Find<GardenPrep::GardenPrepGameController>();
    // Counted from the scene, so the expected number follows when checkpoints are added to the
    // plot or removed.
    const int all =
        static_cast<int>(Level().GetObject().GetComponentsInChildren<GardenPrep::CheckpointController>().size());
    EXPECT_EQ(level.CheckpointsReached(), all - GardenPrep::GardenPrepGameController::UnclearedCheckpoints);
    EXPECT_EQ(ActiveCount<GardenPrep::GardenPrepGrassController>("Weed"), 0);
    EXPECT_EQ(Find<GardenPrep::GardenPrepHoeController>().CurrentState(),
              GardenPrep::GardenPrepHoeController::State::Win);
    EXPECT_GT(Count(HapticPattern::MediumImpact), 0);
}

TEST_F(GardenChoresTest, EachPressSowsOnceAndARingFillsInThreeSowings) {
    using GardenPlant::GardenPlantGameController;
    using State = GardenPlantGameController::State;
    Open("SowGarden");
    auto& level = Find<GardenPlantGameController>();
    ASSERT_TRUE(WaitUntil([&] { return level.CurrentState() == State::GettingItem; }));
    // Only the pack can be taken.
    Press({540, 1800});
    Release();
    Play().Wait(0.5f);
    EXPECT_EQ(level.CurrentState(), State::GettingItem);
    Press(Playtest::ScreenPointOf(Find<GardenPlant::SeedsController>().Pack().GetTransform().Position()));
    Release();
    ASSERT_TRUE(WaitUntil([&] { return level.CurrentState() == State::Playing; }, 4));

    auto* spot = FindAll<GardenPlant::GardenPlantCheckpointController>().front();
    const Color start = Palette::Cream, end = Palette::Go;
    const auto ringColor = [&] {
        return spot->GetObject().GetComponentInChildren<MeshRenderer>()->GetMaterial().color;
    };
    const auto seeds = [] { return ActiveCount<GardenPlant::SeedController>("Seed"); };
    // The ring's colour after each sowing: unchanged after the first, about 0.22 of the way to the
    // end colour after the second, and the end colour itself after the third.
    const Color expected[] = {start, Lerp(start, end, 1 / 4.5f), end};
    for (int sowing = 0; sowing < 3; ++sowing) {
        SCOPED_TRACE(sowing);
        const int before = seeds();
        Press(Playtest::ScreenPointOf(spot->GetTransform().Position()));
        // Read straight after the press with no wait between, so the seeds have to be there by the
        // time Press returns.
        EXPECT_EQ(seeds(), before + GardenPlantGameController::SeedsPerSowing);
        EXPECT_EQ(spot->SeedCount(), sowing + 1);
        EXPECT_NEAR(Difference(ringColor(), expected[sowing]), 0, 0.01f);
        Play().Wait(0.5f);
        EXPECT_EQ(seeds(), before + GardenPlantGameController::SeedsPerSowing) << "holding still";
        Release();
    }
    // The third sowing turns the spot's collider off and takes the spot off the count, which
    // leaves 8.
    EXPECT_FALSE(spot->GetObject().GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(level.SpotsLeft(), 8);
}

TEST_F(GardenChoresTest, TheCanPoursOnlyOverTheSoilAndTheGardenGrowsWhenAllAreWatered) {
    using GardenWater::GardenWaterGameController;
    using GardenWater::WateringCanController;
    Open("WaterGarden");
    // Both flags are cleared first, so finding them true after the win shows that this run set
    // them.
    PlayerData::Data().isGardenUnlocked = PlayerData::Data().isGardenPlantGrowth = false;
    auto& level = Find<GardenWaterGameController>();
    auto& can = Find<WateringCanController>();
    Press(Playtest::ScreenPointOf(can.GetTransform().Position()));
    Release();
    ASSERT_TRUE(WaitUntil([&] { return level.CurrentState() == GardenWaterGameController::State::Playing; }, 4));

    Press(OnPlot({0.3f, 0, -0.3f}));
    EXPECT_EQ(can.CurrentState(), WateringCanController::State::Watering);
    EXPECT_NEAR(can.GetTransform().Position().y, GardenWaterGameController::CanHeight, 0.001f);
    const int drops = level.DropCount();
    // The first drop falls with the press itself. Holding still for half a second must not add a
    // second one.
    EXPECT_EQ(drops, 1);
    Play().Wait(0.5f);
    EXPECT_EQ(level.DropCount(), drops) << "holding still";
    // Over the sand beside the plot it only follows the finger.
    MoveTo(OnPlot({1.8f, -0.09f, -0.3f}));
    // Off the soil the can goes back to Idle though the finger is still down, and the drop count
    // stays as it was.
    EXPECT_EQ(can.CurrentState(), WateringCanController::State::Idle);
    EXPECT_EQ(level.DropCount(), drops);
    Release();

    // The bot takes over with one spot already poured on and waters what is left.
    Play().PlayLevel();
    EXPECT_TRUE(PlayerData::Data().isGardenUnlocked);
    EXPECT_TRUE(PlayerData::Data().isGardenPlantGrowth);
    EXPECT_EQ(can.CurrentState(), WateringCanController::State::Win);
    EXPECT_EQ(level.PlantsLeft(), 0);
}

TEST_F(GardenChoresTest, OverEverySeedlingTheCanIsSeenOverTheSoilAndPoursStraightDown) {
    using GardenWater::GardenWaterGameController;
    Open("WaterGarden");
    auto& level = Find<GardenWaterGameController>();
    auto& can = Find<GardenWater::WateringCanController>();
    Press(Playtest::ScreenPointOf(can.GetTransform().Position()));
    Release();
    ASSERT_TRUE(WaitUntil([&] { return level.CurrentState() == GardenWaterGameController::State::Playing; }, 4));

    // Starts inside out, so that the first corner sets all four bounds and the others can only
    // widen them.
    Vector2 soilMin{Infinity, Infinity}, soilMax{-Infinity, -Infinity};
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            // Each corner is half the soil's size from the middle. The bounds are taken on the
            // screen, where perspective may turn the soil into something other than an upright
            // rectangle.
            const Vector2 corner = OnPlot({x * Camp::SoilSize.x / 2, 0, z * Camp::SoilSize.y / 2});
            soilMin = {Min(soilMin.x, corner.x), Min(soilMin.y, corner.y)};
            soilMax = {Max(soilMax.x, corner.x), Max(soilMax.y, corner.y)};
        }
    const auto& pour = *can.GetObject().GetComponentInChildren<ParticleSystem>();
    const auto& body = *can.GetObject().GetComponentInChildren<MeshRenderer>();
    // Pressed once, and held while the loop moves from spot to spot, so all seedlings are visited
    // in a single drag.
    Press(OnPlot(Camp::PlantSpots().front().position));
    for (const Placement& spot : Camp::PlantSpots()) {
        SCOPED_TRACE(testing::Message() << "over the seedling at " << spot.position.x << ", " << spot.position.z);
        MoveTo(OnPlot(spot.position));
        // The particles' own up axis must point at the ground. A dot product above 0.99 allows a
        // tilt of about 8 degrees.
        EXPECT_GT(Dot(pour.GetTransform().Rotation() * Vector3::Up, Vector3::Down), 0.99f);
        const Vector2 seen = Playtest::ScreenPointOf(body.WorldBounds().Center());
        EXPECT_TRUE(seen.x > soilMin.x && seen.x < soilMax.x && seen.y > soilMin.y && seen.y < soilMax.y)
            << "the can is seen at " << seen.x << ", " << seen.y;
    }
    Release();
}

TEST_F(GardenChoresTest, ADragOverThePlantsPicksOneAFrameAndEndsTheGrowth) {
    using GardenHarvest::GardenHarvestGameController;
    Open("HarvestCotton");
    // Set beforehand, so that the false at the end shows that the harvest has cleared it.
    PlayerData::Data().isGardenPlantGrowth = true;
    auto& level = Find<GardenHarvestGameController>();
    Play().Wait(1);
    // The front row, in one stroke that is over all three within a single frame's travel each.
    Press(OnPlot({-0.64f, 0.3f, -0.64f}));
    MoveTo(OnPlot({0, 0.3f, -0.64f}));
    MoveTo(OnPlot({0.64f, 0.3f, -0.64f}));
    // Press and the two moves pass one plant each, at x of -0.64, 0 and 0.64, so three of nine are
    // gone and each has given one medium pulse.
    EXPECT_EQ(level.PlantsLeft(), 6);
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 3);
    Release();

    // The cotton of later plants lands at least the spacing after that of earlier ones.
    const float first = GardenHarvest::HarvestPlantController::ArrivalTime();
    Play().PlayLevel();
    // Six more plants have been picked since, each at least one spacing after the one before. The
    // 0.001 allows for rounding.
    EXPECT_GE(GardenHarvest::HarvestPlantController::ArrivalTime(),
              first + 6 * GardenHarvest::HarvestPlantController::PlantSpacing - 0.001f);
    EXPECT_FALSE(PlayerData::Data().isGardenPlantGrowth);
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 9);
}

} // namespace
} // namespace Keldor
