#pragma once

#include "engine/math/Vector3.h"

#include <functional>

namespace Keldor {

/// A part of a model's space, for painting on a Body. Combine with `&`, `|` and `!`.
struct Region {
    /// Negative inside, positive outside, and without jumps.
    std::function<float(Vector3)> measure;

    /// The side of a plane that `direction` points to.
    static Region Beyond(Vector3 point, Vector3 direction);
    static Region Above(float y) { return Beyond({0, y, 0}, Vector3::Up); }
    static Region Below(float y) { return Beyond({0, y, 0}, Vector3::Down); }
    static Region Oval(Vector3 center, Vector3 radii);

    Region operator&(const Region& other) const;
    Region operator|(const Region& other) const;
    Region operator!() const;
};

} // namespace Keldor
