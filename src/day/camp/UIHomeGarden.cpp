/*
 * Shows the garden's state and records what the player does there. The buttons only set flags,
 * which the owner polls and which Show clears, so this screen changes no saved data itself. While
 * a crop grows, the remaining time is rewritten on each update.
 */
#include "day/camp/UIHomeGarden.h"

#include "day/camp/GardenController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/AnimatorExtensions.h"
#include "ui/UIRewardButton.h"

namespace Keldor::Day {

void UIHomeGarden::OnCreate() {
    _definition.backButton->Clicks().Subscribe(*this, [this] {
        // Leaving the screen also withdraws a pending request for an advertisement.
        _definition.harvestRewardButton->CancelIfNeed();
        _isBackClick = true;
    });
    _definition.seedButton->Clicks().Subscribe(*this, [this] { _isSeedClick = true; });
    _definition.harvestButton->Clicks().Subscribe(*this, [this] { _isHarvestClick = true; });
    // An advertisement closed without its reward leaves the flag false, and the wait goes on.
    _definition.harvestRewardButton->Setup("harvest", nullptr,
                                           [this](bool isRewarded) { _isGrowingRewarded = isRewarded; });
}

void UIHomeGarden::Show(GardenStatus status) {
    _gardenStatus = status;
    // A flag left from an earlier showing would otherwise be taken for a new click.
    _isSeedClick = _isGrowingRewarded = _isHarvestClick = _isBackClick = false;
    // Each area belongs to one status, so Lock shows none of them.
    _definition.seedArea->SetActive(status == GardenStatus::Prep);
    _definition.growingArea->SetActive(status == GardenStatus::Growth);
    _definition.harvestArea->SetActive(status == GardenStatus::Harvest);
    // A wait for an advertisement that ripening cut short must not show one, unasked, to the next crop.
    _definition.harvestRewardButton->CancelIfNeed();
    // Runs before the object is activated, so an old time is never seen.
    refreshRemainTime();
    GetObject().SetActive(true);
    _definition.animator->Play("Show");
}

void UIHomeGarden::OnUpdate() {
    if (_gardenStatus == GardenStatus::Growth)
        refreshRemainTime();
}

void UIHomeGarden::refreshRemainTime() {
    const double remaining = GardenController::GetHarvestRemainTime();
    _definition.remainText->SetText(remaining > 0 ? GardenController::GetHarvestRemainTimeString(remaining) : "");
}

void UIHomeGarden::HideWithAnimation() {
    // Detached, so the caller does not wait for the slide; the object is switched off at its end.
    if (GetObject().IsActiveSelf())
        hideTask().Detach(*this);
}

Task<> UIHomeGarden::hideTask() {
    co_await AnimatorExtensions::PlayAsync(_definition.animator, "Hide");
    Hide();
}

} // namespace Keldor::Day
