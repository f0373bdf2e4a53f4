#pragma once

namespace Keldor {

/// The state behind Time. The runtime advances it; only tests and tools reach for it.
struct Clock {
    void Advance(float realSeconds);
    /// Takes one fixed step from the time owed, if one is owed.
    bool BeginFixedStep();

    long long frame = 0;
    float scale = 1;
    float delta = 0, realDelta = 0, smoothDelta = 0;
    double scaledTime = 0, realTime = 0;
    double fixedTimeOwed = 0;
    bool isInFixedStep = false;
    /// Seconds added to the wall clock.
    double utcOffset = 0;
};

} // namespace Keldor
