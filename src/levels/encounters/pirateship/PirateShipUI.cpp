/*
 * Runs the offer's two buttons and the black screen that covers changes in the level. An
 * advertisement's result travels from the shared reward button through RewardButton's subject to
 * SuggestBetterCourseTask, which waits for a reward or a refusal. The fades hand their tween to
 * the caller, who awaits its end.
 */
#include "levels/encounters/pirateship/PirateShipUI.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/UIRewardButton.h"

namespace Keldor::PirateShip {

void RewardButton::Initialize(std::string logName) {
    _parts.uiRewardButton->Setup(
        std::move(logName), [] { return true; }, [this](bool isRewarded) { _adClosed.Emit(isRewarded); });
}

void RewardButton::CancelIfNeed() {
    _parts.uiRewardButton->CancelIfNeed();
}

void PirateShipUI::OnFirstFrame() {
    _parts.rewardButton->Initialize(LogNamePirateShip);
}

void PirateShipUI::ShowBlackScreen() {
    _parts.transitionGraphic->SetColor(Color{0, 0, 0, 1});
    _parts.transitionGraphic->SetAlpha(1);
}

void PirateShipUI::ShowRewardedVideoUI() {
    _parts.rewardedVideoUI->SetActive(true);
}

void PirateShipUI::HideRewardedVideoUI() {
    _parts.rewardedVideoUI->SetActive(false);
}

Tween PirateShipUI::FadeOutTween() {
    return Tween::Fade(*_parts.transitionGraphic, 1, _parts.fadeDuration).LinkTo(*this);
}

Tween PirateShipUI::FadeInTween() {
    return Tween::Fade(*_parts.transitionGraphic, 0, _parts.fadeDuration).LinkTo(*this);
}

// A fade still under way does not count as black.
bool PirateShipUI::IsFadedOut() const {
    return _parts.transitionGraphic->Alpha() >= 1;
}

Task<bool> PirateShipUI::SuggestBetterCourseTask(CancellationToken token) {
    // Shared, because a subscription that has not fired lasts until the token ends it and can
    // outlive this coroutine.
    const auto rewarded = std::make_shared<bool>(false);
    // An advertisement closed without a reward reports false and is filtered out, so the offer
    // stays open.
    _parts.rewardButton->OnAdClosedAsObservable()
        .Where([](bool isRewarded) { return isRewarded; })
        .First()
        .Subscribe(token, [rewarded](bool) { *rewarded = true; });
    const auto noThanks = std::make_shared<bool>(false);
    _parts.noThanksButton->Clicks().First().Subscribe(token, [noThanks](Unit) { *noThanks = true; });
    co_await WaitUntil([rewarded, noThanks] { return *rewarded || *noThanks; }, token);
    // If both flags are set by now, the reward wins.
    if (!*rewarded)
        _parts.rewardButton->CancelIfNeed();
    co_return *rewarded;
}

} // namespace Keldor::PirateShip
