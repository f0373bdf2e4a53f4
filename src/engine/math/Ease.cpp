/*
 * Computes easing from the In form of each shape alone: Eased mirrors it for Out and joins two
 * half-size copies for InOut.
 */
#include "engine/math/Ease.h"

#include "engine/math/Scalar.h"

namespace Keldor {
namespace {

float bounceOut(float t) {
    constexpr float Steepness = 7.5625f, Span = 2.75f;
    const auto arc = [t](float middle, float low) { return Steepness * Pow(t - middle / Span, 2) + low; };
    if (t < 1 / Span)
        return arc(0, 0);
    if (t < 2 / Span)
        return arc(1.5f, 0.75f);
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float easeIn(Ease shape, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (shape) {
    case Ease::InSine: return 1 - Cos(t * 90);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InExpo: return Pow(2, 10 * (t - 1));
    case Ease::InCirc: return 1 - Sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::InElastic: return -Pow(2, 10 * (t - 1)) * Sin((t * 10 - 10.75f) * 120);
    // Bounce is written in its Out form, so In is the mirrored one.
    default: return 1 - bounceOut(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // Pins both ends, which the formulas may miss: InExpo at 0 would give 2 to the power -10,
    // about 0.001.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // Relies on the order of the enumeration: OutCubic is 8, so the variant is 7 % 3 = 1 and the
    // shape is 7, InCubic.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto shape = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0)
        return easeIn(shape, t);
    if (variant == 1)
        return 1 - easeIn(shape, 1 - t);
    return t < 0.5f ? easeIn(shape, 2 * t) / 2 : 1 - easeIn(shape, 2 - 2 * t) / 2;
}

} // namespace Keldor
