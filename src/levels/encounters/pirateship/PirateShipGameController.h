#pragma once

#include "framework/MainLoopLevelController.h"
#include "levels/encounters/pirateship/PirateShipData.h"

namespace Keldor {
class CameraBrain;
} // namespace Keldor

namespace Keldor::PirateShip {

class InvasionSequence;
class PirateShipUI;

/// The pirate ship: invaders land, and the castaway beats them in sword duels, one after another. Every duel after
/// the first counts as a level of its own; a lost one is fought again when the level is rebuilt.
class PirateShipGameController : public MainLoopLevelController {
public:
    struct Definition {
        Ref<CameraBrain> brain;
        Ref<PirateShipUI> ui;
        /// One for each kind of invader.
        std::vector<Ref<InvasionSequence>> invasions;
        /// Used when the level data is of another kind.
        Settings settings;
    };

    explicit PirateShipGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(std::move(definition)) {}

    /// The run's retry context, which outlives every level object.
    static Context& RunContext();

    void OnAwake() override;

    void OnDestroy() override;

    /// The one that plays.
    InvasionSequence& Invasion() const;

private:
    void watchContext();
    void checkSettings() const;
    Task<> mainLoopTask(CancellationToken token) override;

    Definition _parts;
    std::shared_ptr<Subscription> _contextWatch;
};

} // namespace Keldor::PirateShip
