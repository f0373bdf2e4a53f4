/*
 * Holds the can's pouring state and the effects of water on the soil and the seedlings. Water and
 * StopWatering act only on a change of state, so the game can call them in every frame.
 */
#include "levels/camp/gardenwater/WateringCanController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Keldor::GardenWater {

void WateringCanController::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

void WateringCanController::Water() {
    if (_currentState != State::Idle)
        return;
    _currentState = State::Watering;
    GetTransform().SetLocalEulerAngles(_definition.wateringRotation);
    _definition.waterParticle->Play();
}

void WateringCanController::StopWatering() {
    if (_currentState != State::Watering)
        return;
    _currentState = State::Idle;
    GetTransform().SetLocalRotation(Quaternion{});
    _definition.waterParticle->Stop();
}

void WateringCanController::SetWin() {
    // Has to come before the state changes, since StopWatering acts only while watering and the
    // can would otherwise stay tilted and pouring.
    StopWatering();
    _currentState = State::Win;
}

void WaterDropController::SpawnAt(Vector3 position) {
    Transform& mark = GetTransform();
    const Vector3 scale = mark.LocalScale();
    mark.SetPosition(position);
    GetObject().SetActive(true);
    // The target is 8 times the present width, 0.1 becoming 0.8, with the height kept. A second
    // call on the same mark would multiply again.
    Tween::Scale(mark, Vector3{SpreadFactor * scale.x, scale.y, SpreadFactor * scale.z}, SpreadSeconds);
}

void PlantController::Water() {
    if (_watered)
        return;
    _watered = true;
    // The spot's job is done, so its collider no longer needs to be hit.
    _definition.collider->SetEnabled(false);
    _definition.plant->SetActive(true);
    Tween::Scale(_definition.plant->GetTransform(), SproutScale, SproutSeconds);
}

} // namespace Keldor::GardenWater
