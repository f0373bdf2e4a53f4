#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

/// Holds the fruit while it is shaken: it bobs up and down, the faster the higher its multiplier.
class PeelFruitShakeController : public Component {
public:
    enum class State { Idle, Shaking };

    /// Added by each ShakeFaster; the multiplier stays within [0, 1].
    static constexpr float ShakeStep = 0.3f;
    /// Radians a second of the bob at a multiplier of 1, and its height in metres.
    static constexpr float BobRate = 25, BobHeight = 0.01f;

    void SetShakeMultiplier(float multiplier) { _shakeMultiplier = multiplier; }
    float ShakeMultiplier() const { return _shakeMultiplier; }
    void ShakeFaster();
    void Shake() { _currentState = State::Shaking; }
    void StopShaking() { _currentState = State::Idle; }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Vector3 _startingPos;
    float _shakeMultiplier = 0;
    State _currentState = State::Idle;
};

} // namespace Keldor
