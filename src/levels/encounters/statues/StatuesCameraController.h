#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class Camera;
}

namespace Keldor::Statues {

/// Follows the castaway from behind, but no further than a local z of 2; frames his capture when he is caught, and can
/// back away before him and a creature that comes on towards the camera, keeping both in view. The camera, its markers
/// and the target share one parent.
class StatuesCameraController : public Component {
public:
    enum class State { None, Default, Success, Failure };

    struct Definition {
        Ref<Camera> camera;
        /// Camera poses for the endings.
        Ref<Transform> successSetting, failureSetting;
    };

    /// The furthest local z that the following camera goes to.
    static constexpr float MaxFollowZ = 2;

    explicit StatuesCameraController(Definition definition) : _parts(definition) {}

    Camera& GetCamera() const { return *_parts.camera; }

    void Setup(Transform& target);
    void Stop() { _state = State::None; }
    void PlayFailure() { _state = State::Failure; }
    /// Backs away ahead of the target and `other`, looking between them, for as long as either walks towards it.
    void PlaySuccess(Transform& other);

    void OnLateUpdate() override;

private:
    void frameBoth(Transform& camera, float dt);

    Definition _parts;
    Ref<Transform> _target, _other;
    Vector3 _defaultOffset, _successOffset, _failureOffset;
    State _state = State::None;
};

} // namespace Keldor::Statues
