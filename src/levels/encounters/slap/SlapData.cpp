#include "levels/encounters/slap/SlapData.h"

#include "engine/data/DataNode.h"

#include <algorithm>

namespace Keldor::Slap {
namespace {

/// A sweep of the gauge lasts a second divided by the turn's pace and by the try's rate. With each of them from a
/// quarter to four, a sweep takes from sixteen seconds to four frames; at 0 it would never end.
constexpr FloatLimits SweepPace{0.25f, 4};
/// A fighter who starts with no health has lost before the first slap.
constexpr IntLimits StartingHealth{.min = 1};

} // namespace

GaugeSpeedSettings::GaugeSpeedSettings(const DataNode& node)
    : _enable(node["Enable"].BoolOr(true)), _speed(node["Speed"].FloatOr(1, SweepPace)) {}

BattleGaugeSettings::BattleGaugeSettings(const DataNode& node)
    : _defaultSpeed(node["DefaultSpeed"].FloatOr(1, SweepPace)),
      _speeds(node["Speeds"].Exists() ? node["Speeds"].List<GaugeSpeedSettings>() : std::vector<GaugeSpeedSettings>{}),
      _delayRates(node["DelayRates"].Exists() ? node["DelayRates"].Floats(SweepPace) : std::vector<float>{}) {}

float BattleGaugeSettings::GetSpeed(int num) const {
    if (_speeds.empty())
        return _defaultSpeed;
    const GaugeSpeedSettings& entry = _speeds[std::clamp<std::size_t>(num, 0, _speeds.size() - 1)];
    return entry.Enable() ? entry.Speed() : _defaultSpeed;
}

float BattleGaugeSettings::GetDelayRate(int retry) const {
    if (_delayRates.empty())
        return 1;
    return _delayRates[std::clamp<std::size_t>(retry, 0, _delayRates.size() - 1)];
}

SlapData::SlapData(const DataNode& node)
    : _animal(node["Animal"].EnumOr(Animals::Bear)),
      _playerName(node["PlayerName"].StringOr("YOU")),
      _playerHealth(node["PlayerHealth"].IntOr(100, StartingHealth)),
      _playerStrength(node["PlayerStrength"].IntOr(40, {.min = 0})),
      _enemyName(node["EnemyName"].StringOr("ENEMY")),
      _enemyHealth(node["EnemyHealth"].IntOr(100, StartingHealth)),
      _enemyStrength(node["EnemyStrength"].IntOr(40, {.min = 0})),
      _battleGaugeSettings(node["BattleGaugeSettings"].Exists() ? BattleGaugeSettings(node["BattleGaugeSettings"])
                                                                : BattleGaugeSettings{}) {}

} // namespace Keldor::Slap
