#pragma once

#include "framework/LevelDataBase.h"
#include "levels/encounters/pirateship/DrawDuelGame.h"

namespace Keldor::PirateShip {

enum class InvaderType { Pirate, Riche, Ghost };

/// The kind of invader that an opponent belongs to.
InvaderType InvaderOf(DrawDuelGame::EnemyType enemy);

/// Where a run stands with one invasion: it outlives the level, so that a lost duel is fought again.
class Context {
public:
    Context() = default;
    explicit Context(bool rewarded) : _rewarded(rewarded) {}

    /// Duels lost since the invasion was last won.
    int RetryCount() const { return _retryCount; }
    /// Duels won, which is also the index of the next one.
    int Progress() const { return _progress; }
    /// The offer's advertisement was watched to its end.
    bool Rewarded() const { return _rewarded; }

    void IncrementRetryCount() { ++_retryCount; }
    void Proceed() { ++_progress; }
    void Reset() { *this = {}; }

    bool operator==(const Context&) const = default;

private:
    int _retryCount = 0, _progress = 0;
    bool _rewarded = false;
};

struct Settings {
    InvaderType invader = InvaderType::Pirate;
    /// In fighting order, one duel each.
    std::vector<DrawDuelGame::EnemyType> enemies;
};

/// Refuses an opponent listed twice, and one who is not of the invaders' kind.
struct PirateShipData : LevelDataBase {
    explicit PirateShipData(const DataNode& node);

    Settings settings;
};

} // namespace Keldor::PirateShip
