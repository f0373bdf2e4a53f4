/*
 * Describes shapes as signed distance functions and rasterises them into a pixel buffer that ends
 * up as a sprite. Each Stencil factory or combinator returns a new closure over copies of its
 * inputs, together with a rectangle that has to enclose the shape, because painting looks no
 * further than that plus the softness. Painter's calls lay colour over what is already there,
 * except InkAround, which slips its line underneath. The buffer stays premultiplied throughout,
 * and ToSprite turns it back into straight colour.
 */
#include "content/screens/Painter.h"

#include "content/Palette.h"

namespace Keldor::Screens {
namespace {

// A negative margin shrinks the rectangle, which Box uses to find its core.
Rect widened(const Rect& rect, float margin) {
    return {rect.min - Vector2{margin, margin}, rect.max + Vector2{margin, margin}};
}

Rect boundsOf(const std::vector<Vector2>& points) {
    Bounds bounds;
    for (const Vector2 point : points)
        bounds.Include({point, 0});
    return {bounds.min.XY(), bounds.max.XY()};
}

float distanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    // Projects p onto the line from a to b. Equal ends are caught first, as the division by the
    // squared length would otherwise be by zero.
    return Distance(p, a == b ? a : Lerp(a, b, Dot(p - a, b - a) / (b - a).LengthSquared()));
}

Vector2 direction(float degrees) {
    return {Cos(degrees), Sin(degrees)};
}

// Multiplies as complex numbers, with `turn` as the cosine and sine of the angle: {1, 0} turned by
// {0, 1} gives {0, 1}, a quarter turn counter-clockwise.
Vector2 turned(Vector2 v, Vector2 turn) {
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Color premultiplied(Color color) {
    return color.Shaded(color.a);
}

Color straight(Color color) {
    // Clear pixels are passed through, since there is no alpha to divide by.
    return color.a > 0 ? color.Shaded(1 / color.a) : color;
}

} // namespace

Stencil Stencil::Circle(Vector2 center, float radius) {
    return {[=](Vector2 p) { return Distance(p, center) - radius; }, widened({center, center}, radius)};
}

Stencil Stencil::Ellipse(Vector2 center, Vector2 radii) {
    const Vector2 inverse{1 / radii.x, 1 / radii.y};
    return {[=](Vector2 p) {
                const Vector2 unit = Scale(p - center, inverse);
                const float reach = unit.Length(), slope = Scale(unit, inverse).Length();
                // An estimate that is exact on the axes: with radii {4, 2}, a point 6 to the right
                // has reach 1.5 and slope 0.375, so 1.5 * 0.5 / 0.375 = 2. At the centre the slope
                // is 0, and the shorter radius answers instead.
                return slope > 0 ? reach * (reach - 1) / slope : -Min(radii.x, radii.y);
            },
            Rect::Around(center, radii * 2)};
}

Stencil Stencil::Box(const Rect& rect, float cornerRadius) {
    const Vector2 center = rect.Center(), core = widened(rect, -cornerRadius).Size() / 2;
    return {[=](Vector2 p) {
                // `out` is how far p lies beyond the core, per axis. In a 100 by 60 box with
                // radius 10 the core is {40, 20}; a point 45 right of the centre gives {5, -20},
                // so 5 + 0 - 10 = -5, five pixels inside.
                const Vector2 out = Vector2{Abs(p.x - center.x), Abs(p.y - center.y)} - core;
                return Vector2{Max(out.x, 0), Max(out.y, 0)}.Length() + Min(Max(out.x, out.y), 0) - cornerRadius;
            },
            rect};
}

Stencil Stencil::Stroke(std::vector<Vector2> points, float width) {
    return {[=](Vector2 p) {
                // Fewer than two points make no segment, so the distance stays infinite and
                // nothing is covered.
                float nearest = Infinity;
                for (std::size_t i = 1; i < points.size(); ++i)
                    nearest = Min(nearest, distanceToSegment(p, points[i - 1], points[i]));
                return nearest - width / 2;
            },
            widened(boundsOf(points), width / 2)};
}

Stencil Stencil::Arc(Vector2 center, float radius, float from, float to, float width) {
    const Vector2 start = center + direction(from) * radius, end = center + direction(to) * radius;
    return {[=](Vector2 p) {
                // Wrapping the angle relative to `from` lets an arc cross 0 degrees, as long as
                // `to` is the larger number. From 300 to 420, a point at 30 gives -270, wrapped to
                // 90, which is within 120. Points outside the sweep measure to the nearer end,
                // which makes the round caps.
                const bool isBeside = Repeat(Atan2(p.y - center.y, p.x - center.x) - from, 360) <= to - from;
                return (isBeside ? Abs(Distance(p, center) - radius) : Min(Distance(p, start), Distance(p, end))) -
                       width / 2;
            },
            widened({center, center}, radius + width / 2)};
}

Stencil Stencil::Polygon(std::vector<Vector2> corners) {
    return {[=](Vector2 p) {
                float nearest = Infinity, sign = 1;
                // Starting from the last corner closes the outline. The list must not be empty.
                Vector2 a = corners.back();
                for (const Vector2 b : corners) {
                    nearest = Min(nearest, distanceToSegment(p, a, b));
                    // Counts the edges to the right of p; an odd count means inside, whichever way
                    // round the corners run. The first test also skips horizontal edges, which
                    // keeps the division from being by zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                        sign = -sign;
                    a = b;
                }
                return nearest * sign;
            },
            boundsOf(corners)};
}

Stencil Stencil::Star(Vector2 center, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    // Outer and inner corners alternate, beginning straight up. Five points make ten corners, 36
    // degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(center + direction(90 + 180.0f * i / points) * (i % 2 ? innerRadius : outerRadius));
    return Polygon(std::move(corners));
}

Stencil Stencil::Grown(float pixels) const {
    return {[own = distance, pixels](Vector2 p) { return own(p) - pixels; }, widened(bounds, pixels)};
}

Stencil Stencil::Moved(Vector2 offset) const {
    return {[own = distance, offset](Vector2 p) { return own(p - offset); },
            {bounds.min + offset, bounds.max + offset}};
}

Stencil Stencil::Turned(Vector2 pivot, float degrees) const {
    // All four corners are needed: turned by 45 degrees, the lower left and upper right of a
    // centred square land on one vertical line, and their box would have no width.
    std::vector<Vector2> corners{bounds.min, bounds.max, {bounds.min.x, bounds.max.y}, {bounds.max.x, bounds.min.y}};
    for (Vector2& corner : corners)
        corner = pivot + turned(corner - pivot, direction(degrees));
    return {
        [own = distance, pivot, back = direction(-degrees)](Vector2 p) { return own(pivot + turned(p - pivot, back)); },
        boundsOf(corners)};
}

Stencil Stencil::Edge(float width) const {
    // The band straddles the edge, with half of the width on either side.
    return {[own = distance, width](Vector2 p) { return Abs(own(p)) - width / 2; }, widened(bounds, width / 2)};
}

Stencil Stencil::Blended(const Stencil& other, float pixels) const {
    return {[a = distance, b = other.distance, pixels](Vector2 p) {
                // Where the two distances differ by `pixels` or more, this is the plain union.
                // Where they are equal, it drops by a quarter of `pixels`: with 8, two distances
                // of 2 become 0, so the point is now on the edge. `pixels` must be above zero.
                const float first = a(p), second = b(p), overlap = Max(pixels - Abs(first - second), 0) / pixels;
                return Min(first, second) - overlap * overlap * pixels / 4;
            },
            widened((*this | other).bounds, pixels / 4)};
}

Stencil Stencil::operator|(const Stencil& other) const {
    return {[a = distance, b = other.distance](Vector2 p) { return Min(a(p), b(p)); },
            boundsOf({bounds.min, bounds.max, other.bounds.min, other.bounds.max})};
}

Stencil Stencil::operator&(const Stencil& other) const {
    // The left stencil's bounds suffice, since an intersection cannot reach beyond either side.
    return {[a = distance, b = other.distance](Vector2 p) { return Max(a(p), b(p)); }, bounds};
}

Stencil Stencil::operator-(const Stencil& other) const {
    return {[a = distance, b = other.distance](Vector2 p) { return Max(a(p), -b(p)); }, bounds};
}

void Painter::paint(const Rect& area, const std::function<Color(Vector2)>& colorAt) {
    // Clips to the canvas, so stencils may hang over its edges. Each pixel is sampled at its
    // centre.
    for (int y = Max(int(area.min.y), 0); y < Min(int(area.max.y) + 1, _height); ++y) {
        for (int x = Max(int(area.min.x), 0); x < Min(int(area.max.x) + 1, _width); ++x) {
            const Color color = colorAt({x + 0.5f, y + 0.5f});
            Color& pixel = _pixels[y * _width + x];
            // Blending towards an opaque colour by its alpha is the "over" operation for a
            // premultiplied buffer, so colorAt has to return straight colour.
            pixel = Lerp(pixel, color.WithAlpha(1), color.a);
        }
    }
}

Painter& Painter::Fill(const Stencil& stencil, Color color, float softness) {
    return Fill(stencil, color, color, softness);
}

Painter& Painter::Fill(const Stencil& stencil, Color bottom, Color top, float softness) {
    constexpr float EdgeWidth = 0.8f, DistanceTrusted = 0.75f;
    // Far from the edge, one distance answers for the next pixels of the row too.
    Vector2 knownUpTo{0, -1};
    float cover = 0;
    // The lambda keeps state between pixels and relies on paint going through each row from left
    // to right. The starting y of -1 matches no row, so the first pixel is always measured.
    paint(widened(stencil.bounds, softness), [&](Vector2 p) {
        const Color color = Lerp(bottom, top, InverseLerp(stencil.bounds.min.y, stencil.bounds.max.y, p.y));
        if (p.y != knownUpTo.y || p.x > knownUpTo.x) {
            const float distance = stencil.distance(p);
            cover = SmoothStep(softness * EdgeWidth, -softness * EdgeWidth, distance);
            // At distance 40 and softness 1, the cover is reused for the next 40 * 0.75 - 1 = 29
            // pixels. The factor leaves room for distances that are only estimates; one that
            // overstates by much more would smear the edge.
            knownUpTo = {p.x + Abs(distance) * DistanceTrusted - softness, p.y};
        }
        return color.WithAlpha(color.a * cover);
    });
    return *this;
}

Painter& Painter::Ink(const Stencil& stencil, Color bottom, Color top, float lineWidth) {
    // The ink also lies under the whole shape, so it shows through a translucent fill.
    return Fill(stencil.Grown(lineWidth), Palette::Ink).Fill(stencil, bottom, top);
}

Painter& Painter::Stamp(const Sprite& sprite, const Rect& rect) {
    const Texture& texture = *sprite.texture;
    const auto texel = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= texture.width || y >= texture.height)
            return Color::Clear;
        const std::uint8_t* bytes = &texture.pixels[(y * texture.width + x) * 4];
        // Mixing premultiplied texels keeps the hidden colour of clear ones from bleeding into the
        // edges.
        return premultiplied({bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f});
    };
    paint(rect, [&](Vector2 p) {
        // Texel centres lie at halves, hence the -0.5: at equal size, the first pixel's 0.5
        // becomes 0 and hits texel 0 exactly.
        const float u = (p.x - rect.min.x) / rect.Size().x * texture.width - 0.5f;
        const float v = (p.y - rect.min.y) / rect.Size().y * texture.height - 0.5f;
        const int x = Floor(u), y = Floor(v);
        return straight(
            Lerp(Lerp(texel(x, y), texel(x + 1, y), u - x), Lerp(texel(x, y + 1), texel(x + 1, y + 1), u - x), v - y));
    });
    return *this;
}

