/*
 * Pours seeds from a pack and freezes them where they land, while marked spots count the sowings
 * over them. Posing the pack, placing it and spawning seeds are separate calls, so the caller has
 * to combine them. A spot starts hidden, and on its third sowing it closes its collider before it
 * raises its event.
 */
#include "levels/camp/gardenplant/SeedsController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace Keldor::GardenPlant {

void SeedsController::SetIdle() {
    _definition.seedPack->GetTransform().SetLocalEulerAngles(_definition.seedPackIdleRotation);
}

void SeedsController::SetDroppingSeeds() {
    _definition.seedPack->GetTransform().SetLocalEulerAngles(_definition.seedPackDropRotation);
}

void SeedsController::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    _definition.seedPack->GetTransform().SetPosition(position);
}

void SeedsController::SpawnSeeds(int count) {
    constexpr float Spread = 0.2f, Side = 0.1f, Behind = -0.1f;
    for (int i = 0; i < count; ++i) {
        SceneObject& seed = Clone(*_definition.seedTemplate, &_definition.seedParent->GetTransform());
        // With 0 to 0.2 taken away, x falls between -0.1 and 0.1 and z between -0.3 and -0.1,
        // along the world axes whichever way the controller faces.
        const float x = Side - Random::Range(0, Spread);
        const float z = Behind - Random::Range(0, Spread);
        seed.GetTransform().SetPosition(GetTransform().Position() + Vector3{x, 0, z});
        seed.SetActive(true);
    }
}

void SeedController::OnCollisionEnter(const Collision& collision) {
    if (_collided || collision.collider.Name().find("Dirt") == std::string::npos)
        return;
    // Latched, so that later contacts with dirt do nothing.
    _collided = true;
    if (RigidBody* body = GetObject().GetComponent<RigidBody>())
        body->SetKinematic(true);
    if (Collider* box = GetObject().GetComponent<Collider>())
        box->SetEnabled(false);
}

void GardenPlantCheckpointController::OnCreate() {
    GetObject().SetActive(false);
}

void GardenPlantCheckpointController::Show() {
    GetObject().SetActive(true);
}

void GardenPlantCheckpointController::OnSeedEnter() {
    if (_seedCount >= ClearSeedCount)
        return;
    // The count is read before it goes up, so the sowings give 0, then 1 / 4.5 = 0.22, then 2 /
    // 4.5 = 0.44, which the end colour replaces at once.
    setColor(Lerp(_definition.startColor, _definition.endColor, _seedCount / ColorSteps));
    if (++_seedCount < ClearSeedCount)
        return;
    setColor(_definition.endColor);
    _definition.collider->SetEnabled(false);
    _onSeedingComplete.Emit();
}

void GardenPlantCheckpointController::setColor(Color color) {
    _definition.sprite->GetMaterial().color = color;
}

} // namespace Keldor::GardenPlant
