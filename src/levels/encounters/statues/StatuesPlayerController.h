#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class ManModel;
class ParentConstraint;
class RigidBody;
} // namespace Keldor

namespace Keldor::Statues {

/// The castaway under his bush. He walks ahead while the finger is down, and stands still when it is lifted.
class StatuesPlayerController : public Component {
public:
    struct Definition {
        Ref<ManModel> manModel;
        /// The egg in each hand, hidden until it is taken.
        Ref<SceneObject> eggRight, eggLeft;
        /// The bush he hides under: held on him by the constraint, it falls off when he is caught.
        Ref<RigidBody> bushRigidbody;
        Ref<ParentConstraint> bushConstraint;
    };

    /// Units a second that the walk comes up to.
    static constexpr float SPEED = 2;

    explicit StatuesPlayerController(Definition definition) : _parts(definition) {}

    /// Stands still, and takes no more input until Resume.
    void Stop();
    void Resume() { _isStopped = false; }
    /// Shows the egg, and turns back.
    void PlaySuccess();
    /// Walks back out of the picture.
    void PlayExit();
    /// Throws off the bush and turns to flee.
    void PlayEscape();
    /// He walked in the last frame.
    bool IsMoving() const { return _isMoving; }
    float Speed() const { return _speed; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Task<> escapeTask();
    float calcGroundY() const;

    Definition _parts;
    float _speed = 0;
    bool _isStopped = false, _isMoving = false;
};

} // namespace Keldor::Statues
