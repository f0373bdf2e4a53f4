#pragma once

#include "engine/async/Routine.h"
#include "levels/camp/GardenChoreController.h"

namespace Keldor {
class UITutorialControllerV2;
}

namespace Keldor::GardenHarvest {

class HarvestPlantController;

/// The harvest: each ripe plant that the finger touches gives up its cotton into a coconut shell. When all are picked
/// the garden stops growing. It cannot be lost.
class GardenHarvestGameController : public GardenChores::GardenChoreController {
public:
    enum class State { Playing, PreWin, Win };

    struct Definition {
        Ref<Camera> playerCamera;
        Ref<UITutorialControllerV2> tutorialController;
        /// The shell that collects the cotton.
        Ref<SceneObject> coconut;
        std::vector<Ref<HarvestPlantController>> allPlants;
    };

    /// The shell slides in from this far along its forward, in this many seconds.
    static constexpr float CoconutApproach = 2.5f, CoconutSeconds = 2;
    static constexpr float WinDelay = 0.75f;

    explicit GardenHarvestGameController(Definition definition)
        : GardenChoreController(definition.playerCamera), _parts(std::move(definition)) {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _currentState == State::Win; }

    State CurrentState() const { return _currentState; }
    int PlantsLeft() const { return static_cast<int>(_parts.allPlants.size()); }

private:
    void pick();
    Routine winRoutine();

    Definition _parts;
    State _currentState = State::Playing;
};

struct GardenHarvestData : LevelDataBase {
    explicit GardenHarvestData(const DataNode&) {}
};

} // namespace Keldor::GardenHarvest
