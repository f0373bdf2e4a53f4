#pragma once

#include "engine/animation/Animator.h"

namespace Keldor::AnimatorExtensions {

/// Plays a state, and ends when the animator's current state, whichever that is by then, has played through once.
/// An animator has the one layer 0.
Task<> PlayAsync(Ref<Animator> animator, std::string stateName, int layer = 0, float normalizedTime = 0,
                 CancellationToken token = {});

} // namespace Keldor::AnimatorExtensions
