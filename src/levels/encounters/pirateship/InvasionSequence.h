#pragma once

#include "engine/async/Observable.h"

#include "framework/DayCustomize.h"
#include "levels/encounters/pirateship/PirateShipData.h"
#include <optional>

class TimelinePlayer;

namespace Keldor::PirateShip {

class DrawDuelGame;
class PirateShipUI;

/// The ship's arrival. It ends on its last frame, with the ship at anchor.
class InvasionCutScene : public Component {
public:
    enum class ShipType { Epic, Normal };

    struct Definition {
        Ref<TimelinePlayer> timelineDirector;
        /// Indexed by ShipType.
        std::vector<Ref<SceneObject>> ships;
        ShipType shipType = ShipType::Epic;
    };

    explicit InvasionCutScene(Definition definition) : _parts(std::move(definition)) {}

    ShipType Ship() const { return _parts.shipType; }
    /// Shows that ship, and only that one.
    void SetShip(ShipType ship);

    Task<> MainLoopTask(CancellationToken token);
    /// Shows the last frame at once.
    void SkipMainLoop();

    void OnCreate() override { SetShip(_parts.shipType); }

private:
    Definition _parts;
};

/// One kind of invasion: its cut scene, the offer, and its duels one after another.
class InvasionSequence : public Component {
public:
    struct Definition {
        InvaderType type = InvaderType::Pirate;
        /// What the day turns to when the offer is declined.
        Environment::Period notRewardedPeriod = Environment::Period::Evening;
        Ref<InvasionCutScene> invasionCutScene;
        /// At most one for each opponent.
        std::vector<Ref<DrawDuelGame>> drawDuelGames;
    };

    explicit InvasionSequence(Definition definition) : _parts(std::move(definition)) {}

    InvaderType Type() const { return _parts.type; }
    /// The working copy of the retry context.
    const Context& GetContext() const { return _context; }
    /// Null when it holds no duel with that opponent.
    DrawDuelGame* DuelOf(DrawDuelGame::EnemyType enemy) const;

    /// `dayCustomize` may be null. Each subscription to `requestProceed` asks the host for the next phase.
    void Initialize(Context context, Ref<PirateShipUI> ui, std::shared_ptr<Day::DayCustomize> dayCustomize,
                    std::vector<DrawDuelGame::EnemyType> enemies, Observable<> requestProceed);
    void OnAwake();
    /// True when the last duel was won, false when one was lost.
    Task<bool> MainLoopTask(CancellationToken token);

private:
    Task<> firstTryTask(CancellationToken token);

    Definition _parts;
    Context _context;
    Ref<PirateShipUI> _ui;
    std::shared_ptr<Day::DayCustomize> _dayCustomize;
    std::vector<DrawDuelGame::EnemyType> _enemies;
    std::optional<Observable<>> _requestProceedLevelInternallyAsyncStream;
};

} // namespace Keldor::PirateShip
