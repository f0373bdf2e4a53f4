#pragma once

#include "engine/async/Routine.h"
#include "levels/camp/GardenChoreController.h"

namespace Keldor {
class UITutorialControllerV2;
}

namespace Keldor::GardenPlant {

class GardenPlantCheckpointController;
class SeedsController;

/// Sowing: the player takes the seed pack and drags it over the tilled plot; each marked spot takes three sowings. It
/// is won half a second after the last spot, and cannot be lost.
class GardenPlantGameController : public GardenChores::GardenChoreController {
public:
    enum class State { Waiting, GettingItem, GettingItemWait, Playing, WinWait, Win };

    struct Definition {
        Ref<Camera> playerCamera;
        Ref<SeedsController> seedsController;
        Ref<UITutorialControllerV2> tapTutorialController, swipeTutorialController;
        /// Where the pack flies to when it is picked up.
        Ref<Transform> idleHoldTransform;
        std::vector<Ref<GardenPlantCheckpointController>> allCheckpoints;
    };

    /// The pack hovers at this world height while it sows.
    static constexpr float SowingHeight = 1.1f;
    /// Metres that the pack goes between two sowings, unless the finger has just come down.
    static constexpr float SowingSpacing = 0.3f;
    static constexpr int SeedsPerSowing = 3;
    /// Seconds from the last spot to the win.
    static constexpr float WinDelay = 0.5f;

    explicit GardenPlantGameController(Definition definition)
        : GardenChoreController(definition.playerCamera), _parts(std::move(definition)) {}

    void OnStart() override;
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _currentState == State::Win; }

    State CurrentState() const { return _currentState; }
    /// The spots still to be sown.
    int SpotsLeft() const { return static_cast<int>(_parts.allCheckpoints.size()); }

private:
    void pickUp();
    Task<> takePackTask(CancellationToken token);
    void sow();
    void onSpotComplete(const GardenPlantCheckpointController& spot);
    Routine winRoutine();

    Definition _parts;
    Vector3 _lastSeedsPos;
    State _currentState = State::Waiting;
};

struct GardenPlantData : LevelDataBase {
    explicit GardenPlantData(const DataNode&) {}
};

} // namespace Keldor::GardenPlant
