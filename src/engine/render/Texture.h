#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Keldor {

struct StillSource;

/// A picture in memory: RGBA bytes with straight alpha, the bottom row first.
struct Texture {
    Texture(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4) {}

    int width, height;
    std::vector<std::uint8_t> pixels;
    /// Raise it after changing the pixels of a texture that has been drawn.
    int version = 0;
    /// Set by StillPicture: the renderer paints the picture, and `pixels` is not used.
    std::shared_ptr<const StillSource> still;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A part of a texture, for widgets, particles and flat things in the scene.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// Its natural size, in screen pixels.
    Vector2 size;
    /// The margins that a sliced image does not stretch, in the same pixels.
    Vector2 borderLeftBottom, borderRightTop;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Keldor
