/*
 * Paints the particle sprites in code. All but the glow start from a signed distance over a square
 * from -1 to 1, which `cover` turns into soft-edged alpha and `twoTone` into two shades. `painted`
 * samples such a function once for each pixel. Each getter keeps its texture in a function-local
 * static, so the first call paints it, later calls give the same pointer, and a call from another
 * thread waits for painting in progress.
 */
#include "content/effects/ParticleTextures.h"

#include "engine/async/Task.h"

#include "engine/math/Color.h"

namespace Keldor::ParticleTextures {
namespace {

constexpr int Side = 96;
// The width of one pixel in shape units: the square is 2 across, so 2 / 96 is about 0.021.
constexpr float Pixel = 2.0f / Side;
constexpr Color CoolShade{0.88f, 0.89f, 0.95f};
constexpr Color WarmShade{0.92f, 0.68f, 0.42f};

/// `paint` colours the points of the square from -1 to 1.
TexturePtr painted(Color (*paint)(Vector2)) {
    auto texture = std::make_shared<Texture>(Side, Side);
    auto byte = texture->pixels.begin();
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The half samples pixel centres: the columns run from -0.99 to 0.99, so an even shape
            // stays even. Row 0 is the bottom, where y is -1.
            const Color color = paint({(x + 0.5f) * Pixel - 1, (y + 0.5f) * Pixel - 1});
            for (const float channel : {color.r, color.g, color.b, color.a})
                *byte++ = static_cast<std::uint8_t>(Round(Clamp01(channel) * 255));
        }
    }
    return texture;
}

// Shapes are distances: negative inside.

float cover(float distance) {
    // The limits are given in falling order: 1 a pixel inside the outline, 0.5 on it and 0 a pixel
    // outside.
    return SmoothStep(Pixel, -Pixel, distance);
}

float circle(Vector2 p, Vector2 center, float radius) {
    return (p - center).Length() - radius;
}

float cloud(Vector2 p) {
    constexpr int Lobes = 5;
    constexpr float Radii[Lobes] = {0.5f, 0.4f, 0.46f, 0.38f, 0.44f};
    float distance = circle(p, {}, 0.55f);
    for (int i = 0; i < Lobes; ++i) {
        const float angle = 15 + i * 360.0f / Lobes;
        distance = Min(distance, circle(p, Vector2{Sin(angle), Cos(angle)} * 0.45f, Radii[i]));
    }
    return distance;
}

/// Round at the bottom, and drawn out to a tip that leans by `curl`.
float teardrop(Vector2 p, float curl) {
    constexpr float Belly = -0.35f, Tip = 0.96f, Width = 0.88f, Depth = 0.6f;
    if (p.y < Belly)
        return (Vector2{p.x / Width, (p.y - Belly) / Depth}.Length() - 1) * Width;
    // At height 0 the half width is the full `Width`, which meets the ellipse below without a
    // step; at height 1 both curves reach 0. Squaring the height for the lean keeps the join
    // smooth too.
    const float height = (p.y - Belly) / (Tip - Belly);
    const float halfWidth = Width * Lerp(Cos(height * 90), 1 - SmoothStep(0, 1, height), 0.5f);
    return Max(Abs(p.x - curl * height * height) - halfWidth, p.y - Tip);
}

/// With a point at the top, and every point rounded by `rounding`.
float star(Vector2 p, int points, float inner, float rounding) {
    const float sector = 360.0f / points;
    // Folds all points of the star onto half of one. With five points a sector is 72 degrees, so
    // 50 becomes 22 from the nearest tip.
    const float angle = Abs(Repeat(Atan2(p.x, p.y) + sector / 2, sector) - sector / 2);
    const Vector2 tip{0, 0.95f - rounding};
    const Vector2 edge = Vector2{Sin(sector / 2), Cos(sector / 2)} * inner - tip;
    const Vector2 fromTip = Vector2{Sin(angle), Cos(angle)} * p.Length() - tip;
    const float distance = (fromTip - edge * Clamp01(Dot(fromTip, edge) / Dot(edge, edge))).Length();
    // The cross product gives the side of the edge: negative towards the middle. Taking `rounding`
    // off then swells the outline, which is why the tip was drawn in by as much.
    return distance * Sign(edge.x * fromTip.y - edge.y * fromTip.x) - rounding;
}

