/*
 * Turns trigger events from colliders tagged as the player into the flags that the level reads
 * each frame.
 */
#include "levels/encounters/statues/StatuesEnemy.h"

#include "engine/physics/Collider.h"

namespace Keldor::Statues {
namespace {

constexpr std::string_view PlayerTag = "Player";

} // namespace

void StatuesEnemySight::OnTriggerEnter(Collider& other) {
    if (other.Tag() == PlayerTag)
        _isPlayerInSight = true;
}

// Sets the flag again while he stays inside, so it recovers if OnDisable cleared it meanwhile.
void StatuesEnemySight::OnTriggerStay(Collider& other) {
    if (other.Tag() == PlayerTag)
        _isPlayerInSight = true;
}

void StatuesEnemySight::OnTriggerExit(Collider& other) {
    if (other.Tag() == PlayerTag)
        _isPlayerInSight = false;
}

void StatuesSuccessDetection::OnTriggerEnter(Collider& other) {
    if (other.Tag() == PlayerTag)
        _isDetected = true;
}

} // namespace Keldor::Statues
