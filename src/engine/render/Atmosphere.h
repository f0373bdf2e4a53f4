#pragma once

#include "engine/math/Color.h"

namespace Keldor {

/// The air and the light in the shade, for the whole run: `Service<Atmosphere>()`. The defaults are a sunny noon.
struct Atmosphere {
    Color fogColor = Color::Hex(0xD6F3FF);
    /// Per metre: fog hides about half at 1 / density, and all at twice that. It also closes in before the far clip.
    float fogDensity = 0.005f;
    /// The light on faces that look up and down, before any sun is added.
    Color skyAmbient{0.64f, 0.71f, 0.87f};
    Color groundAmbient{0.65f, 0.62f, 0.64f};
};

} // namespace Keldor