float roundedSquare(Vector2 p, float half, float rounding) {
    const Vector2 beyond{Max(Abs(p.x) - half + rounding, 0), Max(Abs(p.y) - half + rounding, 0)};
    return beyond.Length() - rounding;
}

Color plain(float distance) {
    return Color::White.WithAlpha(cover(distance));
}

/// White within `bright`, and `shade` in the rest of the shape.
Color twoTone(float distance, float bright, Color shade) {
    return Lerp(shade, Color::White, cover(bright)).WithAlpha(cover(distance));
}

// Added to the point that is sampled, so the bright part moves the other way, up and left, and the
// shade shows at the lower right.
constexpr Vector2 TowardsShade{0.14f, -0.22f};

} // namespace

const TexturePtr& Glow() {
    static const auto texture =
        painted([](Vector2 p) { return Color::White.WithAlpha(Pow(SmoothStep(1, 0, p.Length()), 2)); });
    return texture;
}

const TexturePtr& Ball() {
    static const auto texture =
        painted([](Vector2 p) { return twoTone(circle(p, {}, 0.94f), circle(p + TowardsShade, {}, 0.9f), CoolShade); });
    return texture;
}

const TexturePtr& Cloud() {
    static const auto texture =
        painted([](Vector2 p) { return twoTone(cloud(p), cloud(p + TowardsShade), CoolShade); });
    return texture;
}

const TexturePtr& Flame() {
    static const auto texture = painted([](Vector2 p) { return plain(teardrop(p, 0.18f)); });
    return texture;
}

const TexturePtr& Drop() {
    // Negating the point turns the teardrop upside down, and the bright copy lies 0.3 to the left.
    static const auto texture =
        painted([](Vector2 p) { return twoTone(teardrop(-p, 0), teardrop(-p - Vector2{0.3f, -0.1f}, 0), CoolShade); });
    return texture;
}

const TexturePtr& Streak() {
    static const auto texture = painted(
        [](Vector2 p) { return Color::White.WithAlpha(cover(circle(p, {}, 0.94f)) * SmoothStep(-1.2f, 0.4f, p.y)); });
    return texture;
}

const TexturePtr& Sliver() {
    static const auto texture = painted([](Vector2 p) { return plain(Abs(p.y) + p.x * p.x - 0.94f); });
    return texture;
}

const TexturePtr& Ring() {
    static const auto texture = painted([](Vector2 p) { return plain(Abs(circle(p, {}, 0.87f)) - 0.08f); });
    return texture;
}

const TexturePtr& Star() {
    static const auto texture = painted([](Vector2 p) {
        const float distance = star(p, 5, 0.4f, 0.15f);
        return twoTone(distance, distance + 0.13f, WarmShade);
    });
    return texture;
}

const TexturePtr& Twinkle() {
    static const auto texture = painted([](Vector2 p) { return plain(star(p, 4, 0.24f, 0.05f)); });
    return texture;
}

const TexturePtr& Bang() {
    static const auto texture = painted([](Vector2 p) { return plain(star(p, 9, 0.52f, 0.03f)); });
    return texture;
}

const TexturePtr& Chip() {
    static const auto texture = painted([](Vector2 p) {
        // The width shrinks towards the top: x is stretched by 1.55 at y = 1 but by 0.85 at y =
        // -1.
        const Vector2 wedge{p.x * (1.2f + 0.35f * p.y), p.y * 1.15f + 0.2f * p.x};
        return twoTone(roundedSquare(wedge, 0.85f, 0.25f), wedge.x - 0.25f, Color::White.Shaded(0.78f));
    });
    return texture;
}

const TexturePtr& Paper() {
    static const auto texture = painted([](Vector2 p) { return plain(roundedSquare(p, 0.92f, 0.25f)); });
    return texture;
}

void PaintAhead() {
    RunAhead([] {
        for (const auto paint :
             {Glow, Ball, Cloud, Flame, Drop, Streak, Sliver, Ring, Star, Twinkle, Bang, Chip, Paper})
            paint();
    });
}

} // namespace Keldor::ParticleTextures
