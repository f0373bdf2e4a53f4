#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Keldor {

struct StillSource;

/// A picture in memory, the bottom row first.
struct Texture {
    enum class Format {
        Color, ///< RGBA bytes with straight alpha.
        Mask,  ///< One byte a pixel, of the opacity of white: a quarter of the room, for glyphs.
    };

    Texture(int width, int height, Format format = Format::Color)
        : width(width), height(height), format(format), pixels(std::size_t(width) * height * BytesPerPixel()) {}

    std::size_t BytesPerPixel() const { return format == Format::Mask ? 1 : 4; }

    int width, height;
    Format format;
    std::vector<std::uint8_t> pixels;
    /// Raise it after changing the pixels of a texture that has been drawn.
    int version = 0;
    /// Set by StillPicture: the renderer paints the picture, and `pixels` is not used.
    std::shared_ptr<const StillSource> still;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A texture that the renderer paints, such as a camera's target: it has a size, but holds no pixels of its own.
inline std::shared_ptr<Texture> PaintedTexture(int width, int height) {
    auto texture = std::make_shared<Texture>(0, 0);
    texture->width = width;
    texture->height = height;
    return texture;
}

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
