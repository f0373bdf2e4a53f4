/*
 * Declares the level that hosts the crafting game, together with its data type. The base class
 * supplies the main loop that this controller overrides.
 */
#pragma once

#include "framework/MainLoopLevelController.h"

namespace Keldor {
class CameraBrain;
}

namespace Keldor::Crafting {
class CraftingGame;
}

namespace Keldor::GardenBuilding {

/// The crafting game on the garden's frame.
class GardenBuildingGameController : public MainLoopLevelController {
public:
    struct Definition {
        Ref<CameraBrain> brain;
        Ref<Crafting::CraftingGame> craftingGame;
    };

    // The brain is passed to the base and also kept here, because this class switches it on and
    // off.
    explicit GardenBuildingGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    void OnAwake() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;

    Definition _parts;
};

struct GardenBuildingData : LevelDataBase {
    explicit GardenBuildingData(const DataNode&) {}
};

} // namespace Keldor::GardenBuilding
