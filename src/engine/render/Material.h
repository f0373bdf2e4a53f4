#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Keldor {

enum class Shading {
    Lit,
    Unlit,
    Water, ///< Lit, with moving waves, glints and foam.
    Sky,   ///< Unlit and unfogged, centred on the camera and behind everything.
};

enum class Blend { Opaque, Alpha, Additive };

/// How a submesh is drawn. A plain value: each renderer has its own.
struct Material {
    /// Multiplies the vertex colours.
    Color color;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// Added after lighting.
    Color emission = Color::Black;
    /// From 0, matt, to 1, a bright highlight.
    float gloss = 0;
    bool usesVertexColors = true;
    bool isDoubleSided = false;
    TexturePtr texture;
};

} // namespace Keldor
