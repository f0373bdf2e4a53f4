/*
 * Answers the level's camera query with the reference given at construction.
 */
#include "levels/camp/GardenChoreController.h"

#include "engine/camera/Camera.h"

namespace Keldor::GardenChores {

Camera& GardenChoreController::GetMainCamera() const {
    return *_playerCamera;
}

} // namespace Keldor::GardenChores
