#pragma once

#include "engine/math/Scalar.h"

namespace Keldor {

/// A closed range of two floats: the bands, limits and windows of level settings.
class RangeFloat {
public:
    constexpr RangeFloat() = default;
    /// Throws std::out_of_range when `min` is above `max`.
    constexpr RangeFloat(float min, float max) : _min(min), _max(max) {
        if (min > max)
            throwReversed();
    }

    constexpr float Min() const { return _min; }
    constexpr float Max() const { return _max; }
    constexpr float Mid() const { return (_min + _max) * 0.5f; }
    constexpr float Length() const { return _max - _min; }

    /// Both ends are inside.
    constexpr bool Contains(float value) const { return _min <= value && value <= _max; }
    constexpr float Clamp(float value) const { return Keldor::Clamp(value, _min, _max); }

    constexpr bool operator==(const RangeFloat&) const = default;

private:
    [[noreturn]] static void throwReversed();

    float _min = 0, _max = 0;
};

} // namespace Keldor
