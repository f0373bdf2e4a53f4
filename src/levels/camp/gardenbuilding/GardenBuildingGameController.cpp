#include "levels/camp/gardenbuilding/GardenBuildingGameController.h"

#include "framework/CameraExtensions.h"
#include "levels/woodcraft/crafting/CraftingGame.h"

namespace Keldor::GardenBuilding {

void GardenBuildingGameController::OnAwake() {
    _parts.brain->SetEnabled(false);
}

void GardenBuildingGameController::OnStart() {
    mainLoopTask(DestroyToken()).Detach(*this);
}

Camera& GardenBuildingGameController::GetMainCamera() const {
    return _parts.brain->OutputCamera();
}

Task<> GardenBuildingGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    co_await _parts.craftingGame->MainLoopTask(GetMainCamera(), token);

    _isLevelCompleted = true;
    _parts.brain->SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(*_parts.brain);
}

} // namespace Keldor::GardenBuilding
