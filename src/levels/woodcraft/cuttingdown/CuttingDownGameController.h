#pragma once

#include "framework/LevelControllerBase.h"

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
class CuttingDownGameController : public LevelControllerBase {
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

    explicit CuttingDownGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

private:
    Task<> mainLoopTask(CancellationToken token);
    Task<> cutLoopTask(CancellationToken token);
    Task<> idleHintTask(CancellationToken token);
    Task<> strokeTask(CancellationToken token);
    Task<> cutOffLoopTask(CancellationToken token);

    Definition _parts;
    Settings _settings;
    bool _isLevelCompleted = false;
};

struct CuttingDownData : LevelDataBase {
    /// Each stroke takes one of the tree's chips.
    static constexpr int MaxCutCount = 5;

    explicit CuttingDownData(const DataNode& node);

    CuttingDownGameController::Settings settings;
};

} // namespace Keldor::CuttingDown
