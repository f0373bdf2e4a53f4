#include "levels/encounters/statues/StatuesCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace Keldor::Statues {
namespace {

/// Shares of the way a second.
constexpr float FollowRate = 4, FailureRate = 1;

} // namespace

void StatuesCameraController::Setup(Transform& target) {
    _target = target;
    const Vector3 from = target.LocalPosition();
    _defaultOffset = _parts.camera->GetTransform().LocalPosition() - from;
    _successOffset = _parts.successSetting->LocalPosition() - from;
    _failureOffset = _parts.failureSetting->LocalPosition() - from;
    _state = State::Default;
}

void StatuesCameraController::OnLateUpdate() {
    if (!_target)
        return;
    const float dt = Time::Delta();
    Transform& camera = _parts.camera->GetTransform();
    const Vector3 target = _target->LocalPosition();
    if (_state == State::Default) {
        Vector3 desired = target + _defaultOffset;
        desired.z = Min(desired.z, MaxFollowZ);
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), desired, dt * FollowRate));
    } else if (_state == State::Failure) {
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), target + _failureOffset, dt * FailureRate));
        camera.SetRotation(Lerp(camera.Rotation(), _parts.failureSetting->Rotation(), dt * FailureRate));
    }
}

} // namespace Keldor::Statues
