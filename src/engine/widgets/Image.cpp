/*
 * Turns sprites and lines into rectangles and triangles for a pen, in the widget's own space. An
 * image first settles its rectangle, then hands it to the slicer or to the radial fan; the slicer
 * cuts each axis by itself and draws the grid that the cuts make. A line is built from a
 * cross-section at each point, and neighbouring ones are joined. Nothing is kept from one draw to
 * the next.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/Pen.h"

#include <array>

namespace Keldor {
namespace {

/// Where the slices of one axis begin and end, in the widget and in the texture.
struct Cuts {
    std::array<float, 4> at, uv;
};

/// `low` and `high` are the borders as fractions of the sprite, whose whole length is drawn as `naturalLength`.
Cuts cutAxis(float from, float to, float uvFrom, float uvTo, float low, float high, float naturalLength, float fill) {
    // With `from` 0, `to` 100, borders of 0.25 and a natural length of 80, the cuts lie at 0, 20,
    // 80 and 100: only the middle stretches.
    const Cuts whole{{from, from + low * naturalLength, to - high * naturalLength, to},
                     {uvFrom, Lerp(uvFrom, uvTo, low), Lerp(uvTo, uvFrom, high), uvTo}};
    Cuts filled = whole;
    const float end = Lerp(from, to, fill);
    // Cuts beyond the end move back onto it and the texture is cut in proportion, so a partial
    // fill crops the picture and does not squeeze it. In the example above, a fill of 0.5 gives
    // cuts at 0, 20, 50 and 50, with the third `uv` halfway along the middle slice.
    for (int i = 1; i < 4; ++i) {
        filled.at[i] = Min(whole.at[i], end);
        if (whole.at[i] > end)
            filled.uv[i] = Lerp(whole.uv[i - 1], whole.uv[i], InverseLerp(whole.at[i - 1], whole.at[i], end));
    }
    return filled;
}

} // namespace

void Image::Draw(const Pen& pen) const {
    static const Sprite Plain{.size = {1, 1}};
    const Sprite& sprite = _definition.sprite ? *_definition.sprite : Plain;
    Rect rect = LocalRect();
    if (GetColor().a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    const bool hasBorders = sprite.borderLeftBottom + sprite.borderRightTop != Vector2{};
    // A sprite of 200 by 100 in a rectangle of 100 by 100 is scaled by 0.5 and drawn 100 by 50,
    // about the same centre.
    if (sprite.texture && sprite.size != Vector2{} && !hasBorders && _definition.keepsAspect) {
        const float scale = Min(rect.Size().x / sprite.size.x, rect.Size().y / sprite.size.y);
        rect = Rect::Around(rect.Center(), sprite.size * scale);
    }
    if (_definition.fill == Fill::Radial)
        drawSector(pen, sprite, rect);
    else
        drawSlices(pen, sprite, rect);
}

void Image::drawSlices(const Pen& pen, const Sprite& sprite, const Rect& rect) const {
    // At least 1, since the borders are divided by it.
    const Vector2 size{Max(sprite.size.x, 1), Max(sprite.size.y, 1)};
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vector2 borders = sprite.borderLeftBottom + sprite.borderRightTop;
    // Two borders of 40 need 80; where the rectangle is only 60 high, the scale is at most 0.75 on
    // both axes and each border is drawn 30 wide.
    const Vector2 natural =
        size * Min(_definition.borderScale, Min(rect.Size().x / Max(borders.x, 1), rect.Size().y / Max(borders.y, 1)));
    const auto fillAlong = [this](Fill axis) { return _definition.fill == axis ? _definition.fillAmount : 1; };
    const Cuts x = cutAxis(rect.min.x, rect.max.x, sprite.uv.min.x, sprite.uv.max.x, sprite.borderLeftBottom.x / size.x,
                           sprite.borderRightTop.x / size.x, natural.x, fillAlong(Fill::Horizontal));
    const Cuts y = cutAxis(rect.min.y, rect.max.y, sprite.uv.min.y, sprite.uv.max.y, sprite.borderLeftBottom.y / size.y,
                           sprite.borderRightTop.y / size.y, natural.y, fillAlong(Fill::Vertical));
    // Slices without length are skipped: without borders only the middle one is left, and a fill
    // of 0 draws nothing.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (x.at[column] < x.at[column + 1] && y.at[row] < y.at[row + 1])
                pen.DrawRect(sprite.texture, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                             {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, GetColor());
}

void Image::drawSector(const Pen& pen, const Sprite& sprite, const Rect& rect) const {
    const auto vertexAt = [&](Vector2 fraction) {
        return Sketch::Vertex{{rect.min + Scale(rect.Size(), fraction), 0},
                              sprite.uv.min + Scale(sprite.uv.Size(), fraction),
                              GetColor()};
    };
    const auto edgeAt = [&](float degrees) {
        // Sine before cosine makes 0 degrees point up and the angle run clockwise. Dividing by the
        // longer side pushes the point out to the rectangle's edge: 45 degrees gives the fraction
        // (1, 1), the top right corner.
        const Vector2 direction{Sin(degrees), Cos(degrees)};
        return vertexAt(Anchor::Center + direction / (2 * Max(Abs(direction.x), Abs(direction.y))));
    };
    constexpr float Octant = 45;
    const float end = 360 * _definition.fillAmount;
    // Steps of 45 degrees put a vertex on every corner that is passed, so no triangle cuts one
    // off. A fill of 0.3 ends at 108 degrees: two whole steps and one of 18.
    for (float angle = 0; angle < end; angle += Octant)
        pen.DrawTriangle(sprite.texture, vertexAt(Anchor::Center), edgeAt(angle), edgeAt(Min(angle + Octant, end)));
}

void Line::Draw(const Pen& pen) const {
    constexpr float SoftEdge = 2;
    const std::vector<Vector2>& points = _definition.points;
    // One point has no direction, and `last` must not be 0 where it divides.
    if (points.size() < 2)
        return;
    const std::size_t last = points.size() - 1;
    const auto crossSection = [&](std::size_t i) {
        // The section stands across the mean of the two directions, so both segments at a bend
        // share it and leave no gap. At either end one of the two differences is zero.
        const Vector2 in = (points[i] - points[i > 0 ? i - 1 : i]).Normalized();
        const Vector2 out = (points[Min(i + 1, last)] - points[i]).Normalized();
        const Vector2 along = (in + out).Normalized(), across{-along.y, along.x};
        // A width of 10 with a taper of 0.5 over three points gives halves of 5, 3.75 and 2.5.
        const float half = _definition.width / 2 * Lerp(1, _definition.taper, float(i) / last);
        const auto at = [&](float offset, float alpha) {
            return Sketch::Vertex{{points[i] + across * offset, 0}, {}, GetColor().WithAlpha(GetColor().a * alpha)};
        };
        return std::array{at(-half - SoftEdge, 0), at(-half, 1), at(half, 1), at(half + SoftEdge, 0)};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const auto from = crossSection(i), to = crossSection(i + 1);
        // The outer bands fade from clear to the full colour, and the middle one is solid.
        for (int band = 0; band < 3; ++band) {
            pen.DrawTriangle(nullptr, from[band], from[band + 1], to[band + 1]);
            pen.DrawTriangle(nullptr, from[band], to[band + 1], to[band]);
        }
    }
}

} // namespace Keldor
