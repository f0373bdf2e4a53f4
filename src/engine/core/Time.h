#pragma once

/// The run's three clocks, in seconds: scaled game time, real time and the UTC wall clock.
namespace Keldor::Time {

inline constexpr float FixedDelta = 1.0f / 60;
inline constexpr float MaxDelta = 0.1f;

/// Scaled time since the frame before, capped at MaxDelta; FixedDelta during a fixed step.
float Delta();
/// Delta averaged over the last few frames.
float SmoothDelta();
/// Real time since the frame before, capped at MaxDelta and not scaled.
float RealDelta();

double Now();
double RealNow();
/// Since 1970.
double UtcNow();
long long Frame();

void SetScale(float scale);

} // namespace Keldor::Time
