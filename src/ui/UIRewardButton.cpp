/*
 * Takes a click through a gate to a rewarded advertisement and reports the outcome to the owner.
 * If none is ready, the button shows its loading mark and is polled on every update until one is.
 * The close resets the state before the owner hears of it.
 */
#include "ui/UIRewardButton.h"

#include "engine/widgets/Button.h"
#include "platform/Haptics.h"
#include "services/AdManager.h"

namespace Keldor {

void UIRewardButton::Setup(std::string logName, std::function<bool()> onClick,
                           std::function<void(bool)> onRewardClose) {
    if (std::exchange(_isInitialized, true))
        return;
    _logName = std::move(logName);
    _onClick = std::move(onClick);
    _onRewardClose = std::move(onRewardClose);
    // Inside Setup the plain name means the parameter, so the method needs the explicit this.
    _definition.button->Clicks().Subscribe(*this, [this] { this->onClick(); });
}

void UIRewardButton::CancelIfNeed() {
    _isClick = _isLoading = false;
    _definition.loading->SetActive(false);
    SetInteractive(true);
}

bool UIRewardButton::Interactive() const {
    return _definition.button->IsInteractable();
}

void UIRewardButton::SetInteractive(bool isInteractive) {
    _definition.button->SetInteractable(isInteractive);
}

void UIRewardButton::OnFirstFrame() {
    // Follows the flag instead of just hiding the mark, so a wait that has already begun keeps it.
    _definition.loading->SetActive(_isLoading);
}

void UIRewardButton::OnUpdate() {
    if (_isLoading && AdManager::Instance().IsRewardReady()) {
        _isLoading = false;
        showReward();
    }
}

void UIRewardButton::onClick() {
    // The click flag is tested first, so a second click during a wait or an advertisement does not
    // reach the owner's gate.
    if (_isClick || (_onClick && !_onClick()))
        return;
    _isClick = true;
    if (AdManager::Instance().IsRewardReady())
        return showReward();
    _definition.loading->SetActive(true);
    SetInteractive(false);
    _isLoading = true;
}

void UIRewardButton::showReward() {
    // The advertisement outlives the scene, and so perhaps this button.
    const auto onClose = [self = Ref(*this)](bool isRewarded) {
        if (self)
            self->onRewardClose(isRewarded);
    };
    AdManager::Instance().ShowReward(onClose, _logName);
}

void UIRewardButton::onRewardClose(bool isRewarded) {
    CancelIfNeed();
    // Has to follow CancelIfNeed, which always switches the button on; after an earned reward this
    // switches it off again.
    SetInteractive(!isRewarded);
    if (_onRewardClose)
        _onRewardClose(isRewarded);
}

void UIHapticButton::OnFirstFrame() {
    // An object without a button is simply left alone.
    if (const Button* button = GetObject().GetComponent<Button>())
        button->Clicks().Subscribe(*this, [] { Haptics::Play(HapticPattern::Selection); });
}

} // namespace Keldor
