#pragma once

#include "engine/tween/Tween.h"

/// How startled wasps and bats set off after the castaway.
namespace Keldor::Swarm {

inline constexpr float FanOutMinTime = 1, FanOutMaxTime = 1.5f; ///< Seconds.
inline constexpr float ChaseMinSpeed = 3, ChaseMaxSpeed = 4.5f; ///< Metres a second.

/// Turns the chaser to the target, and moves it to a random point beside, above or below, and a little ahead.
Tween FanOut(Transform& chaser, Vector3 target);
float DrawChaseSpeed();

} // namespace Keldor::Swarm
