#pragma once

#include "framework/MainLoopLevelController.h"
#include "levels/camp/grill/GrillGame.h"
#include "levels/camp/grill/SkewerGame.h"

namespace Keldor {
class CameraBrain;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::Grill {

/// Skewering and grilling what an earlier level caught: two level numbers, the first closed when the food is on the
/// fire. It cannot be lost. Hosted inside another level, it keeps the settings on its phases.
class GrillGameController : public MainLoopLevelController {
public:
    struct Definition {
        Ref<CameraBrain> brain;
        Ref<SkewerGame> skewerGame;
        Ref<GrillGame> grillGame;
        /// Shown while the skewer moves, and while the food cooks.
        Ref<UITutorialControllerV2> skewerTutorial, grillTutorial;
    };

    explicit GrillGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;

    Definition _parts;
};

struct GrillData : LevelDataBase {
    explicit GrillData(const DataNode& node);

    SkewerGame::Settings skewerGameSettings;
    GrillGame::Settings grillGameSettings;
};

/// What the level before left on the registry; a catfish when nothing is stored.
GrillTargetType StoredGrillTarget();

} // namespace Keldor::Grill
