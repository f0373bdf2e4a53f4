/*
 * Runs the harvest by polling: in each frame that the finger is held, a ray picks at most one
 * plant. The list of plants left also serves as the win counter; once it is empty, a state change
 * ends the picking and a delayed routine declares the win.
 */
#include "levels/camp/gardenharvest/GardenHarvestGameController.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "levels/camp/TakeIntoHand.h"
#include "levels/camp/gardenharvest/HarvestPlantController.h"
#include "platform/Haptics.h"
#include "services/SaveData.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::GardenHarvest {

void GardenHarvestGameController::OnCreate() {
    _parts.coconut->SetActive(false);
}

void GardenHarvestGameController::OnStart() {
    _parts.tutorialController->Show();
    Transform& shell = _parts.coconut->GetTransform();
    const Vector3 rest = shell.Position();
    // Moved out before it is activated, so the shell is not shown at its resting place before it
    // slides in.
    shell.SetPosition(rest + shell.Forward() * CoconutApproach);
    Tween::Move(shell, rest, CoconutSeconds);
    _parts.coconut->SetActive(true);
}

void GardenHarvestGameController::OnUpdate() {
    if (_currentState == State::Playing && Input::IsHeld())
        pick();
}

void GardenHarvestGameController::pick() {
    for (const RayHit& hit : GardenChores::HitsUnderFinger(*_parts.playerCamera)) {
        // Other colliders are passed over, so a plant behind one can still be picked.
        if (!hit.collider->NameContains("PlantParent"))
            continue;
        auto* plant = hit.collider->GetObject().GetComponent<HarvestPlantController>();
        if (plant) {
            plant->OnHit();
            std::erase_if(_parts.allPlants,
                          [&](const Ref<HarvestPlantController>& each) { return each.Get() == plant; });
        }
        Haptics::Play(HapticPattern::MediumImpact);
        if (_parts.allPlants.empty()) {
            // Leaving Playing at once keeps a finger that is still held from picking again and
            // starting a second routine.
            _currentState = State::PreWin;
            StartRoutine(*this, winRoutine());
        }
        return;
    }
}

Routine GardenHarvestGameController::winRoutine() {
    // Cleared before the delay, so the saved flag does not wait for the win.
    SaveData::PlayerData::Data().isGardenPlantGrowth = false;
    co_yield Rest::Seconds(WinDelay);
    _currentState = State::Win;
}

} // namespace Keldor::GardenHarvest
