#pragma once

#include "engine/math/Ease.h"

#include <initializer_list>
#include <vector>

namespace Keldor {

/// A value over time, through keys in rising time. It holds its end values outside them; with no key it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< How the curve arrives at this key.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

} // namespace Keldor
