#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Camera;
}

namespace Keldor::Day {

/// The camp's camera rig. A drag turns it left and right, and it springs back; it glides between two preset poses.
class DayCamera : public Component {
public:
    /// How far a drag may turn it, in degrees either way.
    static constexpr float Limit = 20;

    struct Definition {
        /// Under `base`.
        Ref<Camera> camera;
        /// Never enabled: their positions and fields of view are the main pose and the close one.
        Ref<Camera> cameraSettingMain, cameraSettingZoom;
        /// The pivot, which glides and turns.
        Ref<Transform> base;
    };

    explicit DayCamera(Definition definition) : _definition(definition) {}

    Camera& GetCamera() const { return *_definition.camera; }
    bool CanDrag() const { return _canDrag; }
    void SetCanDrag(bool canDrag) { _canDrag = canDrag; }

    /// At once, to the pose in which it was created.
    void Reset();
    /// At once, to the main pose; its turn stays.
    void ResetToMain();
    /// Glides to the main pose.
    Task<> PlayStart(float duration);
    Task<> PlayZoomIn();
    Task<> PlayZoomOut();
    void MoveToCenter();
    /// Turns towards the point, also beyond Limit. No drag counts meanwhile.
    void LookTarget(Vector3 targetPos);

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class State { None, MoveToCenter, MoveToTarget };

    Task<> glideTo(const Camera& preset, float duration);
    void stepDrag();
    void stepTurn();
    void applyRotation();

    Definition _definition;
    bool _canDrag = true;
    State _state = State::None;
    float _rotationY = 0, _targetRotationY = 0;
    /// The share of the remaining turn that is made in a second.
    float _speed = 0;
    Vector3 _initialPosition;
    Quaternion _initialRotation;
    float _initialFov = 0;
    bool _isDragging = false;
    float _mouseX = 0;
};

} // namespace Keldor::Day
