#pragma once

#include "engine/animation/AnimatorController.h"

/// The loops that every person has. All play on the spot.
namespace Keldor::Human {

/// The ground speeds, in metres a second, at which the feet do not slide.
inline constexpr float WalkSpeed = 1.1f, RunSpeed = 3.2f;

ClipPtr IdleClip();
ClipPtr WalkClip();
ClipPtr RunClip();
ClipPtr CheerClip();
/// A run with the arms in the air.
ClipPtr FleeClip();

/// The states "Idle", "Walk", "Run", "Cheer" and "Flee", without transitions.
ControllerPtr BasicController();
/// A state for each of the camp's poses, by its name. Once he has stood up, he idles.
ControllerPtr CampController();

} // namespace Keldor::Human
