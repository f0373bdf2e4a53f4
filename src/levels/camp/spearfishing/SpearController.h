#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Keldor {
class Collider;
class RigidBody;
} // namespace Keldor

namespace Keldor::SpearFishing {

class FishController;

/// The whittled stick as a spear. Once thrown it flies straight, and sticks in what it meets.
class SpearController : public Component {
public:
    enum class State { Flying, Idle };

    /// Metres a second.
    static constexpr float Speed = 10;
    /// A spear that has flown this far without meeting anything is a miss.
    static constexpr float MaxDistance = 50;
    /// How far the ready spear sways back and forth, and in how many seconds each way.
    static constexpr float SwayDistance = 0.12f, SwaySeconds = 1;

    Observable<Ref<FishController>> OnFishSpeared() const { return _onFishSpeared.AsObservable(); }
    Observable<> OnHitDirt() const { return _onHitDirt.AsObservable(); }

    State CurrentState() const { return _currentState; }
    bool IsIdle() const { return _isIdle; }

    /// Moves and turns into the pose, in the parent's space; the callback follows the turn.
    void TakeUp(const Placement& pose, float seconds, std::function<void()> onTurned);
    /// Leaves the hand and flies at the point, and stops all its moves.
    void ShootAt(Vector3 position);
    void swayForward();
    void swayBack();

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void stop();
    void fallOff();
    void spear(FishController& fish);

    Subject<Ref<FishController>> _onFishSpeared;
    Subject<> _onHitDirt;
    State _currentState = State::Idle;
    Vector3 _flyDirection, _flyToPos;
    bool _isIdle = false;
    float _traveledDistance = 0;
    /// A copy of the spear starts with none of these.
    struct OwnTweens {
        OwnTweens() = default;
        OwnTweens(const OwnTweens&) {}
        OwnTweens& operator=(const OwnTweens&) { return *this; }
        Tween sway, move, turn;
    } _tweens;
};

} // namespace Keldor::SpearFishing
