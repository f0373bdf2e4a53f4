/*
 * Finds the first key later than the given time and eases towards it from the key before.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

namespace Keldor {

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key &from = _keys[i - 1], &to = _keys[i];
        // Before the first key, Eased holds progress at 0.
        if (time < to.time)
            return LerpUnclamped(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
    }
    return _keys.back().value;
}

} // namespace Keldor
