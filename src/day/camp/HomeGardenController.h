#pragma once

#include "day/DayFlow.h"

namespace Keldor::Day {

class DayCamera;
class DecorationSystem;
class UIHomeGarden;

/// A visit to the garden: the flight there, the wait for the plants or the planting or the harvest, and the way back.
class HomeGardenController : public Component {
public:
    enum class GardenStatus {
        Lock, ///< There is no garden yet.
        Prep, ///< Ready for planting.
        Growth,
        Harvest,
    };
    enum class State { UI, Harvest, HarvestComplete, Plant, PlantComplete, Complete, Back };

    /// What a harvest pays, before any multiplier.
    static constexpr int HarvestCotton = 100;

    struct Definition {
        /// The levels of the harvest, and of the planting.
        DayDataPtr harvestDayData, gardenDayData;
        Ref<Camera> camera;
        Ref<UIHomeGarden> ui;
    };

    explicit HomeGardenController(Definition definition) : _definition(std::move(definition)) {}
    HomeGardenController(const HomeGardenController&) = delete;

    static GardenStatus GetGardenStatus();

    void Setup(DecorationSystem& decorationSystem, DayCamera& firstCamera, Camera& transitionCamera);
    /// Its object must be active.
    void StartGarden();
    /// The visit is over, and the camp's camera is in view again.
    bool IsCompleted() const { return _isCompleted; }
    Task<> PlayCamera(Ref<Camera> fromCamera, Ref<Camera> destCamera, bool isImmediately);

    /// Told each camera that comes into view; may be null.
    std::function<void(Camera&)> OnCameraChanged;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Task<> enterUI();
    void updateUI();
    Task<> enterHarvest();
    Task<> enterHarvestComplete();
    Task<> enterPlant();
    Task<> enterPlantComplete();
    Task<> enterComplete();
    Task<> enterBack();
    void startSequence(DayDataPtr dayData);
    void updateHarvest();
    void updatePlant();
    void updateSequence(State next);

    Definition _definition;
    Ref<DayCamera> _firstCamera;
    Ref<Camera> _transitionCamera;
    Ref<DecorationSystem> _decorationSystem;
    GardenStatus _gardenStatus = GardenStatus::Lock;
    bool _isCompleted = false;
    std::optional<DayFlow> _dayFlow;
    /// Last, so that a change in flight is dropped before all that it uses.
    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
};

} // namespace Keldor::Day
