#include "day/camp/UISkin.h"
#include "day/camp/UIUpgrade.h"
#include "engine/widgets/Button.h"
#include "playtest/driver/Bot.h"

// The screens that the camp's HUD opens. Each bot spends what it can, tries one offer if that is its habit, and leaves.
namespace Keldor::Playtest {
namespace {

using Day::UISkin;
using Day::UISkinCell;

/// Seconds for which the bot looks at what a tap has done, and at a turning mark before it gives up on an
/// advertisement.
constexpr float Glance = 0.5f, AdPatience = 2;

/// `backButton` is covered for as long as the advertisement shows.
Task<> sitOutOffer(Bot& bot, std::string backButton) {
    co_await bot.Wait(AdPatience);
    co_await bot.Notice([&] { return CanPress(backButton); });
}

/// For as long as the screen stays: it ignores taps while it is busy.
Task<> leave(Bot& bot, std::string backButton) {
    for (;;) {
        co_await bot.TapButton(backButton);
        co_await bot.Wait(Glance);
    }
}

/// The first track that is not greyed, and that shows an offer or else a price; null when there is none.
const UIUpgradeButton* openTrack(bool isReward) {
    for (const UIUpgradeButton* track : FindAll<UIUpgradeButton>())
        if (track->IsActive() && track->IsReward() == isReward && CanPress(track->Name()))
            return track;
    return nullptr;
}

Task<> upgrades(Bot& bot) {
    const UIUpgrade& screen = *FindLast<UIUpgrade>();
    for (bool wantsOffer = bot.GetHabits().takesOffers;;) {
        co_await bot.Notice([&] { return !screen.IsBusy() && CanPress("UpgradeBack"); });
        if (const UIUpgradeButton* track = openTrack(false)) {
            co_await bot.TapButton(track->Name());
            co_await bot.Wait(Glance);
        } else if (const UIUpgradeButton* offer = openTrack(true); offer && std::exchange(wantsOffer, false)) {
            co_await bot.TapButton(offer->Name());
            co_await sitOutOffer(bot, "UpgradeBack");
        } else {
            break;
        }
    }
    co_await leave(bot, "UpgradeBack");
}

const UISkinCell* firstCell(UISkinCell::Status status) {
    for (const UISkinCell* cell : FindAll<UISkinCell>())
        if (UISkin::CalcStatus(cell->ProductData()) == status && !cell->IsLoading())
            return cell;
    return nullptr;
}

/// Drags the list until the cell's middle is well inside it, and taps that.
Task<> tapCell(Bot& bot, const UISkinCell& cell) {
    constexpr float Margin = 80, DragSeconds = 0.4f, LongestDrag = 500, ShortestDrag = 150;
    const Button& button = *cell.GetObject().GetComponent<Button>();
    const Rect list =
        cell.GetObject().GetComponentInParent<ScrollList>()->GetObject().GetComponent<Widget>()->ScreenRect();
    const Vector2 middle = (list.min + list.max) / 2;
    for (;;) {
        const float distance = middle.y - cell.GetTransform().Position().y;
        if (Abs(distance) < list.max.y - middle.y - Margin)
            break;
        const Vector2 drag{0, Sign(distance) * Clamp(Abs(distance), ShortestDrag, LongestDrag)};
        co_await bot.Press(middle - drag / 2);
        co_await bot.MoveBy(drag, DragSeconds);
        // Held still, so that the list does not glide on.
        co_await bot.Wait(DragSeconds);
        co_await bot.Release();
        co_await bot.Wait(Glance);
    }
    co_await bot.Tap(MiddleOf(button));
}

Task<> wardrobe(Bot& bot) {
    const UISkin& screen = *FindLast<UISkin>();
    for (bool wantsOffer = bot.GetHabits().takesOffers;;) {
        co_await bot.Wait(Glance);
        co_await bot.Notice([&] { return !screen.IsBusy() && CanPress("SkinBack"); });
        if (const UISkinCell* cell = firstCell(UISkinCell::Status::CottonEnough)) {
            co_await tapCell(bot, *cell);
        } else if (const UISkinCell* offer = firstCell(UISkinCell::Status::Rewardable);
                   offer && std::exchange(wantsOffer, false)) {
            co_await tapCell(bot, *offer);
            co_await sitOutOffer(bot, "SkinBack");
        } else {
            break;
        }
    }
    co_await leave(bot, "SkinBack");
}

/// The levels of the planting and of the harvest have their own bots.
Task<> garden(Bot& bot) {
    for (bool wantsOffer = bot.GetHabits().takesOffers;;) {
        co_await bot.Wait(Glance);
        co_await bot.Notice([] { return CanPress("GardenBack"); });
        const bool takesOffer = CanPress("GardenSkip") && std::exchange(wantsOffer, false);
        // The plants may ripen at any moment, so it never waits for a button.
        for (const char* name : {takesOffer ? "GardenSkip" : "GardenHarvest", "GardenSeed", "GardenBack"}) {
            if (CanPress(name)) {
                co_await bot.Tap(MiddleOf(*FindButton(name)));
                break;
            }
        }
        if (takesOffer)
            co_await sitOutOffer(bot, "GardenBack");
    }
}

const ScreenBot Upgrades("UIUpgrade", upgrades);
const ScreenBot Wardrobe("UISkin", wardrobe);
const ScreenBot Garden("UIHomeGarden", garden);

} // namespace
} // namespace Keldor::Playtest
