/*
 * Keeps the camera brain disabled from awakening until the main loop starts, then awaits the
 * crafting game and completes the level once it returns.
 */
#include "levels/camp/gardenbuilding/GardenBuildingGameController.h"

#include "engine/camera/CameraBrain.h"
#include "levels/woodcraft/crafting/CraftingGame.h"

namespace Keldor::GardenBuilding {

void GardenBuildingGameController::OnAwake() {
    _parts.brain->SetEnabled(false);
}

Task<> GardenBuildingGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    co_await _parts.craftingGame->MainLoopTask(GetMainCamera(), token);

    completeLevel();
}

} // namespace Keldor::GardenBuilding
