/*
 * Turns a camera's base by drag or towards a target, and glides it between preset positions and
 * fields of view. Drag and automatic turn share `_rotationY` and `_state`: the drag step runs
 * first in each update and may set the state that the turn step then acts on.
 */
#include "day/camp/DayCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Keldor::Day {
namespace {

constexpr float ZoomSeconds = 0.6f;
// Half a screen's width turns the view by 15 degrees, against the sign of the drag.
constexpr float DegreesPerScreenWidth = -30;
constexpr float CenterSpeed = 2, TargetSpeed = 3;
constexpr float ArrivalDegrees = 0.1f;

} // namespace

void DayCamera::OnCreate() {
    _initialPosition = _definition.base->Position();
    _initialRotation = _definition.base->Rotation();
    _initialFov = GetCamera().FieldOfView();
}

void DayCamera::Reset() {
    _definition.base->SetPose(_initialPosition, _initialRotation);
    GetCamera().SetFieldOfView(_initialFov);
}

void DayCamera::ResetToMain() {
    // Only position and field of view are taken from the preset; the rotation stays as it is.
    _definition.base->SetPosition(_definition.cameraSettingMain->GetTransform().Position());
    GetCamera().SetFieldOfView(_definition.cameraSettingMain->FieldOfView());
}

Task<> DayCamera::PlayStart(float duration) {
    return glideTo(*_definition.cameraSettingMain, duration);
}

Task<> DayCamera::PlayZoomIn() {
    return glideTo(*_definition.cameraSettingZoom, ZoomSeconds);
}

Task<> DayCamera::PlayZoomOut() {
    return PlayStart(ZoomSeconds);
}

Task<> DayCamera::glideTo(const Camera& preset, float duration) {
    Tween::Move(*_definition.base, preset.GetTransform().Position(), duration).SetEase(Ease::InQuad);
    Tween::FieldOfView(GetCamera(), preset.FieldOfView(), duration).SetEase(Ease::InQuad);
    // The tweens run side by side and are not awaited, so this delay of equal length is what ends
    // the task with them.
    co_await Delay(duration, DestroyToken());
}

void DayCamera::MoveToCenter() {
    _state = State::MoveToCenter;
    _targetRotationY = 0;
    _speed = CenterSpeed;
}

void DayCamera::LookTarget(Vector3 targetPos) {
    const Vector3 way = targetPos - _definition.base->Position();
    _state = State::MoveToTarget;
    _targetRotationY = Atan2(way.x, way.z);
    _speed = TargetSpeed;
}

void DayCamera::OnUpdate() {
    stepDrag();
    stepTurn();
}

void DayCamera::stepDrag() {
    if (_state == State::MoveToTarget) {
        // Turning to a target overrides the finger, and one still held afterwards begins a new
        // drag.
        _isDragging = false;
        return;
    }
    if (!_canDrag)
        return;

    float delta = 0;
    if (Input::IsHeld()) {
        const float x = Input::Position().x;
        // The first frame of a press moves nothing, since `_mouseX` still holds the place of an
        // earlier one.
        delta = _isDragging ? x - _mouseX : 0;
        _mouseX = x;
        _isDragging = true;
        _state = State::None;
    } else if (std::exchange(_isDragging, false)) {
        // True only in the frame of release, which sends the view back to the centre.
        return MoveToCenter();
    }
    _rotationY = Clamp(_rotationY + delta / Screen::Width * DegreesPerScreenWidth, -Limit, Limit);
    applyRotation();
}

void DayCamera::stepTurn() {
    if (_state == State::None)
        return;
    // Covers a share of what is left: at speed 2 and a frame of 0.02 seconds that is 4 percent, so
    // 10 degrees from the target becomes 9.6. The steps shrink as it nears, hence the arrival
    // tolerance below.
    _rotationY = Lerp(_rotationY, _targetRotationY, _speed * Time::Delta());
    applyRotation();
    if (Abs(_targetRotationY - _rotationY) <= ArrivalDegrees)
        _state = State::None;
}

void DayCamera::applyRotation() {
    const Vector3 angles = _definition.base->LocalEulerAngles();
    _definition.base->SetLocalEulerAngles({angles.x, _rotationY, angles.z});
}

} // namespace Keldor::Day
