/*
 * Advances the run's clocks by one frame and pays scaled time out in fixed steps, while the Time
 * functions read the Clock service. Each Advance adds to the time owed and each BeginFixedStep
 * takes off one step, so catching up means calling it until it returns false.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/math/Scalar.h"

namespace Keldor {

void Clock::Advance(float realSeconds) {
    constexpr float Smoothing = 0.2f;
    realDelta = Clamp(realSeconds, 0, Time::MaxDelta);
    delta = realDelta * scale;
    smoothDelta = frame == 0 ? delta : Lerp(smoothDelta, delta, Smoothing);
    // Not capped: after a stall of 3 s, real time gains 3 while scaled time gains 0.1 times the
    // scale.
    realTime += Max(realSeconds, 0);
    scaledTime += delta;
    fixedTimeOwed += delta;
    ++frame;
}

bool Clock::BeginFixedStep() {
    // A frame that is a hair short still takes its step, so that steady frames never take none and then two.
    constexpr double Slack = 0.002;
    // The call that finds too little owed also clears the flag, and Time::Delta goes back to the
    // frame's own delta.
    isInFixedStep = fixedTimeOwed >= Time::FixedDelta - Slack;
    if (isInFixedStep)
        fixedTimeOwed -= Time::FixedDelta;
    return isInFixedStep;
}

namespace Time {

float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.isInFixedStep ? FixedDelta : clock.delta;
}
float SmoothDelta() {
    return Service<Clock>().smoothDelta;
}
float RealDelta() {
    return Service<Clock>().realDelta;
}
double Now() {
    return Service<Clock>().scaledTime;
}
double RealNow() {
    return Service<Clock>().realTime;
}
long long Frame() {
    return Service<Clock>().frame;
}
void SetScale(float scale) {
    Service<Clock>().scale = Max(scale, 0);
}

double UtcNow() {
    constexpr double StartOf2026 = 1'767'225'600;
    const auto& wallClock = Runtime::Current().GetDefinition().utcClock;
    return (wallClock ? wallClock() : StartOf2026 + RealNow()) + Service<Clock>().utcOffset;
}

} // namespace Time
} // namespace Keldor
