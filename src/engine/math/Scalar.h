#pragma once

namespace Keldor {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = __builtin_huge_valf();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

// Through the compiler's built-ins, because <cmath> and <algorithm> would double the cost of most files.
constexpr float Abs(float value) {
    return value < 0 ? -value : value;
}
inline float Sqrt(float value) {
    return __builtin_sqrtf(value);
}
inline float Floor(float value) {
    return __builtin_floorf(value);
}
inline float Round(float value) {
    return __builtin_roundf(value);
}
inline float Pow(float base, float exponent) {
    return __builtin_powf(base, exponent);
}
inline bool IsFinite(float value) {
    return __builtin_isfinite(value);
}

/// Trigonometry in degrees, like every angle in the game.
inline float Sin(float degrees) {
    return __builtin_sinf(Radians(degrees));
}
inline float Cos(float degrees) {
    return __builtin_cosf(Radians(degrees));
}
inline float Tan(float degrees) {
    return __builtin_tanf(Radians(degrees));
}
inline float Atan2(float y, float x) {
    return Degrees(__builtin_atan2f(y, x));
}

template <class T>
constexpr T Min(T a, decltype(a) b) {
    return b < a ? b : a;
}
template <class T>
constexpr T Max(T a, decltype(a) b) {
    return a < b ? b : a;
}
template <class T>
constexpr T Clamp(T value, decltype(value) low, decltype(value) high) {
    return Min(Max(value, low), high);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

inline float Acos(float cosine) {
    return Degrees(__builtin_acosf(Clamp(cosine, -1, 1)));
}
inline float Asin(float sine) {
    return Degrees(__builtin_asinf(Clamp(sine, -1, 1)));
}

/// -1 for a negative value, otherwise 1: zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// 0 at `from`, 1 at `to`, and level at both.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return Abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - Floor(value / length) * length;
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}
/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

} // namespace Keldor
