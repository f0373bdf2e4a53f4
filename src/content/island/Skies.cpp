/*
 * Paints each sky into a single mesh: a sphere seen from within, coloured by elevation, with discs
 * laid on it for sun, moon, stars and clouds. All of it sits at the same radius, so nothing in the
 * positions says what covers what, and the order of the calls matters: at night stars, then the
 * moon, then its craters, then clouds. Each public function builds its sky once, on the first
 * call, and hands out the same mesh after that. The random generator starts from a fixed seed, so
 * a sky looks the same in every run.
 */
#include "content/island/Skies.h"

#include "content/shapes/Shape.h"
#include "engine/math/RandomGenerator.h"

namespace Keldor::Skies {
namespace {

constexpr float Radius = 50;
constexpr Color EveningRose = Color::Hex(0xF08A96);

struct CloudStyle {
    Color top, base;
    // Holds for each of the three tiers, so 9 gives 27 clouds.
    int count = 14;
    /// Half the width of a middling one, in degrees.
    float size = 6;
};

/// Paints a sky from back to front. Its points are {yaw, elevation}, and all its sizes degrees. Most cameras look down,
/// so everything worth seeing lies low.
class SkyPainter {
public:
    SkyPainter(Color horizon, Color middle, Color zenith) : _horizon(horizon), _middle(middle), _zenith(zenith) {
        std::vector<Vector2> profile;
        for (const float elevation : {-90.0f, -30.0f, 0.0f, MiddleElevation, ZenithElevation, 60.0f, 90.0f})
            profile.push_back(Vector2{Cos(elevation), Sin(elevation)} * Radius);
        _sky = Shapes::Lathe(profile, 24).InsideOut().Paint([&](Vector3 p, Vector3) {
            return colorAt(Asin(p.y / Radius));
        });
    }

    /// A disc in a glow that fades into the sky.
    void AddOrb(Vector2 center, float radius, Color color, float glow) {
        // The largest and faintest ring goes down first. With a glow of 0.8 the three take 0.12,
        // 0.22 and 0.44 of the colour, and the disc itself all of it.
        for (const float reach : {2.6f, 1.9f, 1.35f})
            AddDisc(center, radius * reach, 28,
                    [&](Vector2 p) { return Lerp(colorAt(p.y), color, glow / (reach * reach)); });
        AddDisc(center, radius, 28, [&](Vector2) { return color; });
    }

    void AddStars(int count) {
        for (int i = 0; i < count; ++i) {
            // The power crowds the stars low: a random value of 0.5 gives an elevation of 19
            // degrees, where an even spread would give 32.
            const Vector2 center{_random.Range(-180, 180), 2 + 60 * Pow(_random.Value(), 1.8f)};
            const Color color = Lerp(colorAt(center.y), Palette::Moon, _random.Range(0.4f, 1.2f));
            const float radius = 0.13f + 0.17f * Pow(_random.Value(), 4);
            AddDisc(center, radius, 4, [&](Vector2) { return color; });
        }
    }

    void AddClouds(const CloudStyle& style) {
        // Far ones first: they are small, and lie near the horizon.
        for (const Vector2 tier : {Vector2{2.2f, 0.6f}, Vector2{8, 0.85f}, Vector2{14, 0.9f}})
            for (int i = 0; i < style.count; ++i) {
                // Each cloud gets its own slice of the circle and strays over at most 0.6 of it,
                // so neighbours in a tier never start in one place. With 9 to a tier, slices are
                // 40 degrees wide and starts at least 16 apart.
                const float yaw = 360 * (i + _random.Range(0, 0.6f)) / style.count + tier.x * 2;
                addCloud({yaw, tier.x * _random.Range(0.7f, 1.3f)}, style.size * tier.y * _random.Range(0.7f, 1.2f),
                         style);
            }
    }

    /// Nothing of it reaches below the elevation `floor`.
    void AddDisc(Vector2 center, float radius, int sides, const std::function<Color(Vector2)>& paint,
                 float floor = -90) {
        const auto add = [&](Vector2 offset) {
            // Meridians draw together with height, so yaw is stretched to keep the disc round: at
            // 60 degrees up, 1 degree across takes 2 of yaw. The centre has to stay clear of the
            // poles, where the cosine is 0. Clamping to the floor moves points up and doesn't
            // remove them, which gives clouds their flat base.
            const Vector2 point{center.x + offset.x / Cos(center.y), Max(center.y + offset.y, floor)};
            const Vector3 direction = Quaternion::Euler(-point.y, point.x, 0) * Vector3::Forward;
            return _sky.AddVertex({direction * Radius, -direction, paint(point)});
        };
        const std::uint32_t middle = add({});
        for (int i = 0; i < sides; ++i)
            add(Vector2{Sin(360.0f * i / sides), Cos(360.0f * i / sides)} * radius);
        for (int i = 0; i < sides; ++i)
            _sky.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % sides);
    }

