#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class Camera;
}

namespace Keldor::StatuesEscape {

/// Stands where it was put until an ending, and then glides to that ending's framing of the castaway.
class StatuesEscapeCameraController : public Component {
public:
    struct Definition {
        Ref<Camera> camera;
        /// Camera poses for the endings, taken relative to the target when it is set up.
        Ref<Transform> successSetting, failureSetting;
    };

    explicit StatuesEscapeCameraController(Definition definition) : _parts(definition) {}

    Camera& GetCamera() const { return *_parts.camera; }
    void Setup(Transform& target);
    void PlaySuccess() { _isSuccess = true; }
    void PlayFailure() { _isFailure = true; }

    void OnLateUpdate() override;

private:
    Definition _parts;
    Ref<Transform> _target;
    bool _isSuccess = false, _isFailure = false;
    Vector3 _successOffset, _failureOffset;
};

} // namespace Keldor::StatuesEscape
