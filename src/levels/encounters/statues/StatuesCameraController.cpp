#include "levels/encounters/statues/StatuesCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace Keldor::Statues {
namespace {

/// Shares of the way a second.
constexpr float FollowRate = 4, FailureRate = 1, BackAwayRate = 4, TurnRate = 4;
/// Framing both: the look point lies this share of the way from the target to the other, this high over the ground;
/// the camera stands this high, and this far before the nearer of the two.
constexpr float OtherShare = 0.6f, LookHeight = 0.6f, BothHeight = 3.6f, BothLead = 6.8f;

} // namespace

void StatuesCameraController::Setup(Transform& target) {
    _target = target;
    const Vector3 from = target.LocalPosition();
    _defaultOffset = _parts.camera->GetTransform().LocalPosition() - from;
    _successOffset = _parts.successSetting->LocalPosition() - from;
    _failureOffset = _parts.failureSetting->LocalPosition() - from;
    _state = State::Default;
}

void StatuesCameraController::PlaySuccess(Transform& other) {
    _other = other;
    _state = State::Success;
}

void StatuesCameraController::frameBoth(Transform& camera, float dt) {
    const Transform* field = camera.Parent();
    const auto local = [field](const Transform& t) {
        return field ? field->InverseTransformPoint(t.Position()) : t.Position();
    };
    const Vector3 target = local(*_target), other = local(*_other);
    const Vector3 look = Lerp(target, other, OtherShare) + Vector3{0, LookHeight, 0};
    // Never closer than it already stands: it only gives way.
    const float lead = Min(Min(target.z, other.z) - BothLead, camera.LocalPosition().z);
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), {look.x, BothHeight, lead}, dt * BackAwayRate));
    const Vector3 towards = (field ? field->TransformPoint(look) : look) - camera.Position();
    camera.SetRotation(Lerp(camera.Rotation(), Quaternion::LookRotation(towards), dt * TurnRate));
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
    } else if (_state == State::Success && _other) {
        frameBoth(camera, dt);
    }
}

} // namespace Keldor::Statues
