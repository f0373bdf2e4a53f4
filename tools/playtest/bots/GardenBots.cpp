#include "engine/physics/Collider.h"
#include "levels/camp/gardenharvest/GardenHarvestGameController.h"
#include "levels/camp/gardenharvest/HarvestPlantController.h"
#include "levels/camp/gardenplant/GardenPlantGameController.h"
#include "levels/camp/gardenplant/SeedsController.h"
#include "levels/camp/gardenprep/GardenPrepGameController.h"
#include "levels/camp/gardenprep/GardenPrepHoeController.h"
#include "levels/camp/gardenwater/GardenWaterGameController.h"
#include "levels/camp/gardenwater/WateringCanController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

/// Fingers move over the plot at about this many pixels a second.
constexpr float DragSpeed = 900;

/// A point of the level's plot, in the space of the level's root.
Vector2 onPlot(const LevelControllerBase& level, Vector3 local) {
    return ScreenPointOf(level.GetTransform().TransformPoint(local));
}

/// Where a person would touch something that lies about.
Vector2 middleOf(const SceneObject& thing) {
    return ScreenPointOf(thing.GetComponent<Collider>()->WorldBounds().Center());
}

Task<> dragTo(Bot& bot, Vector2 point) {
    co_await (bot.IsDown() ? bot.MoveTo(point, Distance(bot.Position(), point) / DragSpeed) : bot.Press(point));
}

/// The nearest to the finger of the things that are still to be done, by where they stand in the world.
template <class Thing>
const Thing* nearest(const Bot& bot, const std::vector<const Thing*>& things) {
    const Thing* best = nullptr;
    float bestDistance = Infinity;
    for (const Thing* thing : things)
        if (const float distance = Distance(ScreenPointOf(thing->GetTransform().Position()), bot.Position());
            distance < bestDistance) {
            best = thing;
            bestDistance = distance;
        }
    return best;
}

Task<> hoe(Bot& bot, const GardenPrep::GardenPrepGameController& level) {
    using State = GardenPrep::GardenPrepGameController::State;
    co_await bot.Notice([&] { return level.CurrentState() == State::Playing; });
    bot.Phase("hoeing");
    // Rows across the soil, from the front to the back and again, until the weeds are gone.
    constexpr float Edge = 0.85f, RowStep = 0.25f;
    while (level.CurrentState() == State::Playing) {
        for (float z = -Edge; z <= Edge + 0.01f && level.CurrentState() == State::Playing; z += RowStep * 2) {
            co_await dragTo(bot, onPlot(level, {-Edge, 0.08f, z}));
            co_await dragTo(bot, onPlot(level, {Edge, 0.08f, z}));
            co_await dragTo(bot, onPlot(level, {Edge, 0.08f, z + RowStep}));
            co_await dragTo(bot, onPlot(level, {-Edge, 0.08f, z + RowStep}));
        }
    }
    co_await bot.Release();
    bot.Phase("hoed");
}

Task<> sow(Bot& bot, const GardenPlant::GardenPlantGameController& level) {
    using State = GardenPlant::GardenPlantGameController::State;
    const auto& seeds = *level.GetObject().GetComponentInChildren<GardenPlant::SeedsController>();
    co_await bot.Notice([&] { return level.CurrentState() == State::GettingItem; });
    bot.Phase("taking the seeds");
    while (level.CurrentState() == State::GettingItem) {
        co_await bot.Tap(middleOf(seeds.Pack()));
        co_await bot.Wait(0.5f);
    }
    co_await bot.Notice([&] { return level.CurrentState() != State::GettingItemWait; });
    bot.Phase("sowing");
    // Along each row of rings and back, and then a tap on each ring that still wants seeds, since a press always sows.
    constexpr float RowEnd = 1, RowSpacing = 0.64f, SoilTop = 0.09f;
    for (int row = -1; row <= 1 && level.CurrentState() == State::Playing; ++row) {
        co_await dragTo(bot, onPlot(level, {-RowEnd, SoilTop, row * RowSpacing}));
        co_await dragTo(bot, onPlot(level, {RowEnd, SoilTop, row * RowSpacing}));
    }
    co_await bot.Release();
    while (level.CurrentState() == State::Playing) {
        std::vector<const GardenPlant::GardenPlantCheckpointController*> open;
        for (const auto* spot :
             level.GetObject().GetComponentsInChildren<GardenPlant::GardenPlantCheckpointController>())
            if (spot->SeedCount() < GardenPlant::GardenPlantCheckpointController::ClearSeedCount)
                open.push_back(spot);
        const auto* spot = nearest(bot, open);
        if (!spot)
            break;
        co_await bot.Tap(ScreenPointOf(spot->GetTransform().Position()));
    }
    bot.Phase("sown");
}

Task<> water(Bot& bot, const GardenWater::GardenWaterGameController& level) {
    using State = GardenWater::GardenWaterGameController::State;
    const auto& can = *level.GetObject().GetComponentInChildren<GardenWater::WateringCanController>();
    co_await bot.Wait(1);
    bot.Phase("taking the can");
    while (level.CurrentState() == State::GettingItem) {
        co_await bot.Tap(middleOf(can.GetObject()));
        co_await bot.Wait(0.5f);
    }
    co_await bot.Notice([&] { return level.CurrentState() != State::GettingItemWait; });
    bot.Phase("watering");
    while (level.CurrentState() == State::Playing) {
        std::vector<const GardenWater::PlantController*> dry;
        for (const auto* plant : level.GetObject().GetComponentsInChildren<GardenWater::PlantController>())
            if (!plant->IsWatered())
                dry.push_back(plant);
        const auto* plant = nearest(bot, dry);
        if (!plant)
            break;
        co_await dragTo(bot, ScreenPointOf(plant->GetTransform().Position() + Vector3{0, 0.1f, 0}));
        co_await bot.Wait(0.1f);
    }
    co_await bot.Release();
    bot.Phase("watered");
}

Task<> harvest(Bot& bot, const GardenHarvest::GardenHarvestGameController& level) {
    using State = GardenHarvest::GardenHarvestGameController::State;
    co_await bot.Wait(1);
    bot.Phase("picking");
    while (level.CurrentState() == State::Playing) {
        std::vector<const GardenHarvest::HarvestPlantController*> ripe;
        for (const auto* plant : level.GetObject().GetComponentsInChildren<GardenHarvest::HarvestPlantController>())
            if (const Collider* collider = plant->GetObject().GetComponent<Collider>(); collider->IsEnabled())
                ripe.push_back(plant);
        const auto* plant = nearest(bot, ripe);
        if (!plant)
            break;
        co_await dragTo(bot, ScreenPointOf(plant->GetTransform().Position() + Vector3{0, 0.35f, 0}));
        co_await bot.Wait(0.1f);
    }
    co_await bot.Release();
    bot.Phase("picked");
}

const LevelBot HoeBot(hoe);
const LevelBot SowBot(sow);
const LevelBot WaterBot(water);
const LevelBot HarvestBot(harvest);

} // namespace
} // namespace Keldor::Playtest
