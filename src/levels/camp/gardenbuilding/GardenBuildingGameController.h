#pragma once

#include "framework/LevelControllerBase.h"

namespace Keldor {
class CameraBrain;
}

namespace Keldor::Crafting {
class CraftingGame;
}

namespace Keldor::GardenBuilding {

/// The crafting game on the garden's frame.
class GardenBuildingGameController : public LevelControllerBase {
public:
    struct Definition {
        Ref<CameraBrain> brain;
        Ref<Crafting::CraftingGame> craftingGame;
    };

    explicit GardenBuildingGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

private:
    Task<> mainLoopTask(CancellationToken token);

    Definition _parts;
    bool _isLevelCompleted = false;
};

struct GardenBuildingData : LevelDataBase {
    explicit GardenBuildingData(const DataNode&) {}
};

} // namespace Keldor::GardenBuilding
