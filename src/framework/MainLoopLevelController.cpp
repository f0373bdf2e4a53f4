/*
 * Runs the level's main loop as a detached task that gets the destroy token, and shuts its cameras
 * down on completion.
 */
#include "framework/MainLoopLevelController.h"

#include "framework/CameraExtensions.h"

namespace Keldor {

void MainLoopLevelController::OnStart() {
    mainLoopTask(DestroyToken()).Detach(*this);
}

Camera& MainLoopLevelController::GetMainCamera() const {
    return _brain->OutputCamera();
}

void MainLoopLevelController::completeLevel() {
    _isLevelCompleted = true;
    _brain->SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(*_brain);
}

} // namespace Keldor
