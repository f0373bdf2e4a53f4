/*
 * Bobs its object on a sine wave about the height it had on its first frame, while the state is
 * Shaking.
 */
#include "levels/woodcraft/peelfruit/PeelFruitShakeController.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Keldor {

void PeelFruitShakeController::ShakeFaster() {
    _shakeMultiplier = Clamp01(_shakeMultiplier + ShakeStep);
}

void PeelFruitShakeController::OnFirstFrame() {
    _startingPos = GetTransform().Position();
}

void PeelFruitShakeController::OnUpdate() {
    if (_currentState != State::Shaking)
        return;
    const auto wave = static_cast<float>(std::sin(Time::Now() * BobRate * _shakeMultiplier));
    Vector3 position = GetTransform().Position();
    // Measured from the stored height, not the last frame's, so the offsets never add up.
    position.y = _startingPos.y + wave * BobHeight;
    GetTransform().SetPosition(position);
}

} // namespace Keldor
