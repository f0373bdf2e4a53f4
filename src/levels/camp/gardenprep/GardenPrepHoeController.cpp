/*
 * Moves the hoe and lets it act on what it touches. MoveTo only sets a target; the update for each
 * frame closes part of the gap, turns the hoe and switches the dirt. Weeds and checkpoints know
 * the hoe by its collider's name, so renaming that would stop both from reacting.
 */
#include "levels/camp/gardenprep/GardenPrepHoeController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Keldor::GardenPrep {

void GardenPrepHoeController::OnCreate() {
    const Vector3 start = GetTransform().Position();
    _lerpToPos = start;
    // Must run once, before the first MoveTo: a start x of 3 turns -1 and 1 into 2 and 4, and a
    // second run would shift them again.
    _definition.minX += start.x;
    _definition.maxX += start.x;
    _definition.minZ += start.z;
    _definition.maxZ += start.z;
}

void GardenPrepHoeController::MoveTo(Vector3 position) {
    _lerpToPos.x = Clamp(position.x, _definition.minX, _definition.maxX);
    _lerpToPos.z = Clamp(position.z, _definition.minZ, _definition.maxZ);
    if (_currentState == State::Idle)
        _currentState = State::Moving;
}

void GardenPrepHoeController::SetWin() {
    // Needed here because the update, which otherwise switches the dirt, does nothing after the
    // win.
    setDirt(false);
    _currentState = State::Win;
}

void GardenPrepHoeController::OnUpdate() {
    if (_currentState != State::Moving)
        return;
    Transform& hoe = GetTransform();
    // From 1 m away the steps are 0.3, 0.21 and 0.147 m, so the hoe slows as it nears, and its
    // pace follows the frame rate.
    const Vector3 next = Lerp(hoe.Position(), _lerpToPos, FollowFraction), step = next - hoe.Position();
    const bool isMoving = step.Length() > StillStep;
    // A zero step has no direction, so a resting hoe keeps its last heading.
    if (isMoving)
        hoe.SetEulerAngles({0, -Atan2(step.z, step.x), 0});
    setDirt(isMoving);
    hoe.SetPosition(next);
}

void GardenPrepHoeController::setDirt(bool isThrowing) {
    // Called in every moving frame, so without the comparison the particles would be told to play
    // each time.
    if (!_definition.dirtParticle || isThrowing == _isThrowingDirt)
        return;
    _isThrowingDirt = isThrowing;
    ParticleSystem& dirt = *_definition.dirtParticle;
    if (isThrowing) {
        dirt.GetObject().SetActive(true);
        dirt.Play();
    } else {
        dirt.Stop();
        dirt.GetObject().SetActive(false);
    }
}

void GardenPrepGrassController::OnFirstFrame() {
    _rigidBody = GetObject().GetComponent<RigidBody>();
}

void GardenPrepGrassController::OnTriggerEnter(Collider& other) {
    if (other.Name() != "Hoe" || !_rigidBody)
        return;
    // A kinematic body does not respond to forces, so this has to come before the push.
    _rigidBody->SetKinematic(false);
    _rigidBody->SetUsesGravity(true);
    _rigidBody->AddExplosionForce(ExplosionForce, other.GetTransform().Position(), ExplosionRadius);
    if (Collider* box = GetObject().GetComponent<Collider>())
        box->SetTrigger(false);
    _onCut.Emit();
}

void CheckpointController::OnTriggerEnter(Collider& other) {
    if (other.Name() != "Hoe" || _cleared)
        return;
    _cleared = true;
    _onCleared.Emit();
    GetObject().SetActive(false);
}

} // namespace Keldor::GardenPrep
