#pragma once

#include "engine/math/RandomGenerator.h"

/// The run's random generator, seeded by the runtime. Draw in separate statements where the order matters.
namespace Keldor::Random {

RandomGenerator& Generator();

/// In [0, 1], both ends possible.
inline float Value() {
    return Generator().Value();
}
/// In [low, high], both ends possible.
inline float Range(float low, float high) {
    return Generator().Range(low, high);
}
/// In [low, end).
inline int Integer(int low, int end) {
    return Generator().Integer(low, end);
}

} // namespace Keldor::Random
