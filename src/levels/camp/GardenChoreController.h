#pragma once

#include "framework/LevelControllerBase.h"

namespace Keldor::GardenChores {

/// A garden chore, seen all along through the player's one camera. A chore cannot be lost.
class GardenChoreController : public LevelControllerBase {
public:
    bool IsLevelFailed() const override { return false; }
    /// The player's camera.
    Camera& GetMainCamera() const override;

protected:
    /// The camera belongs to the level's template, and outlives this component.
    explicit GardenChoreController(Ref<Camera> playerCamera) : _playerCamera(playerCamera) {}

private:
    Ref<Camera> _playerCamera;
};

} // namespace Keldor::GardenChores
