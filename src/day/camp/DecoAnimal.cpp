/*
 * Walks an animal round its way points in a loop of two states: Rotate rests and, for one pattern,
 * turns the body; Move glides it to the next point and hands back to Rotate. Both read the shared
 * way point index, which moves on once a walk is over. An idle animal enters neither state. A
 * second component drops its object onto nearby ground.
 */
#include "day/camp/DecoAnimal.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Keldor::Deco {
namespace {

/// The values of the animator's "Pattern".
constexpr int Standing = 1, Wandering = 2;
/// Seconds.
constexpr float ShortestRest = 2, LongestRest = 4, TurnTime = 0.1f;
/// Metres a second.
constexpr float LowestSpeed = 0.4f, HighestSpeed = 0.6f;
/// The ray that looks for the ground starts this far up, and is this long.
constexpr float ProbeHeight = 0.1f, ProbeLength = 0.5f;

} // namespace

void DecoAnimal::OnCreate() {
    _stateMachine.emplace(DestroyToken());
    _stateMachine->RegisterAction(State::Rotate, [this](CancellationToken token) { return enterRotate(token); });
    _stateMachine->RegisterAction(State::Move, [this](CancellationToken token) { return enterMove(token); });
    GetObject().SetActive(false);
}

void DecoAnimal::OnUpdate() {
    _stateMachine->Update(Time::Delta());
}

// Being active doubles as the sign of having been started, so repeated calls leave a walk
// undisturbed.
void DecoAnimal::StartIfNeed() {
    if (GetObject().IsActiveSelf())
        return;
    GetObject().SetActive(true);
    if (_definition.pattern == Pattern::Idle) {
        _definition.animator->SetInteger("Pattern", Standing);
        return;
    }
    _wayPointIndex = 1;
    _definition.animator->SetInteger("Pattern", Wandering);
    _stateMachine->ChangeState(State::Rotate);
}

Task<> DecoAnimal::enterRotate(CancellationToken token) {
    const Vector3 target = nextWayPoint();
    _definition.animator->SetTrigger("Stay");
    co_await Delay(Random::Range(ShortestRest, LongestRest), token);
    // SideWalk skips the turn and moves off as soon as its rest is over.
    if (_definition.pattern == Pattern::Move) {
        const Quaternion facing = Quaternion::LookRotation(target - _definition.body->Position());
        Tween::Rotate(*_definition.body, facing, TurnTime).SetEase(Ease::Linear);
        co_await Delay(TurnTime, token);
    }
    _stateMachine->ChangeState(State::Move);
}

Task<> DecoAnimal::enterMove(CancellationToken token) {
    const Vector3 target = nextWayPoint();
    // 3 metres at 0.5 metres a second take 6 seconds; tween and delay share the value, so the
    // state ends as the body arrives.
    const float duration = Distance(_definition.body->Position(), target) / Random::Range(LowestSpeed, HighestSpeed);
    _definition.animator->SetTrigger("Run");
    Tween::Move(*_definition.body, target, duration).SetEase(Ease::Linear);
    co_await Delay(duration, token);
    // With three points the index runs 1, 2, 0, 1.
    _wayPointIndex = (_wayPointIndex + 1) % _definition.wayPoints.size();
    _stateMachine->ChangeState(State::Rotate);
}

void DecoObject::OnFirstFrame() {
    const Vector3 position = GetTransform().Position();
    // The ray starts 0.1 above the object and so reaches 0.4 below it; without a hit the object
    // stays where it is.
    if (const auto hit = Physics::Raycast({position + Vector3::Up * ProbeHeight, Vector3::Down}, ProbeLength))
        GetTransform().SetPosition({position.x, hit->point.y, position.z});
}

} // namespace Keldor::Deco
