#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Keldor {

enum class Shading {
    Lit,
    Unlit,
    /// A level surface with moving ripples, glints and foam, always blended. The vertex colour is the water's own, and
    /// its alpha how much of the bed it hides: low in the shallows, 1 over the deep. `uv.x` is the distance from the
    /// shore in metres (negative under the land): foam laps within about two. Without uvs there is no foam.
    Water,
    /// Unlit and unfogged, centred on the camera and behind everything, whatever its size. Skies are painted over each
    /// other in the order of their renderers, submeshes and triangles: the dome first, then stars, sun and clouds.
    Sky,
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
    /// How far the wind moves a vertex, in metres, times its `uv.x`: 0 at a root, 1 at the tip of a leaf. The gusts
    /// follow the place in the world, so plants that are merged into one mesh still sway each in its own time.
    float sway = 0;
};

} // namespace Keldor
