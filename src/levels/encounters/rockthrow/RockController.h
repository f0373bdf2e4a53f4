#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor::RockThrow {

/// A rock, with its rigid body on the same object.
class RockController : public Component {
public:
    enum class State { Flying, Idle, Complete };

    /// Emits once, when the flight ends: whether it hit a fruit.
    Observable<bool> OnColliderHit() const { return _onColliderHit.AsObservable(); }
    void Throw(Vector3 velocity);

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void end(bool hasHitFruit);

    Subject<bool> _onColliderHit;
    float _flyingCounter = 0;
    State _currentState = State::Idle;
};

/// The dotted arc that a throw will take.
class TrajectoryController : public Component {
public:
    /// A dot's diameter.
    static constexpr float DefaultSphereScale = 0.1f;

    explicit TrajectoryController(SceneObject& content) : _content(content) {}

    void Show() { _content->SetActive(true); }
    void Hide() { _content->SetActive(false); }

private:
    Ref<SceneObject> _content;
};

} // namespace Keldor::RockThrow
