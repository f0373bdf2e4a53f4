/*
 * Drives the crocodile's strike and its walk-off with the same slide, a tween that moves the body
 * along a straight line and takes its height from the ground. Setup builds the state machine that
 * runs the strike, so it must come before AttackAsync, which changes the state and waits for the
 * flag raised at the end. The walk-off runs outside that machine.
 */
#include "levels/encounters/statues/StatuesEnemyCrocodileController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Keldor::Statues {
namespace {

constexpr float AlarmSeconds = 1;
// These feed the animator's Speed parameter only; how fast the body moves comes from the slide's
// distance and time.
constexpr float WatchingSpeed = 0.7f, WalkingSpeed = 1.5f;
/// The ground is sampled ahead of the snout's root, from a little above it.
constexpr float GroundProbeAhead = 1.2f, GroundProbeRise = 0.5f, GroundProbeLength = 1;

} // namespace

void StatuesEnemyCrocodileController::Setup(StatuesEnemyType) {
    _parts.sight->GetObject().SetActive(false);
    _parts.exclamation->SetActive(false);
    _stateMachine.emplace(DestroyToken());
    _stateMachine->RegisterAction(State::None, {});
    _stateMachine->RegisterAction(State::Attack, [this](CancellationToken token) { return enterAttack(token); });
}

void StatuesEnemyCrocodileController::OnStart() {
    _parts.sight->GetObject().SetActive(true);
    _parts.animator->SetFloat("Speed", WatchingSpeed);
}

void StatuesEnemyCrocodileController::OnUpdate() {
    // The machine exists only from Setup on, and the level sets up just the watcher it has chosen.
    if (_stateMachine)
        _stateMachine->Update(Time::Delta());
}

Task<> StatuesEnemyCrocodileController::AttackAsync(Vector3 position) {
    _isAttacked = false;
    // Measured back along its own facing, because it does not turn: with the castaway 8.5 units
    // straight ahead it stops after 6, which takes 6 / 4 = 1.5 seconds.
    _attackPosition = position - _parts.transform->Forward() * AttackReach;
    _stateMachine->ChangeState(State::Attack);
    co_await WaitUntil([this] { return _isAttacked; });
}

Task<> StatuesEnemyCrocodileController::enterAttack(CancellationToken token) {
    _parts.exclamation->SetActive(true);
    co_await Delay(AlarmSeconds, token);
    _parts.sight->GetObject().SetActive(false);
    _parts.exclamation->SetActive(false);
    _parts.animator->SetFloat("Speed", WalkingSpeed);
    _parts.animator->SetBool("isWalking", true);
    const Vector3 start = _parts.transform->Position();
    const float seconds = Distance(start, _attackPosition) / MoveSpeed;
    slide(start, _attackPosition, seconds);
    co_await Delay(seconds, token);
    _parts.animator->SetBool("isAttacking_1", true);
    _parts.animator->SetBool("isWalking", false);
    _isAttacked = true;
}

void StatuesEnemyCrocodileController::CalmDown() {
    _parts.sight->GetObject().SetActive(false);
    _parts.egg->SetActive(false);
    _parts.exclamation->SetActive(true);
}

Task<> StatuesEnemyCrocodileController::PlayExitAsync() {
    _parts.exclamation->SetActive(false);
    _parts.animator->SetFloat("Speed", WalkingSpeed);
    _parts.animator->SetBool("isWalking", true);
    const Vector3 start = _parts.transform->Position();
    slide(start, start + _parts.transform->Forward() * ExitDistance, ExitSeconds);
    co_await Delay(ExitSeconds);
}

void StatuesEnemyCrocodileController::slide(Vector3 start, Vector3 end, float seconds) {
    Tween::Float(*this, 0, 1, seconds, [this, start, end](float progress) {
        const Vector3 along = Lerp(start, end, progress);
        Transform& body = *_parts.transform;
        // Moved level first, since the ground probe starts from where the body stands; the second
        // call then sets the height found there.
        body.SetPosition({along.x, body.Position().y, along.z});
        body.SetPosition({along.x, calcGroundY(), along.z});
    });
}

float StatuesEnemyCrocodileController::calcGroundY() const {
    const Transform& body = *_parts.transform;
    // The ray runs from 0.5 above the body's height to 0.5 below it: at height 2 it finds ground
    // between 2.5 and 1.5. With no hit the body keeps its height.
    const Vector3 from = body.Position() + Vector3::Up * GroundProbeRise + body.Forward() * GroundProbeAhead;
    const std::optional<RayHit> hit = Physics::Raycast({from, Vector3::Down}, GroundProbeLength);
    return hit ? hit->point.y : body.Position().y;
}

} // namespace Keldor::Statues
