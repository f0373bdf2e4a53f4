/*
 * Picks the invasion that fits the level's settings, checks it, and carries the run's progress
 * from one build of the level to the next. The progress lives in a service, outside the level's
 * objects: a defeat writes the invasion's working copy back to it, and a victory or the unloading
 * of the scene resets it. OnAwake settles the data and the starting screen; mainLoopTask then
 * initialises the invasion, switches it on and awaits its duels.
 */
#include "levels/encounters/pirateship/PirateShipGameController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Enum.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "levels/encounters/pirateship/InvasionSequence.h"
#include "levels/encounters/pirateship/PirateShipUI.h"

#include <stdexcept>

namespace Keldor::PirateShip {
namespace {

struct RetryContext {
    Context context;
    /// Owns what lives on for a frame after a level has gone.
    Lifetime lifetime;
};

// The parameter keeps the subscription alive after the controller has let go of it.
Task<> disposeNextFrame(std::shared_ptr<Subscription> subscription) {
    co_await NextFrame();
    subscription->Dispose();
}

} // namespace

Context& PirateShipGameController::RunContext() {
    return Service<RetryContext>().context;
}

void PirateShipGameController::OnAwake() {
    if (const auto* data = dynamic_cast<const PirateShipData*>(LevelData().get()))
        _parts.settings = data->settings;
    checkSettings();
    _parts.brain->SetEnabled(false);
    watchContext();
    // A retry skips the cut scene and the offer, so it starts from black and the sequence fades in
    // on the duel.
    if (RunContext().RetryCount() > 0)
        _parts.ui->ShowBlackScreen();
    _parts.ui->HideRewardedVideoUI();
    for (const Ref<InvasionSequence>& invasion : _parts.invasions)
        invasion->GetObject().SetActive(false);
}

InvasionSequence& PirateShipGameController::Invasion() const {
    for (const Ref<InvasionSequence>& invasion : _parts.invasions)
        if (invasion->Type() == _parts.settings.invader)
            return *invasion;
    throw std::invalid_argument(
        fmt::format("The pirate ship has no invasion of kind {}.", EnumName(_parts.settings.invader)));
}

// Settings taken from the definition have not passed PirateShipData's checks, so duplicates are
// tested here too. The sequence relies on DuelOf finding each opponent.
void PirateShipGameController::checkSettings() const {
    const InvasionSequence& invasion = Invasion();
    for (auto enemy = _parts.settings.enemies.begin(); enemy != _parts.settings.enemies.end(); ++enemy) {
        if (!invasion.DuelOf(*enemy))
            throw std::invalid_argument(fmt::format("The {} invasion has no duel with {}.",
                                                    EnumName(_parts.settings.invader), EnumName(*enemy)));
        if (std::find(_parts.settings.enemies.begin(), enemy, *enemy) != enemy)
            throw std::invalid_argument(fmt::format("{} is listed twice.", EnumName(*enemy)));
    }
}

/// Unloading the scene that holds the level ends the run's invasion; rebuilding the level within it does not.
void PirateShipGameController::watchContext() {
    // The callback captures nothing of the controller, since it can run after the controller is
    // destroyed.
    _contextWatch = std::make_shared<Subscription>(
        Scenes::OnUnloadedAsObservable()
            .Where([scene = Scenes::ActiveName()](const std::string& name) { return name == scene; })
            .First()
            .Listen([](const std::string&) { RunContext().Reset(); }));
}

void PirateShipGameController::OnDestroy() {
    // The scene's own unloading is heard in the frame in which it destroys the level.
    if (_contextWatch)
        disposeNextFrame(std::move(_contextWatch)).Detach(Service<RetryContext>().lifetime);
}

Task<> PirateShipGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    InvasionSequence& invasion = Invasion();
    invasion.Initialize(RunContext(), _parts.ui, GetDayCustomize(), _parts.settings.enemies,
                        RequestProceedLevelInternallyAsync());
    invasion.GetObject().SetActive(true);
    invasion.OnAwake();
    if (co_await invasion.MainLoopTask(token)) {
        RunContext().Reset();
        completeLevel();
    } else {
        // The copy holds the wins so far and the raised retry count, so the rebuilt level resumes
        // at the lost duel.
        RunContext() = invasion.GetContext();
        _isLevelFailed = true;
    }
}

} // namespace Keldor::PirateShip
