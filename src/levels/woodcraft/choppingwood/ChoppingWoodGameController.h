#pragma once

#include "engine/async/Subject.h"
#include "framework/MainLoopLevelController.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::ChoppingWood {

class AxeAnimation;
class AxeCutter;
class HorizontalGauge;
class Wood;
class WoodLocater;

/// Wood chopping: the logs come onto the block one after another, a head runs to and fro along a gauge, and a tap
/// swings the axe. In the good or the perfect band the log splits; elsewhere the swing misses and the log stays. It
/// cannot be lost.
class ChoppingWoodGameController : public MainLoopLevelController {
public:
    struct Settings {
        /// How many of the logs take part: the first ones.
        int woodCount = 0;
        /// Of the head, in lengths of the gauge a second.
        float moveSpeed = 0;
        /// Of the bands, as parts of the gauge; both are centred.
        float goodWidth = 0, perfectWidth = 0;
    };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<UITutorialControllerV2> tutorial;
        Ref<AxeAnimation> axe;
        /// In chopping order.
        std::vector<Ref<Wood>> woods;
        Ref<WoodLocater> locater;
        Ref<AxeCutter> axeCutter;
        Ref<HorizontalGauge> gauge;
        Settings settings;
    };

    explicit ChoppingWoodGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(std::move(definition)) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;
    Task<> chopTask(Wood& wood, ReactiveProperty<float>& ratio, CancellationToken token);
    /// Ends with the swing; whether it split the log.
    Task<bool> swingTask(float ratio, CancellationToken token);

    Definition _parts;
};

struct ChoppingWoodData : LevelDataBase {
    /// The template lays out this many logs.
    static constexpr int MaxWoodCount = 5;

    explicit ChoppingWoodData(const DataNode& node);

    ChoppingWoodGameController::Settings settings;
};

} // namespace Keldor::ChoppingWood
