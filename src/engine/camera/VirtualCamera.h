#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Keldor {

class CameraBrain;

/// A framing that a brain can show: its object's pose and a field of view. It competes while active and enabled.
/// It must not stand under the camera that the brain moves.
class VirtualCamera : public Component {
public:
    struct Definition {
        /// The highest is live; among equals, the one enabled last.
        int priority = 10;
        float fieldOfView = 60;
        Ref<Transform> follow;
        /// From the followed target, in world space. Without it, the camera keeps the offset at which it was built.
        std::optional<Vector3> followOffset;
        /// Seconds in which all but a hundredth of a lag is made up.
        float followDamping = 0;
        Ref<Transform> lookAt;
        Vector3 lookAtOffset; ///< In world space.
        float lookAtDamping = 0;
        /// Without it, the first brain under the nearest ancestor that has one: that of its own template.
        Ref<CameraBrain> brain;
    };

    explicit VirtualCamera(Definition definition) : _definition(definition) {}

    int Priority() const { return _definition.priority; }
    void SetPriority(int priority) { _definition.priority = priority; }
    float FieldOfView() const { return _definition.fieldOfView; }
    void SetFollow(Ref<Transform> target) { _definition.follow = target; }
    /// The followed target has jumped by `delta`: the camera jumps with it, without damping.
    void JumpWithTarget(Vector3 delta) { GetTransform().Translate(delta); }

    /// The brain that would show it; null when there is none.
    CameraBrain* Brain();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    void track(float seconds);

    Definition _definition;
};

} // namespace Keldor
