/*
 * Steers the shark from the moment it is speared until it reaches the chase point. OnSpeared takes
 * it off its path, turn() swings it round while it swims, and chase() drives it straight on until
 * it reports its arrival. Init has to come first, since both steps read the chase point untested.
 */
#include "levels/camp/spearfishing/SharkController.h"

#include "engine/core/Time.h"
#include "engine/spline/Spline.h"

namespace Keldor::SpearFishing {
namespace {

/// A heading difference this close to a whole turn is no difference.
constexpr float WholeTurnFrom = 350, WholeTurn = 360;

} // namespace

void SharkController::Init(Ref<Transform> chaseTransform) {
    _chaseTransform = chaseTransform;
    GetObject().SetActive(true);
}

void SharkController::OnFirstFrame() {
    _splineFollower = GetObject().GetComponent<SplineFollower>();
}

void SharkController::OnSpeared() {
    _currentState = State::Speared;
    if (!_splineFollower)
        _splineFollower = GetObject().GetComponent<SplineFollower>();
    // Switched off so that the path does not move the shark against turn() and chase().
    if (_splineFollower)
        _splineFollower->SetEnabled(false);
    _onHit.Emit();
}

void SharkController::OnUpdate() {
    if (_currentState == State::Speared)
        turn();
    else if (_currentState == State::ChasingStraight)
        chase();
}

void SharkController::turn() {
    const float delta = Time::Delta();
    const Vector3 toChase = _chaseTransform->Position() - GetTransform().Position();
    // Gives a yaw with 0 along +z and 90 along +x.
    float target = 90 - Atan2(toChase.z, toChase.x);
    const float current = GetTransform().EulerAngles().y;
    const float difference = Abs(target - current);
    float yaw = current;
    if (difference < FacingTolerance || (difference >= WholeTurnFrom && difference - WholeTurn < FacingTolerance)) {
        _currentState = State::ChasingStraight;
    } else {
        // Lifts the target to or above the current yaw, so that ahead shows the shorter way. From
        // 300 to 10 the target becomes 370 and ahead is 70, a positive turn; from 10 to 300 ahead
        // is 290, a negative one.
        while (target < current)
            target += WholeTurn;
        const float ahead = target - current;
        yaw += (ahead < WholeTurn / 2 ? 1 : -1) * RotationSpeed * delta;
    }
    GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    advance(delta);
}

void SharkController::chase() {
    const Vector3 toChase = _chaseTransform->Position() - GetTransform().Position();
    if (toChase.Flat().Length() < ReachDistance) {
        // Idle stops the updates, so the arrival is reported once.
        _currentState = State::Idle;
        _onReachPlayer.Emit();
        return;
    }
    GetTransform().LookAt(_chaseTransform->Position());
    advance(Time::Delta());
}

void SharkController::advance(float delta) {
    GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * _spearedVelocity * delta);
    _spearedVelocity = Min(SpearedMaxSpeed, _spearedVelocity + SpearedAcceleration * delta);
}

} // namespace Keldor::SpearFishing
