/*
 * Runs the desktop's advertisement card, dialog and banner. The card's Show() is a coroutine that
 * lasts until a click closes it, with a countdown beside it if the card is a rewarded one. The
 * dialog's Open() returns at once and leaves a subscription behind to carry the answer to the
 * caller.
 */
#include "platform/KitPanels.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <cmath>

namespace Keldor {

void KitPanel::OnCreate() {
    GetObject().Persist();
    _swallowing = Service<InputQueue>().Swallow();
}

Task<> AdCard::Show(const char* path, float rewardAfter, std::function<void()> onReward) {
    const auto build = Resources::Load<Template<AdCard>>(path);
    // Without a template there is no card to wait for, so the reward comes after one frame. The
    // callback is called unchecked here and in the countdown, so it must not be empty.
    if (!build) {
        co_await NextFrame();
        onReward();
        co_return;
    }
    const Ref card = Instantiate(build);
    const Definition& parts = card->_definition;
    Observable<> closings = parts.closeButton->Clicks();
    Task<> countDown;
    // Having this part is what makes a card a rewarded one. On any other, onReward is not called.
    if (parts.paid) {
        closings = Merge(closings, parts.collectButton->Clicks());
        countDown = card->countDownTask(rewardAfter, std::move(onReward));
    }
    co_await closings;
    Destroy(card->GetObject());
}

Task<> AdCard::countDownTask(float seconds, std::function<void()> onReward) {
    _definition.paid->SetActive(false);
    // With 3.2 of 5 seconds left, the bar is at 0.36 and the label reads 4. Zero seconds skip the
    // loop, and with it the division.
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        _definition.progress->SetFillAmount(1 - left / seconds);
        _definition.secondsLeft->SetNumber(static_cast<int>(std::ceil(left)));
        co_await NextFrame(DestroyToken());
    }
    _definition.waiting->SetActive(false);
    _definition.paid->SetActive(true);
    onReward();
}

void KitDialog::Open(const char* path, DialogContent content) {
    const auto build = Resources::Load<Template<KitDialog>>(path);
    if (!build)
        return;
    KitDialog& dialog = Instantiate(build);
    dialog.fillIn(content);
    const Observable<bool> answers =
        Merge(dialog._definition.confirmButton->Clicks().Select([](Unit) { return true; }),
              dialog._definition.cancelButton->Clicks().Select([](Unit) { return false; }));
    // First() lets one answer through, so a second click cannot call onClose again.
    answers.First().Subscribe(dialog, [&dialog, onClose = std::move(content.onClose)](bool isConfirmed) {
        Destroy(dialog.GetObject());
        if (onClose)
            onClose(isConfirmed);
    });
}

void KitDialog::fillIn(const DialogContent& content) {
    _definition.title->SetText(content.title);
    _definition.message->SetText(content.message);
    _definition.confirmLabel->SetText(content.confirmText);
    _definition.cancelLabel->SetText(content.cancelText);
    if (content.confirmText.empty()) {
        _definition.confirmButton->GetObject().SetActive(false);
        Widget& lone = _definition.cancelButton->GetWidget();
        lone.SetAnchoredPosition({0, lone.AnchoredPosition().y});
    }
}

AdBanner::AdBanner(Graphic& background) : _background(background) {}

void AdBanner::SetBackground(Color color) {
    _background->SetColor(color);
}

void AdBanner::OnCreate() {
    GetObject().Persist();
}

} // namespace Keldor
