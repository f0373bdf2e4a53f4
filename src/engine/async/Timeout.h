#pragma once

#include "engine/core/Time.h"

namespace Keldor {

/// A span of time from now: call it to learn whether it is over. It never is in the frame in which it began.
class Timeout {
public:
    static Timeout Scaled(float seconds) { return {Time::Now, seconds}; }
    static Timeout Real(float seconds) { return {Time::RealNow, seconds}; }

    bool operator()() const { return _now() >= _end && Time::Frame() > _frame; }

private:
    /// Thirty frames of 1/60 s make half a second, whichever way their sum is rounded.
    static constexpr double Slack = 1e-5;

    Timeout(double (*now)(), float seconds) : _now(now), _end(now() + seconds - Slack), _frame(Time::Frame()) {}

    double (*_now)();
    double _end;
    long long _frame;
};

} // namespace Keldor
