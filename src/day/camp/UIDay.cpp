/*
 * Drives the camp's HUD from the player's saved record. ShowAsync decides which buttons, counters
 * and badges are visible and slides the panel in, while OnUpdate keeps the garden's timer and
 * badge current. Clicks are passed on to the callbacks given in Setup. The _isShowing flag links
 * ShowAsync and HideAsync, so that a slide plays only when the panel changes sides.
 */
#include "day/camp/UIDay.h"

#include "day/camp/GardenController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/AnimatorExtensions.h"
#include "services/SaveData.h"
#include "ui/UISetting.h"

namespace Keldor::Day {
namespace {

using SaveData::PlayerData;

constexpr float CountUpSeconds = 1;

} // namespace

void UIDay::OnCreate() {
    // Hidden until ShowAsync has looked at what the player has unlocked.
    for (const Ref<Button>& button : {_definition.upgradeButton, _definition.skinButton, _definition.gardenButton})
        button->GetObject().SetActive(false);
    _definition.wood->SetActive(false);
    _definition.cotton->SetActive(false);

    hook(*_definition.startButton, &Callbacks::onStartClick);
    hook(*_definition.upgradeButton, &Callbacks::onUpgradeClick);
    hook(*_definition.skinButton, &Callbacks::onSkinClick);
    hook(*_definition.gardenButton, &Callbacks::onGardenClick);
    hook(*_definition.settingButton, &Callbacks::onSettingClick);
}

void UIDay::hook(Button& button, std::function<void()> Callbacks::* callback) {
    // The callback is looked up at the click, not here, so Setup may run after OnCreate or replace
    // the callbacks later.
    button.Clicks().Subscribe(*this, [this, callback](Unit) {
        if (_callbacks.*callback)
            (_callbacks.*callback)();
    });
}

Task<> UIDay::ShowAsync(bool isHouseBadge, bool isSkinBadge) {
    GetObject().SetActive(true);
    const PlayerData& player = PlayerData::Data();
    _definition.woodText->SetNumber(player.woodCount);
    _definition.cottonText->SetNumber(player.cottonCount);
    _definition.wood->SetActive(true);
    // Cotton stays hidden while the garden is locked and the count is 0; a single cotton is enough
    // to show it.
    _definition.cotton->SetActive(player.isGardenUnlocked || player.cottonCount > 0);
    _definition.upgradeButton->GetObject().SetActive(player.isUpgradeUnlocked);
    // The wardrobe opens on day 2.
    _definition.skinButton->GetObject().SetActive(player.currentDay > 1);
    _definition.gardenButton->GetObject().SetActive(player.isGardenUnlocked);
    _definition.upgradeBadge->SetActive(isHouseBadge);
    _definition.skinBadge->SetActive(isSkinBadge);
    _definition.gardenBadge->SetActive(false);
    _definition.gardenRemainText->SetText("");

    // A call while the panel is already in only refreshes its contents.
    if (!_isShowing)
        co_await AnimatorExtensions::PlayAsync(_definition.animator, "Show", 0, 0, DestroyToken());
    _isShowing = true;
}

Task<> UIDay::HideAsync() {
    if (_isShowing) {
        // Hide switches the object off without clearing _isShowing, so it may be inactive here.
        GetObject().SetActive(true);
        co_await AnimatorExtensions::PlayAsync(_definition.animator, "Hide", 0, 0, DestroyToken());
    }
    _isShowing = false;
}

void UIDay::OnUpdate() {
    const PlayerData& player = PlayerData::Data();
    if (!player.isGardenUnlocked)
        return;
    // Stays false without a crop, so the badge calls for planting as well as for a ripe harvest.
    bool isGrowing = false;
    if (player.isGardenPlantGrowth) {
        const auto remaining = GardenController::GetHarvestRemainTime();
        isGrowing = remaining > 0;
        _definition.gardenRemainText->SetText(isGrowing ? GardenController::GetHarvestRemainTimeString(remaining) : "");
    }
    _definition.gardenBadge->SetActive(!isGrowing);
}

Task<> UIDay::PlayAcquired(UIAcquired::Type type, Vector3 departure) {
    // Any type other than Wood goes to the cotton counter; PlayCountUpAsync chooses its label the
    // same way.
    const SceneObject& counter = type == UIAcquired::Type::Wood ? *_definition.wood : *_definition.cotton;
    return _definition.acquired->PlayAsync(type, departure, counter.GetTransform().Position());
}

Task<> UIDay::PlayCountUpAsync(UIAcquired::Type type, int before, int after) {
    const Ref<Label> text = type == UIAcquired::Type::Wood ? _definition.woodText : _definition.cottonText;
    return UIAcquired::PlayCountUpAsync(text, before, after, CountUpSeconds);
}

Task<> UIDay::ShowSetting() {
    _definition.settingUi->Show();
    co_await WaitWhile([this] { return _definition.settingUi->IsShowing(); }, DestroyToken());
}

} // namespace Keldor::Day
