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

/// Of the level's things that are still to be done, the one that the finger is nearest on the screen.
template <class Thing>
const Thing* nearestUndone(const Bot& bot, const LevelControllerBase& level, bool (*isDone)(const Thing&)) {
    const Thing* best = nullptr;
    float bestDistance = Infinity;
    for (const Thing* thing : level.GetObject().GetComponentsInChildren<Thing>())
        if (const float distance = Distance(ScreenPointOf(thing->GetTransform().Position()), bot.Position());
            !isDone(*thing) && distance < bestDistance) {
            best = thing;
            bestDistance = distance;
        }
    return best;
}

/// While the level plays, drags the finger over each thing still to be done, the nearest first, `lift` metres above
/// its origin; then lifts the finger.
template <class Thing, class Level>
Task<> dragOverEachUndone(Bot& bot, const Level& level, bool (*isDone)(const Thing&), float lift) {
    using State = typename Level::State;
    while (level.CurrentState() == State::Playing) {
        const Thing* thing = nearestUndone<Thing>(bot, level, isDone);
        if (!thing)
            break;
        co_await dragTo(bot, ScreenPointOf(thing->GetTransform().Position() + Vector3{0, lift, 0}));
        co_await bot.Wait(0.1f);
    }
    co_await bot.Release();
}

/// Taps the tool until the level takes it, and waits until it is in the hand.
template <class Level>
Task<> takeTool(Bot& bot, const Level& level, const SceneObject& tool) {
    using State = typename Level::State;
    co_await bot.Notice([&] { return level.CurrentState() >= State::GettingItem; });
    bot.Phase("taking the " + tool.Name());
    while (level.CurrentState() == State::GettingItem) {
        co_await bot.Tap(middleOf(tool));
        co_await bot.Wait(0.5f);
    }
    co_await bot.Notice([&] { return level.CurrentState() != State::GettingItemWait; });
}

Task<> hoe(Bot& bot, const GardenPrep::GardenPrepGameController& level) {
    using State = GardenPrep::GardenPrepGameController::State;
    co_await bot.Notice([&] { return level.CurrentState() == State::Playing; });
    bot.Phase("hoeing");
    // Rows across the soil, from the front to the back and again, until the weeds are gone: each pass half a furrow
    // from the last, so that none is missed.
    constexpr float Edge = 0.85f, RowStep = 0.085f;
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
    co_await takeTool(bot, level, level.GetObject().GetComponentInChildren<GardenPlant::SeedsController>()->Pack());
    bot.Phase("sowing");
    // Along each row of rings and back, and then a tap on each ring that still wants seeds, since a press always sows.
    constexpr float RowEnd = 1, RowSpacing = 0.64f, SoilTop = 0.09f;
    for (int row = -1; row <= 1 && level.CurrentState() == State::Playing; ++row) {
        co_await dragTo(bot, onPlot(level, {-RowEnd, SoilTop, row * RowSpacing}));
        co_await dragTo(bot, onPlot(level, {RowEnd, SoilTop, row * RowSpacing}));
    }
    co_await bot.Release();
    while (level.CurrentState() == State::Playing) {
        const auto* spot =
            nearestUndone<GardenPlant::GardenPlantCheckpointController>(bot, level, [](const auto& ring) {
                return ring.SeedCount() >= GardenPlant::GardenPlantCheckpointController::ClearSeedCount;
            });
        if (!spot)
            break;
        co_await bot.Tap(ScreenPointOf(spot->GetTransform().Position()));
    }
    bot.Phase("sown");
}

Task<> water(Bot& bot, const GardenWater::GardenWaterGameController& level) {
    co_await takeTool(bot, level,
                      level.GetObject().GetComponentInChildren<GardenWater::WateringCanController>()->GetObject());
    bot.Phase("watering");
    co_await dragOverEachUndone<GardenWater::PlantController>(
        bot, level, [](const GardenWater::PlantController& seedling) { return seedling.IsWatered(); }, 0.1f);
    bot.Phase("watered");
}

Task<> harvest(Bot& bot, const GardenHarvest::GardenHarvestGameController& level) {
    co_await bot.Wait(1);
    bot.Phase("picking");
    co_await dragOverEachUndone<GardenHarvest::HarvestPlantController>(
        bot, level,
        [](const GardenHarvest::HarvestPlantController& cotton) {
            return !cotton.GetObject().GetComponent<Collider>()->IsEnabled();
        },
        0.35f);
    bot.Phase("picked");
}

const LevelBot HoeBot(hoe);
const LevelBot SowBot(sow);
const LevelBot WaterBot(water);
const LevelBot HarvestBot(harvest);

} // namespace
} // namespace Keldor::Playtest
