#pragma once

#include "engine/async/Routine.h"
#include "levels/camp/GardenChoreController.h"

namespace Keldor {
class UITutorialControllerV2;
}

namespace Keldor::GardenWater {

class PlantController;
class WaterDropController;
class WateringCanController;

/// Watering: the player takes the can and pours it over the plot; every seedling it passes over sprouts. When all
/// have sprouted the garden is unlocked and starts to grow. It cannot be lost.
class GardenWaterGameController : public GardenChores::GardenChoreController {
public:
    enum class State { GettingItem, GettingItemWait, Playing, WinWait, Win };

    struct Definition {
        Ref<Camera> playerCamera;
        Ref<WateringCanController> wateringCanController;
        /// Copied under its own parent for each wet mark.
        Ref<WaterDropController> waterDropTemplate;
        /// Where the can flies to when it is taken.
        Ref<Transform> idleHoldTransform;
        Ref<UITutorialControllerV2> tapTutorialController, swipeTutorialController;
        std::vector<Ref<PlantController>> allPlants;
    };

    /// The can hovers at this world height.
    static constexpr float CanHeight = 2.2f;
    /// Metres between two wet marks, at least.
    static constexpr float DropSpacing = 0.05f;
    /// Frames between two pouring pulses, at least.
    static constexpr int HapticFrames = 6;
    /// Seconds from the last seedling to putting the can down, and from then to the win.
    static constexpr float SproutedDelay = 1.5f, PutDownDelay = 0.75f;

    explicit GardenWaterGameController(Definition definition)
        : GardenChoreController(definition.playerCamera), _parts(std::move(definition)) {}

    void OnStart() override;
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _currentState == State::Win; }

    State CurrentState() const { return _currentState; }
    int PlantsLeft() const { return static_cast<int>(_parts.allPlants.size()); }
    int DropCount() const { return _dropCount; }

private:
    void pickUp();
    Task<> takeCanTask(CancellationToken token);
    void pour();
    void waterPlant(const Collider& collider);
    Routine winRoutine();

    Definition _parts;
    Vector3 _lastWaterDropPos;
    int _hapticCounter = 0, _dropCount = 0;
    State _currentState = State::GettingItem;
};

struct GardenWaterData : LevelDataBase {
    explicit GardenWaterData(const DataNode&) {}
};

} // namespace Keldor::GardenWater
