#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <functional>

namespace Keldor::Screens {

/// A flat shape, in pixels from the bottom left, known by the distance to its edge: negative inside.
struct Stencil {
    static Stencil Circle(Vector2 center, float radius);
    static Stencil Ellipse(Vector2 center, Vector2 radii);
    static Stencil Box(const Rect& rect, float cornerRadius = 0);
    /// A line through the points, with round ends and joints.
    static Stencil Stroke(std::vector<Vector2> points, float width);
    /// Counter-clockwise, in degrees from +x, with round ends.
    static Stencil Arc(Vector2 center, float radius, float from, float to, float width);
    static Stencil Polygon(std::vector<Vector2> corners);
    static Stencil Star(Vector2 center, int points, float outerRadius, float innerRadius);

    /// Wider on every side, which rounds its corners; thinner for a negative amount.
    Stencil Grown(float pixels) const;
    Stencil Moved(Vector2 offset) const;
    /// Counter-clockwise.
    Stencil Turned(Vector2 pivot, float degrees) const;
    /// Only a band along its edge.
    Stencil Edge(float width) const;
    /// United, with the corners between the two filled in over about that many pixels.
    Stencil Blended(const Stencil& other, float pixels) const;

    Stencil operator|(const Stencil& other) const;
    Stencil operator&(const Stencil& other) const;
    Stencil operator-(const Stencil& other) const;

    std::function<float(Vector2)> distance;
    Rect bounds;
};

/// Paints anti-aliased stencils over each other, into a sprite.
class Painter {
public:
    Painter(int width, int height) : _width(width), _height(height), _pixels(width * height, Color::Clear) {}

    /// `softness` is the width of the fading edge, in pixels: a large one gives a shadow or a glow.
    Painter& Fill(const Stencil& stencil, Color color, float softness = 1);
    /// A gradient over the stencil's height.
    Painter& Fill(const Stencil& stencil, Color bottom, Color top, float softness = 1);
    /// The same, with a line of ink around it.
    Painter& Ink(const Stencil& stencil, Color bottom, Color top, float lineWidth = 7);
    /// Another sprite, stretched over the rectangle.
    Painter& Stamp(const Sprite& sprite, const Rect& rect);
    /// A line of ink around all that has been painted so far.
    Painter& InkAround(int lineWidth);

    /// With borders, the sprite is sliced.
    SpritePtr ToSprite(Vector2 borderLeftBottom = {}, Vector2 borderRightTop = {}) const;

private:
    void paint(const Rect& area, const std::function<Color(Vector2)>& colorAt);

    int _width, _height;
    std::vector<Color> _pixels; ///< Premultiplied.
};

} // namespace Keldor::Screens
