/*
 * Shows one reward's model and text, and waits in ShowAsync until `_shouldClose` is set by the
 * close button or by an earned reward. The model spins on every update meanwhile.
 */
#include "day/UIFReward.h"

#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/RemoteConfigManager.h"
#include "services/SaveData.h"
#include "ui/UIRewardButton.h"

#include <algorithm>

namespace Keldor::Day {
namespace {

constexpr float StartDegrees = -30, DegreesPerSecond = -30;

} // namespace

void UIFReward::OnCreate() {
    _definition.closeButton->Clicks().Subscribe(*this, [this] { _shouldClose = true; });
    _definition.rewardButton->Setup("freward", nullptr, [this](bool isRewarded) { onRewardClose(isRewarded); });
}

Task<> UIFReward::ShowAsync(FReward::FRewardType type) {
    // Cleared first, so that a type without a setting leaves the model null and ends the call
    // below.
    _setting = {};
    _shouldClose = false;
    // The loop has no early exit because it also hides the models of the other settings, including
    // one left from the last showing.
    for (const Setting& setting : _definition.settings) {
        setting.model->SetActive(false);
        if (setting.type == type)
            _setting = setting;
    }
    if (!_setting.model)
        co_return;

    GetObject().SetActive(true);
    _definition.text->SetText(_setting.text);
    _setting.model->SetActive(true);
    setRotationY(StartDegrees);
    _definition.rewardButton->SetLogName(_setting.logText);

    _definition.closeButton->GetObject().SetActive(false);
    // A reward earned during this delay stays noted in `_shouldClose`, so the wait below then ends
    // without a press.
    co_await Delay(RemoteConfigManager::LoadRemoteData().cancelDelay, DestroyToken());
    _definition.closeButton->GetObject().SetActive(true);
    co_await WaitUntil([this] { return _shouldClose; }, DestroyToken());
    Hide();
}

void UIFReward::Hide() {
    _definition.rewardButton->CancelIfNeed();
    GetObject().SetActive(false);
}

void UIFReward::OnUpdate() {
    setRotationY(_rotationY + DegreesPerSecond * Time::Delta());
}

void UIFReward::onRewardClose(bool isRewarded) {
    if (!isRewarded)
        return;
    auto& unlocked = SaveData::PlayerData::Data().unlockedFRewards;
    // A type that is already in the record is not added twice, but the screen still closes.
    if (std::ranges::find(unlocked, _setting.type) == unlocked.end())
        unlocked.push_back(_setting.type);
    _shouldClose = true;
}

void UIFReward::setRotationY(float degrees) {
    _rotationY = degrees;
    _definition.modelContainer->SetLocalEulerAngles({0, degrees, 0});
}

} // namespace Keldor::Day
