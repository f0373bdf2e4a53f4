/*
 * Drives the sowing from a press on the seed pack, through the pack's flight, to the dragging over
 * the plot and the win. The frame update polls input only in the states that need it, while a task
 * and a routine make the timed changes. Each spot reports its own completion, which shrinks the
 * list that decides the win.
 */
#include "levels/camp/gardenplant/GardenPlantGameController.h"

#include "engine/async/Routine.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "levels/camp/TakeIntoHand.h"
#include "levels/camp/gardenplant/SeedsController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

#include <algorithm>

namespace Keldor::GardenPlant {

void GardenPlantGameController::OnStart() {
    _currentState = State::GettingItem;
    _parts.tapTutorialController->Show();
    // The handler captures the component itself and not the list's reference to it, because
    // entries move or vanish when a finished spot is erased.
    for (const Ref<GardenPlantCheckpointController>& spot : _parts.allCheckpoints)
        spot->OnSeedingComplete().Subscribe(*this, [this, &spot = *spot] { onSpotComplete(spot); });
}

void GardenPlantGameController::OnUpdate() {
    if (_currentState == State::GettingItem)
        pickUp();
    else if (_currentState == State::Playing || _currentState == State::WinWait)
        sow();
}

void GardenPlantGameController::pickUp() {
    if (!GardenChores::IsPressedOn(*_parts.playerCamera, "SeedPack"))
        return;
    // Set before the task starts, so that a second press cannot launch the pack again during its
    // flight.
    _currentState = State::GettingItemWait;
    takePackTask(DestroyToken()).Detach(*this);
}

Task<> GardenPlantGameController::takePackTask(CancellationToken token) {
    _parts.tapTutorialController->Hide();
    co_await GardenChores::TakeIntoHandAsync(_parts.seedsController->Pack().GetTransform(), *_parts.idleHoldTransform,
                                             *_parts.playerCamera, token);
    // Sowing opens only after both the flight and the turn of the view have finished.
    _currentState = State::Playing;
    _parts.swipeTutorialController->Show();
    for (const Ref<GardenPlantCheckpointController>& spot : _parts.allCheckpoints)
        spot->Show();
}

void GardenPlantGameController::sow() {
    SeedsController& seeds = *_parts.seedsController;
    // Tested before the held check, which returns early once the finger is up and would leave the
    // pack pouring.
    if (Input::IsReleased())
        seeds.SetIdle();
    if (!Input::IsHeld())
        return;
    seeds.SetDroppingSeeds();
    const std::vector<RayHit> hits = GardenChores::HitsUnderFinger(*_parts.playerCamera);
    bool isSown = false;
    for (const RayHit& hit : hits) {
        const Vector3 p = hit.point;
        if (hit.collider->Name() == "TouchCollider") {
            // Measured from the last sowing, not from the last frame, so slow drags add up: in
            // steps of 0.2 the first falls short and the second, at 0.4, sows. A fresh press sows
            // wherever it lands.
            const float distance = Distance(p, _lastSeedsPos);
            seeds.SetPosition({p.x, SowingHeight, p.z});
            if (distance > SowingSpacing || Input::IsPressed()) {
                seeds.SpawnSeeds(SeedsPerSowing);
                _lastSeedsPos = p;
                Haptics::Play(HapticPattern::LightImpact);
                isSown = true;
            }
        } else if (hit.collider->NameContains("MoveCollider")) {
            // Here the pack follows the finger without sowing.
            seeds.SetPosition({p.x, SowingHeight, p.z});
        }
    }
    // During the wait for the win the player may go on scattering seeds, but they no longer count.
    if (_currentState != State::Playing || !isSown)
        return;
    // Gathered without duplicates, so a spot whose object is hit through several colliders gets
    // one sowing, not several.
    std::vector<GardenPlantCheckpointController*> sownSpots;
    for (const RayHit& hit : hits)
        if (hit.collider->NameContains("Checkpoint"))
            if (auto* spot = hit.collider->GetObject().GetComponent<GardenPlantCheckpointController>())
                if (std::ranges::find(sownSpots, spot) == sownSpots.end())
                    sownSpots.push_back(spot);
    for (GardenPlantCheckpointController* spot : sownSpots)
        spot->OnSeedEnter();
}

void GardenPlantGameController::onSpotComplete(const GardenPlantCheckpointController& spot) {
    std::erase_if(_parts.allCheckpoints,
                  [&](const Ref<GardenPlantCheckpointController>& each) { return each.Get() == &spot; });
    Haptics::Play(HapticPattern::MediumImpact);
    if (_parts.allCheckpoints.empty()) {
        // Set before the routine starts, so that later sowings stop counting at once.
        _currentState = State::WinWait;
        StartRoutine(*this, winRoutine());
    }
}

Routine GardenPlantGameController::winRoutine() {
    co_yield Rest::Seconds(WinDelay);
    _currentState = State::Win;
}

} // namespace Keldor::GardenPlant