Painter& Painter::InkAround(int lineWidth) {
    // Collected apart from the pixels, because ink written straight away would count as paint and
    // spread further.
    std::vector<float> cover(_pixels.size());
    for (int dy = -lineWidth; dy <= lineWidth; ++dy) {
        for (int dx = -lineWidth; dx <= lineWidth; ++dx) {
            // A disc with a soft rim: for a line of 3, an offset of length 2 counts fully, and one
            // of length 3 by half.
            const float reach = Clamp01(lineWidth + 0.5f - Vector2(dx, dy).Length());
            // The loop ranges leave out the pixels whose neighbour at this offset would lie off
            // the canvas.
            for (int y = Max(-dy, 0); reach > 0 && y < _height - Max(dy, 0); ++y)
                for (int x = Max(-dx, 0), at = y * _width + x; x < _width - Max(dx, 0); ++x, ++at)
                    cover[at] = Max(cover[at], _pixels[at + dy * _width + dx].a * reach);
        }
    }
    // Puts the ink behind: an opaque pixel stays as it is, and a translucent one lets the ink
    // through.
    for (std::size_t i = 0; i < _pixels.size(); ++i)
        _pixels[i] =
            Lerp(premultiplied(Palette::Ink.WithAlpha(cover[i])), straight(_pixels[i]).WithAlpha(1), _pixels[i].a);
    return *this;
}

SpritePtr Painter::ToSprite(Vector2 borderLeftBottom, Vector2 borderRightTop) const {
    auto texture = std::make_shared<Texture>(_width, _height);
    std::uint8_t* byte = texture->pixels.data();
    for (const Color pixel : _pixels) {
        const Color color = straight(pixel);
        // Clamped before the cast, as a value beyond a byte's range would not convert properly.
        // The order matches what Stamp reads.
        for (const float channel : {color.r, color.g, color.b, color.a})
            *byte++ = std::uint8_t(Round(Clamp01(channel) * 255));
    }
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture),
                                           .size = Vector2(_width, _height),
                                           .borderLeftBottom = borderLeftBottom,
                                           .borderRightTop = borderRightTop});
}

} // namespace Keldor::Screens
