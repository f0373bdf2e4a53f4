#pragma once

#include "framework/MainLoopLevelController.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
class VirtualCamera;
} // namespace Keldor

namespace Keldor::CuttingDown {

class AxeTimeline;
class Tree;
class WaspGroup;

/// Tree felling: each tap swings the axe, and after the last stroke the tree falls. It cannot be lost.
class CuttingDownGameController : public MainLoopLevelController {
public:
    struct Settings {
        int cutCount = 0;
        /// Seconds from the fall, or from the wasps' assault, to the level's end.
        float cutOffDuration = 0;
        bool withWasps = false;
    };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<UITutorialControllerV2> tutorial;
        Ref<AxeTimeline> axe;
        Ref<Tree> tree;
        Ref<WaspGroup> waspGroup;
        /// The framings while chopping, and while the tree falls.
        Ref<VirtualCamera> cutLoopCamera, cutOffCamera;
    };

    explicit CuttingDownGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;
    Task<> cutLoopTask(CancellationToken token);
    Task<> idleHintTask(CancellationToken token);
    Task<> strokeTask(CancellationToken token);
    Task<> cutOffLoopTask(CancellationToken token);

    Definition _parts;
    Settings _settings;
};

struct CuttingDownData : LevelDataBase {
    /// Each stroke takes one of the tree's chips.
    static constexpr int MaxCutCount = 5;

    explicit CuttingDownData(const DataNode& node);

    CuttingDownGameController::Settings settings;
};

} // namespace Keldor::CuttingDown
