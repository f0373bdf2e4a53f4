#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/SimpleStateMachine.h"

namespace Keldor {
class Animator;
}

namespace Keldor::Deco {

/// An animal that the player keeps. It must be active when the scene loads, and is hidden until it is started.
class DecoAnimal : public Component {
public:
    enum class Pattern {
        Idle,     ///< Stands in place.
        Move,     ///< Walks facing its way.
        SideWalk, ///< Walks without turning.
    };
    enum class State { Idle, Rotate, Move };

    struct Definition {
        Ref<Transform> body;
        /// With the integer "Pattern" and the triggers "Stay" and "Run".
        Ref<Animator> animator;
        Pattern pattern = Pattern::Idle;
        /// At least two, unless it is idle. It starts at the first.
        std::vector<Ref<Transform>> wayPoints;
    };

    explicit DecoAnimal(Definition definition) : _definition(std::move(definition)) {}

    void StartIfNeed();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Task<> enterRotate(CancellationToken token);
    Task<> enterMove(CancellationToken token);
    Vector3 nextWayPoint() const { return _definition.wayPoints.at(_wayPointIndex)->Position(); }

    Definition _definition;
    std::size_t _wayPointIndex = 0;
    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
};

/// Sets its object onto the ground, if that is near, when it first appears.
class DecoObject : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace Keldor::Deco
