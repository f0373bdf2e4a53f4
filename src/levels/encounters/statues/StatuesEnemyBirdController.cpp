/*
 * Runs the bird through a loop of turns and rests: a finished turn starts a rest, and a rest that
 * has run out starts the turn to the next timetable entry. Setup must come first, since it picks
 * the timetable and the starting pose; OnStart then sets the loop going. AttackAsync breaks into
 * the loop and waits on a flag that the flight task raises at the strike.
 */
#include "levels/encounters/statues/StatuesEnemyBirdController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Keldor::Statues {
namespace {

/// Degrees within which the head already faces the way it is sent.
constexpr float FacingTolerance = 0.01f;
constexpr float AlarmSeconds = 1, FlightSeconds = 1;

} // namespace

// A full round takes 14 seconds, 10 turning and 4 resting; the blue one takes 9, of which 6 are
// turning.
const std::vector<StatuesEnemyBirdController::MovementPattern>& StatuesEnemyBirdController::RedPatterns() {
    static const std::vector<MovementPattern> patterns{{-50, 2, 1}, {0, 3, 1}, {50, 2, 1}, {0, 3, 1}};
    return patterns;
}

const std::vector<StatuesEnemyBirdController::MovementPattern>& StatuesEnemyBirdController::BluePatterns() {
    static const std::vector<MovementPattern> patterns{{50, 1, 0.5f}, {0, 2, 1}, {-50, 1, 0.5f}, {0, 2, 1}};
    return patterns;
}

void StatuesEnemyBirdController::Setup(StatuesEnemyType type) {
    _movementPatterns = type == StatuesEnemyType::BirdBlue ? &BluePatterns() : &RedPatterns();
    _parts.sight->GetObject().SetActive(false);
    _parts.exclamation->SetActive(false);
    // The head starts at the first entry's angle, so the first turn has nothing to do and the bird
    // goes straight to its rest.
    const Vector3 angles = _parts.birdTransform->LocalEulerAngles();
    _parts.birdTransform->SetLocalEulerAngles({angles.x, CurrentPattern().angle, angles.z});
}

void StatuesEnemyBirdController::OnStart() {
    _parts.sight->GetObject().SetActive(true);
    changeState(State::Rotation);
}

Task<> StatuesEnemyBirdController::AttackAsync(Vector3 position) {
    _attackPosition = position + Vector3::Up * AttackHeight;
    _isAttacked = false;
    changeState(State::Attack);
    co_await WaitUntil([this] { return _isAttacked; });
}

void StatuesEnemyBirdController::CalmDown() {
    _parts.sight->GetObject().SetActive(false);
    _parts.egg->SetActive(false);
}

void StatuesEnemyBirdController::OnUpdate() {
    if (_state != State::Idle)
        return;
    _waitSec -= Time::Delta();
    if (_waitSec <= 0)
        changeState(State::Rotation);
}

void StatuesEnemyBirdController::changeState(State state) {
    if (_state == State::Rotation) {
        // A turn still running would go on rotating the bird against the flight's own rotation.
        _rotationTween.Kill();
        _rotationTween = {};
    } else if (_state == State::Idle) {
        // The index moves on when a rest is left, so CurrentPattern stays the same through a turn
        // and the rest after it; from the last entry, (3 + 1) % 4 leads back to 0.
        _movementPattenrsIndex = (_movementPattenrsIndex + 1) % static_cast<int>(_movementPatterns->size());
    }
    _state = state;
    switch (state) {
    case State::Rotation: enterRotation(); break;
    case State::Idle:
        _waitSec = CurrentPattern().idleDuration;
        _parts.animator->SetTrigger("Idle");
        break;
    case State::Attack: attackTask().Detach(*this); break;
    case State::None: break;
    }
}

void StatuesEnemyBirdController::enterRotation() {
    const MovementPattern& pattern = CurrentPattern();
    const Vector3 angles = _parts.birdTransform->LocalEulerAngles();
    if (Abs(DeltaAngle(angles.y, pattern.angle)) < FacingTolerance)
        return changeState(State::Idle);
    _parts.animator->SetTrigger("Turn");
    _rotationTween =
        Tween::LocalRotate(*_parts.birdTransform, Vector3{angles.x, pattern.angle, angles.z}, pattern.rotationDuration)
            .LinkTo(*this)
            .OnComplete([this] { changeState(State::Idle); });
}

Task<> StatuesEnemyBirdController::attackTask() {
    _parts.exclamation->SetActive(true);
    _parts.animator->SetTrigger("Fly");
    co_await Delay(AlarmSeconds, DestroyToken());
    _parts.sight->GetObject().SetActive(false);
    _parts.exclamation->SetActive(false);
    // Neither tween is awaited: the delay below lasts as long as they do, so the strike comes
    // about two seconds after the alarm.
    Tween::LocalRotate(*_parts.birdTransform, Quaternion{}, FlightSeconds).LinkTo(*this);
    Tween::Move(*_parts.birdTransform, _attackPosition, FlightSeconds).LinkTo(*this);
    co_await Delay(FlightSeconds, DestroyToken());
    _parts.animator->SetTrigger("Attack");
    _isAttacked = true;
}

} // namespace Keldor::Statues
