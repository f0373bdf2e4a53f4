#include "engine/widgets/Widget.h"
#include "levels/encounters/pirateship/Actors.h"
#include "levels/encounters/pirateship/DrawArea.h"
#include "levels/encounters/pirateship/DrawDuelGame.h"
#include "levels/encounters/pirateship/PirateShipGameController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

using namespace PirateShip;

/// The black screen between duels, and its fades.
bool isCovered(const PirateShipGameController& level) {
    const Transform* black = level.GetTransform().Find("Transition");
    return black && black->GetObject().GetComponent<Widget>()->Alpha() > 0;
}

bool hasBegun(const DrawDuelGame& duel) {
    const Transform* gauge = duel.GetTransform().Find("PlayerHp");
    return gauge && gauge->GetObject().IsActiveInHierarchy();
}

/// The duel whose drawing area is in view and not covered.
const DrawDuelGame* duelInView(const PirateShipGameController& level) {
    if (isCovered(level))
        return nullptr;
    for (const DrawDuelGame* duel : const_cast<SceneObject&>(level.GetObject()).GetComponentsInChildren<DrawDuelGame>())
        if (duel->GetObject().IsActiveInHierarchy() && duel->Parts().drawArea->GetObject().IsActiveInHierarchy() &&
            duel->Parts().drawArea->Parts().swipeAreaGraphic->IsVisible() && !duel->Parts().enemy->IsDeadNow() &&
            !duel->Parts().player->IsDeadNow())
            return duel;
    return nullptr;
}

Vector2 startOf(const DrawDuelGame& duel) {
    const Rect area = duel.Parts().drawArea->GetRect();
    return {Lerp(area.min.x, area.max.x, 0.25f), Lerp(area.min.y, area.max.y, 0.45f)};
}

/// Starts each duel as it comes. A fighter then lunges to the full reach and holds the sword there, in the opponent's
/// way, until one of them falls; one who yields lets the opponent have his way.
Task<> playDuels(Bot& bot, const PirateShipGameController& level, bool fights) {
    for (;;) {
        co_await bot.Notice([&] { return duelInView(level) != nullptr; });
        // It may have been covered again while the bot took it in.
        const DrawDuelGame* duel = duelInView(level);
        if (!duel)
            continue;
        bot.Phase(std::string(fights ? "duel with " : "standing still before ") +
                  std::string(duel->GetObject().Name()));
        co_await bot.Press(startOf(*duel));
        co_await bot.Wait(0.3f);
        if (duelInView(level) == duel && hasBegun(*duel) && fights)
            co_await bot.MoveBy({360, 0}, 0.7f);
        if (duelInView(level) == duel && hasBegun(*duel))
            co_await bot.Until([&] { return duelInView(level) != duel; });
        co_await bot.Release();
    }
}

const LevelBot PirateShipBot(playDuels);

} // namespace
} // namespace Keldor::Playtest
