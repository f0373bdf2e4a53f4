#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class SplineFollower;
}

namespace Keldor::SpearFishing {

/// The shark of the shark's level: it rides its own path until speared, then turns on the castaway and swims up to him.
class SharkController : public Component {
public:
    enum class State { Swimming, Speared, ChasingStraight, Idle };

    /// Degrees a second of the turn; metres a second, and a second squared, of the charge.
    static constexpr float RotationSpeed = 180, SpearedMaxSpeed = 4, SpearedAcceleration = 2;
    /// The turn ends within this many degrees of the chase point's bearing.
    static constexpr float FacingTolerance = 3.5f;
    /// It has arrived within this many metres of the chase point, measured flat.
    static constexpr float ReachDistance = 4;

    /// Stores the point to swim to once speared, and wakes the shark.
    void Init(Ref<Transform> chaseTransform);
    void OnSpeared();

    State CurrentState() const { return _currentState; }
    float SpearedVelocity() const { return _spearedVelocity; }
    Observable<> OnReachPlayer() const { return _onReachPlayer.AsObservable(); }
    Observable<> OnHit() const { return _onHit.AsObservable(); }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void turn();
    void chase();
    void advance(float delta);

    Subject<> _onReachPlayer, _onHit;
    Ref<SplineFollower> _splineFollower;
    State _currentState = State::Swimming;
    Ref<Transform> _chaseTransform;
    float _spearedVelocity = 1;
};

} // namespace Keldor::SpearFishing
