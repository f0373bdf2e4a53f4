#pragma once

#include "framework/LevelDataBase.h"

#include <vector>

namespace Keldor::Slap {

/// Which opponent model fights.
enum class Animals { Bear, Gorilla, Shark, Crocodile };

/// How well a slap was timed.
enum class AttackKind { Light, Middle, Heavy };

/// The gauge's pace in one player turn.
class GaugeSpeedSettings {
public:
    GaugeSpeedSettings() = default;
    explicit GaugeSpeedSettings(const DataNode& node);

    bool Enable() const { return _enable; }
    float Speed() const { return _speed; }

private:
    bool _enable = true;
    float _speed = 1;
};

/// The gauge's pace per player turn, and its slow-down per lost fight. One sweep lasts 1 / (speed × delay rate)
/// seconds, so both must be above 0.
class BattleGaugeSettings {
public:
    BattleGaugeSettings() = default;
    explicit BattleGaugeSettings(const DataNode& node);

    /// For the player's turn `num`, counted from 0; past the end of the list, its last entry.
    float GetSpeed(int num) const;
    /// For the try after `retry` lost fights; past the end of the list, its last entry.
    float GetDelayRate(int retry) const;

private:
    float _defaultSpeed = 1;
    std::vector<GaugeSpeedSettings> _speeds;
    std::vector<float> _delayRates;
};

struct SlapData : LevelDataBase {
    SlapData() = default;
    explicit SlapData(const DataNode& node);

    Animals Animal() const { return _animal; }
    const std::string& PlayerName() const { return _playerName; }
    int PlayerHealth() const { return _playerHealth; }
    int PlayerStrength() const { return _playerStrength; }
    const std::string& EnemyName() const { return _enemyName; }
    int EnemyHealth() const { return _enemyHealth; }
    int EnemyStrength() const { return _enemyStrength; }
    const BattleGaugeSettings& GaugeSettings() const { return _battleGaugeSettings; }

private:
    Animals _animal = Animals::Bear;
    std::string _playerName = "YOU";
    int _playerHealth = 100, _playerStrength = 40;
    std::string _enemyName = "ENEMY";
    int _enemyHealth = 100, _enemyStrength = 40;
    BattleGaugeSettings _battleGaugeSettings;
};

} // namespace Keldor::Slap
