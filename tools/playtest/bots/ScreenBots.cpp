#include "engine/widgets/Button.h"
#include "playtest/driver/Bot.h"
#include "ui/UIManager.h"

namespace Keldor::Playtest {
namespace {

/// Seconds for which the bot looks at a turning mark before it gives up on an advertisement.
constexpr float AdPatience = 2;

/// For as long as the screen stays: a tap may be lost under a card or a dialog.
Task<> keepTapping(Bot& bot, std::string button) {
    for (;;) {
        co_await bot.TapButton(button);
        co_await bot.Wait(1);
    }
}

/// Tries the offer if that is the player's habit. The plain button is covered while the advertisement shows; if the
/// screen is still there some time after that, nothing was earned.
Task<> answerOffer(Bot& bot, std::string offerButton, std::string plainButton) {
    if (bot.GetHabits().takesOffers) {
        co_await bot.Notice([&] { return CanPress(offerButton) || CanPress(plainButton); });
        co_await bot.Wait(1);
        if (const Button* offer = FindButton(offerButton); offer && offer->IsInteractable())
            co_await bot.TapButton(offerButton);
        co_await bot.Wait(AdPatience);
        co_await bot.Notice([&] { return CanPress(plainButton); });
    }
    co_await keepTapping(bot, plainButton);
}

Task<> complete(Bot& bot) {
    if (FindLast<UICompleteCommonController>()->GetType() == UICompleteCommonController::Type::None)
        return keepTapping(bot, "Next");
    return answerOffer(bot, "Multiply", "Collect");
}

const ScreenBot Interstitial("InterstitialCard", [](Bot& bot) { return keepTapping(bot, "AdClose"); });
const ScreenBot Rewarded("RewardedCard", [](Bot& bot) { return keepTapping(bot, "AdCollect"); });
const ScreenBot Review("ReviewDialog", [](Bot& bot) { return keepTapping(bot, "ReviewClose"); });
const ScreenBot Consent("ConsentDialog", [](Bot& bot) { return keepTapping(bot, "ConsentClose"); });
const ScreenBot Failed(UIManager::LevelFailedPath, [](Bot& bot) { return keepTapping(bot, "Retry"); });
const ScreenBot Complete(UIManager::CompletePath, complete);
const ScreenBot Gift("UIFReward", [](Bot& bot) { return answerOffer(bot, "GetGift", "NoThanks"); });
const ScreenBot Invaders("PirateShipOffer", [](Bot& bot) { return answerOffer(bot, "BiggerHaul", "NoThanks"); });
const ScreenBot Settings("UISetting", [](Bot& bot) { return keepTapping(bot, "SettingsClose"); });
const ScreenBot About("AboutWindow", [](Bot& bot) { return keepTapping(bot, "AboutClose"); });

} // namespace
} // namespace Keldor::Playtest
