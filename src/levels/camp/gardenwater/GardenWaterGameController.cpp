/*
 * Takes the level from picking up the can, through pouring, to the win. A press on the can starts
 * a flight to the hand, and pouring begins only when that flight has ended. From then on the
 * colliders under the finger steer the can, lay wet marks and water plants, and each watered plant
 * leaves the list. Emptying the list starts a timed routine, during which the can still follows
 * the finger.
 */
#include "levels/camp/gardenwater/GardenWaterGameController.h"

#include "day/camp/GardenController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "levels/camp/TakeIntoHand.h"
#include "levels/camp/gardenwater/WateringCanController.h"
#include "platform/Haptics.h"
#include "services/SaveData.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::GardenWater {

void GardenWaterGameController::OnStart() {
    _parts.tapTutorialController->Show();
}

void GardenWaterGameController::OnUpdate() {
    if (_currentState == State::GettingItem)
        pickUp();
    else if (_currentState == State::Playing || _currentState == State::WinWait)
        pour();
}

void GardenWaterGameController::pickUp() {
    if (!GardenChores::IsPressedOn(*_parts.playerCamera, "WateringCan"))
        return;
    // Changed before the task starts, so a second press during the flight cannot start another.
    _currentState = State::GettingItemWait;
    takeCanTask(DestroyToken()).Detach(*this);
}

Task<> GardenWaterGameController::takeCanTask(CancellationToken token) {
    _parts.tapTutorialController->Hide();
    Transform& can = _parts.wateringCanController->GetTransform();
    co_await GardenChores::TakeIntoHandAsync(can, *_parts.idleHoldTransform, *_parts.playerCamera, token);
    can.SetParent(GetTransform());
    // Set only after the flight, as pour() would otherwise move the can while it is still being
    // carried.
    _currentState = State::Playing;
    _parts.swipeTutorialController->Show();
}

void GardenWaterGameController::pour() {
    _hapticCounter += 1;
    WateringCanController& can = *_parts.wateringCanController;
    if (!Input::IsHeld()) {
        // The can is stopped once, in the frame of the release; later frames without a finger
        // leave it as it is.
        if (Input::IsReleased())
            can.StopWatering();
        return;
    }
    bool isGroundSeen = false;
    for (const RayHit& hit : GardenChores::HitsUnderFinger(*_parts.playerCamera)) {
        const Vector3 p = hit.point;
        if (hit.collider->Name() == "TouchCollider") {
            can.SetPosition({p.x, CanHeight, p.z});
            can.Water();
            // Spacing is measured between hit points on the ground, so a finger held still adds no
            // more marks.
            if (Distance(p, _lastWaterDropPos) > DropSpacing) {
                _lastWaterDropPos = p;
                WaterDropController& drop =
                    Clone(*_parts.waterDropTemplate, _parts.waterDropTemplate->GetTransform().Parent());
                const Vector3 at = can.GetTransform().Position();
                // The mark lies below the can but at the template's own height, not at CanHeight.
                drop.SpawnAt({at.x, _parts.waterDropTemplate->GetTransform().Position().y, at.z});
                ++_dropCount;
                // Pulses come only with a new mark, and no sooner than the 7th frame after the
                // last one.
                if (_hapticCounter > HapticFrames) {
                    Haptics::Play(HapticPattern::LightImpact);
                    _hapticCounter = 0;
                }
            }
            isGroundSeen = true;
        } else if (hit.collider->NameContains("Plant")) {
            if (_currentState == State::Playing)
                waterPlant(*hit.collider);
        } else if (hit.collider->NameContains("MoveCollider") && !isGroundSeen) {
            // Reached when no ground hit came earlier in the list: the can follows the finger
            // beyond the plot without pouring.
            can.StopWatering();
            can.SetPosition({p.x, CanHeight, p.z});
        }
    }
}

void GardenWaterGameController::waterPlant(const Collider& collider) {
    for (auto plant = _parts.allPlants.end(); plant != _parts.allPlants.begin();) {
        --plant;
        if (&(*plant)->GetObject() != &collider.GetObject())
            continue;
        (*plant)->Water();
        // Erasing invalidates the iterator, so the method returns without going on with the loop.
        _parts.allPlants.erase(plant);
        // Tested only after a removal, so the list must hold at least one plant at the start for
        // the level to be won.
        if (_parts.allPlants.empty()) {
            _currentState = State::WinWait;
            StartRoutine(*this, winRoutine());
        }
        return;
    }
}

Routine GardenWaterGameController::winRoutine() {
    Haptics::Play(HapticPattern::MediumImpact);
    // The unlock and the growth come before the waits, so they do not depend on the 2.25 seconds
    // until the win.
    SaveData::PlayerData::Data().isGardenUnlocked = true;
    Day::GardenController::StartGrowth();
    co_yield Rest::Seconds(SproutedDelay);
    _parts.wateringCanController->SetWin();
    co_yield Rest::Seconds(PutDownDelay);
    _currentState = State::Win;
}

} // namespace Keldor::GardenWater