    MeshPtr ToMesh() const { return _sky.ToMesh("Sky"); }

private:
    static constexpr float MiddleElevation = 8, ZenithElevation = 26;

    Color colorAt(float elevation) const {
        return elevation < MiddleElevation
                   ? Lerp(_horizon, _middle, elevation / MiddleElevation)
                   : Lerp(_middle, _zenith, InverseLerp(MiddleElevation, ZenithElevation, elevation));
    }

    void addCloud(Vector2 base, float size, const CloudStyle& style) {
        const float haze = 0.5f * SmoothStep(9, 0, base.y);
        const auto paint = [&](Vector2 p) {
            return Lerp(Lerp(style.base, style.top, (p.y - base.y) / (size * 0.5f)), colorAt(p.y), haze);
        };
        // Small outer puffs go first, so that the big middle one lies over them. At size 6, before
        // the random factor, the outermost radii are 1.08 and the middle one 2.52, and the whole
        // spans nearly 6 to either side.
        for (const float across : {-0.8f, 0.8f, -0.42f, 0.44f, 0.0f}) {
            const float radius = size * (0.42f - 0.3f * Abs(across)) * _random.Range(0.85f, 1.15f);
            AddDisc(base + Vector2{across * size, radius * 0.55f}, radius, 12, paint, base.y);
        }
    }

    Color _horizon, _middle, _zenith;
    Shape _sky;
    RandomGenerator _random{5};
};

} // namespace

MeshPtr Noon() {
    static const MeshPtr mesh = [] {
        SkyPainter sky(Palette::NoonHorizon, Lerp(Palette::NoonHorizon, Palette::NoonZenith, 0.6f),
                       Palette::NoonZenith);
        sky.AddClouds({.top = Palette::Cloud, .base = Palette::NoonHorizon, .count = 9});
        return sky.ToMesh();
    }();
    return mesh;
}

MeshPtr Evening() {
    static const MeshPtr mesh = [] {
        SkyPainter sky(Palette::EveningHorizon, EveningRose, Palette::EveningZenith);
        sky.AddOrb({-7, 3.2f}, 2.4f, Palette::Sun, 0.8f);
        sky.AddClouds({.top = Lerp(EveningRose, Palette::Lilac, 0.5f),
                       .base = Lerp(Palette::EveningHorizon, Palette::Sun, 0.4f),
                       .count = 8});
        return sky.ToMesh();
    }();
    return mesh;
}

MeshPtr Night() {
    static const MeshPtr mesh = [] {
        constexpr Vector2 Moon{-3.4f, 6};
        SkyPainter sky(Palette::NightHorizon, Lerp(Palette::NightHorizon, Palette::NightZenith, 0.45f),
                       Palette::NightZenith);
        sky.AddStars(300);
        sky.AddOrb(Moon, 2, Palette::Moon, 0.35f);
        // Each crater is an offset from the moon's centre and a radius; all three stay inside the
        // moon's own radius of 2.
        for (const Vector3 crater : {Vector3{-0.7f, 0.6f, 0.45f}, {0.7f, -0.5f, 0.55f}, {-0.5f, -1, 0.25f}})
            sky.AddDisc(Moon + crater.XY(), crater.z, 10, [](Vector2) { return Palette::Moon.Shaded(0.88f); });
        sky.AddClouds(
            {.top = Lerp(Palette::NightHorizon, Palette::Moon, 0.16f), .base = Palette::NightHorizon, .count = 5});
        return sky.ToMesh();
    }();
    return mesh;
}

MeshPtr Rainy() {
    static const MeshPtr mesh = [] {
        SkyPainter sky(Palette::RainHorizon, Lerp(Palette::RainHorizon, Palette::RainZenith, 0.5f),
                       Palette::RainZenith);
        sky.AddClouds({.top = Lerp(Palette::RainZenith, Palette::RainHorizon, 0.55f),
                       .base = Palette::RainZenith,
                       .count = 13,
                       .size = 11});
        return sky.ToMesh();
    }();
    return mesh;
}

} // namespace Keldor::Skies
