/*
 * Turns each ending's marker into an offset from the target in Setup, then eases the camera to the
 * target plus that offset once an ending is played.
 */
#include "levels/encounters/statuesescape/StatuesEscapeCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace Keldor::StatuesEscape {

void StatuesEscapeCameraController::Setup(Transform& target) {
    _target = target;
    _successOffset = _parts.successSetting->Position() - target.Position();
    _failureOffset = _parts.failureSetting->Position() - target.Position();
}

void StatuesEscapeCameraController::OnLateUpdate() {
    if (!_target || (!_isSuccess && !_isFailure))
        return;
    const float dt = Time::Delta();
    const Vector3 offset = _isSuccess ? _successOffset : _failureOffset;
    const Transform& marker = _isSuccess ? *_parts.successSetting : *_parts.failureSetting;
    Transform& camera = _parts.camera->GetTransform();
    // A share dt of the remaining way: a frame of 0.02 s covers 2%, so the glide slows as it nears
    // its pose.
    camera.SetPosition(Lerp(camera.Position(), _target->Position() + offset, dt));
    camera.SetRotation(Lerp(camera.Rotation(), marker.Rotation(), dt));
}

} // namespace Keldor::StatuesEscape
