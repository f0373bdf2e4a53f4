/*
 * Carries one thrown rock from launch to a single yes-or-no result: touching a fruit reports true,
 * while reaching the terrain or flying for more than two seconds reports false.
 */
#include "levels/encounters/rockthrow/RockController.h"

#include "engine/physics/Physics.h"

namespace Keldor::RockThrow {

void RockController::Throw(Vector3 velocity) {
    _currentState = State::Flying;
    RigidBody& body = *GetObject().GetComponent<RigidBody>();
    body.SetVelocity(velocity);
    body.SetKinematic(false);
    GetObject().SetActive(true);
}

void RockController::OnUpdate() {
    constexpr float LongestFlightSeconds = 2;
    if (_currentState == State::Flying && (_flyingCounter += Time::RealDelta()) > LongestFlightSeconds)
        end(false);
}

void RockController::OnTriggerEnter(Collider& other) {
    if (other.NameContains("TerrainCollider"))
        end(false);
}

void RockController::OnCollisionEnter(const Collision& collision) {
    if (collision.collider.NameContains("Fruit"))
        end(true);
}

void RockController::end(bool hasHitFruit) {
    // One rock can meet a fruit and then the ground; only the first ending passes, so subscribers
    // get one result.
    if (_currentState != State::Flying)
        return;
    _currentState = State::Complete;
    _onColliderHit.Emit(hasHitFruit);
}

} // namespace Keldor::RockThrow
