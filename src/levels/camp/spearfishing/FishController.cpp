/*
 * Takes a fish from swimming through squirming to rest. A spear or a squirm raises the animator's
 * speed, and the update then lowers it along with the follow speed until the animator's runs out.
 */
#include "levels/camp/spearfishing/FishController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"

namespace Keldor::SpearFishing {

SplineFollower& FishController::GetSplineFollower() const {
    return *GetObject().GetComponent<SplineFollower>();
}

void FishController::OnFirstFrame() {
    findParts();
}

void FishController::findParts() {
    if (!_animator)
        _animator = GetObject().GetComponentInChildren<Animator>();
    if (!_splineFollower)
        _splineFollower = GetObject().GetComponent<SplineFollower>();
}

void FishController::OnSpeared() {
    // The spear may come before the first frame has looked up the parts.
    findParts();
    _currentState = State::Speared;
    _animator->SetSpeed(SquirmSpeed);
    _parts.collider->SetEnabled(false);
}

void FishController::Squirm() {
    findParts();
    _currentState = State::Speared;
    // This also revives the wriggling of a fish already at rest.
    _animator->SetSpeed(SquirmSpeed);
}

void FishController::OnUpdate() {
    if (_currentState != State::Speared)
        return;
    const float delta = Time::Delta();
    _animator->SetSpeed(_animator->Speed() - SquirmDecay * delta);
    _splineFollower->SetSpeed(_splineFollower->Speed() - DriftDecay * delta);
    // From 6, falling 2.5 a second, this takes about 2.4 seconds, in which the follow speed loses
    // about 0.84.
    if (_animator->Speed() <= 0) {
        _animator->SetSpeed(DeadAnimatorSpeed);
        _splineFollower->SetSpeed(DeadFollowSpeed);
        _currentState = State::Dead;
    }
}

} // namespace Keldor::SpearFishing
