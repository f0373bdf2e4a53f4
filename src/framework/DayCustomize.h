#pragma once

namespace Keldor::Environment {

enum class Weather { Sunny, Rainy };
enum class Period { Noon, Night, Evening };

} // namespace Keldor::Environment

namespace Keldor::Day {

/// The settings of one day, shared by its controller and all its levels: what one changes, the others see.
class DayCustomize {
public:
    DayCustomize(Environment::Weather weather, Environment::Period period, float lightAngle)
        : _weather(weather), _period(period), _lightAngle(lightAngle) {}

    Environment::Weather GetWeather() const { return _weather; }
    Environment::Period GetPeriod() const { return _period; }
    /// Degrees.
    float LightAngle() const { return _lightAngle; }
    bool IsBonusAccepted() const { return _isBonusAccepted; }

    void ChangePeriod(Environment::Period period) { _period = period; }
    void AcceptedBonus() { _isBonusAccepted = true; }

private:
    Environment::Weather _weather;
    Environment::Period _period;
    float _lightAngle;
    bool _isBonusAccepted = false;
};

} // namespace Keldor::Day
