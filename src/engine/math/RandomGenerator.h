#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Keldor {

/// A small generator that gives the same numbers everywhere. Rules draw from the runtime's (see Random); models and
/// effects keep one of their own, so that their look never changes what happens in play.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }
    /// In [0, 1], both ends possible.
    float Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }
    /// In [low, high], both ends possible.
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// In [low, end); `low` when that is empty.
    int Integer(int low, int end) { return end <= low ? low : low + static_cast<int>(NextBits() % (end - low)); }
    Vector3 InsideUnitSphere() {
        for (;;) {
            const Vector3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
            if (point.LengthSquared() <= 1)
                return point;
        }
    }

private:
    std::uint64_t _state;
};

} // namespace Keldor
