#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Material.h"

namespace Keldor {

/// One kind of particle within an effect. Lengths are in the units of the effect's object and grow with its scale.
struct ParticleLayer {
    /// Each particle draws its own value between the two; one number stands for both.
    struct Span {
        constexpr Span(float value = 0) : low(value), high(value) {}
        constexpr Span(float low, float high) : low(low), high(high) {}
        float low, high;
    };
    struct Burst {
        float time = 0; ///< Seconds after Play.
        int count = 1;
    };
    enum class Facing {
        Camera,
        Stretched, ///< Towards the camera, with its top along its motion.
        Flat,      ///< Level, like a ripple.
        Tumbling,
    };

    TexturePtr texture;
    Facing facing = Facing::Camera;
    Blend blend = Blend::Alpha;
    /// Darkens with the daylight; otherwise it shines by itself.
    bool isLit = true;
    /// Drawn this much nearer to the camera, to keep a wide quad out of what it sits on.
    float lift = 0;

    float rate = 0; ///< Particles a second.
    std::vector<Burst> bursts;
    Span lifetime = 1;

    /// Particles start in a box of these half sizes about `origin`, `radius` further along their direction.
    Vector3 origin, box;
    float radius = 0;
    /// Degrees away from the object's +y: {0, 20} is a cone, {0, 180} a ball and 90 a ring.
    Span spread = 0;
    Span speed = 0;
    /// Down in the world, in units a second squared; a negative one rises.
    float gravity = 0;
    /// The speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// How far it swings from side to side.
    float sway = 0;

    Span size = 0.2f; ///< Its width.
    float aspect = 1; ///< Its height over its width.
    /// Multiplies the size, over a life from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Span angle = 0;
    Span spin = 0; ///< Degrees a second.

    /// Each particle picks one.
    std::vector<Color> colors{Color::White};
    /// Multiplies the colour; spaced evenly over the life.
    std::vector<Color> colorOverLife{Color::White};
};

} // namespace Keldor
