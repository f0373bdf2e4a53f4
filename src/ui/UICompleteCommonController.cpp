/*
 * Shows the result screen, lets the player collect the plain reward or a multiplied one, and
 * closes when a flag is set. A showing resets the state, dresses the widgets, reveals the gauge
 * and then the plain button, and waits for that flag. With no material, the next button sets it;
 * otherwise a collect does so after its animation. The reward button reports its press and its
 * close through callbacks, which stop the needle, start it again or pay. One busy flag, shared by
 * both ways of collecting, keeps a showing from paying twice.
 */
#include "ui/UICompleteCommonController.h"

#include "engine/core/Enum.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/Haptics.h"
#include "services/RemoteConfigManager.h"
#include "services/SaveData.h"
#include "ui/UIAcquired.h"
#include "ui/UIRewardButton.h"

#include <stdexcept>

namespace Keldor {
namespace {

constexpr float SwingSeconds = 0.7f;
constexpr float GaugeDelay = 0.7f, GaugeGrowSeconds = 0.3f, WinButtonGrowSeconds = 0.5f;
constexpr float CountUpSeconds = 0.5f, LingerSeconds = 0.5f;

void grow(SceneObject& object, float seconds) {
    object.SetActive(true);
    object.GetTransform().SetLocalScale({});
    Tween::Scale(object.GetTransform(), 1, seconds);
}

} // namespace

int UICompleteCommonGauge::FactorAt(float angle) {
    if (angle > OuterBandAngle || angle <= -OuterBandAngle)
        return 2;
    return angle > InnerBandAngle || angle <= -InnerBandAngle ? 3 : 4;
}

void UICompleteCommonGauge::Play() {
    // The swing is endless, so after the first start there is a tween to resume, and the needle
    // goes on from the angle where it was stopped.
    if (_tween.IsActive())
        return _tween.Resume();
    _tween = Tween::Float(GetObject(), LimitAngle, -LimitAngle, SwingSeconds, [this](float angle) { setAngle(angle); })
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::Endless, LoopMode::Yoyo);
}

// The picture and the multiplier change together here, so the needle shown is the one that pays.
void UICompleteCommonGauge::setAngle(float angle) {
    _rotation->SetLocalEulerAngles({0, 0, angle});
    _factor = FactorAt(angle);
}

void UICompleteCommonController::OnCreate() {
    _definition.nextButton->Clicks().Subscribe(*this, [this] { _shouldClose = true; });
    _definition.winButton->Clicks().Subscribe(*this, [this] { onWinClick(); });
    _definition.winRewardButton->Setup(
        "result_multiplier", [this] { return acceptRewardPress(); },
        [this](bool isRewarded) { onRewardClose(isRewarded); });
    GetObject().SetActive(false);
}

Task<> UICompleteCommonController::ShowAsync(Type type, std::string title, int winMaterialNum) {
    // A number without an enumerator has no name, and is refused before any state of the last
    // showing is touched.
    if (EnumName(type).empty())
        throw std::out_of_range("type");
    _type = type;
    _winMaterialNum = winMaterialNum;
    _shouldClose = _isBusy = _isNeedleHeld = false;
    dress(std::move(title));
    GetObject().SetActive(true);
    Haptics::Play(HapticPattern::Success);

    // The reveal is awaited before the flag is looked at. A collect that ends during it only sets
    // the flag, and the screen stays until the reveal is over.
    if (type != Type::None)
        co_await revealTask();
    co_await WaitUntil([this] { return _shouldClose; }, DestroyToken());
    _definition.winRewardButton->CancelIfNeed();
    GetObject().SetActive(false);
}

// After the tweens, so that the amount on the button is always that under the needle.
void UICompleteCommonController::OnLateUpdate() {
    _definition.rewardButtonText->SetNumber(_winMaterialNum * _definition.rewardGauge->Factor());
}

const UICompleteCommonController::Material& UICompleteCommonController::material() const {
    return _type == Type::Wood ? _definition.wood : _definition.cotton;
}

// Returns the live counter in the player's record, so adding to the result changes the record.
// Whatever is not Wood counts as cotton, so None has to be kept out: dress returns before it asks,
// and both collecting buttons are hidden for it.
int& UICompleteCommonController::materialNum() const {
    SaveData::PlayerData& player = SaveData::PlayerData::Data();
    return _type == Type::Wood ? player.woodCount : player.cottonCount;
}

void UICompleteCommonController::dress(std::string title) {
    _definition.titleText->SetText(std::move(title));
    _definition.wood.counter->GetObject().SetActive(_type == Type::Wood);
    _definition.cotton.counter->GetObject().SetActive(_type == Type::Cotton);
    _definition.nextButton->GetObject().SetActive(_type == Type::None);
    _definition.winRewardButton->GetObject().SetActive(_type != Type::None);
    _definition.winButton->GetObject().SetActive(false);
    _definition.rewardGauge->GetObject().SetActive(false);
    _definition.winButtonText->SetNumber(_winMaterialNum);
    _definition.rewardButtonText->SetNumber(_winMaterialNum);
    if (_type == Type::None)
        return;
    material().text->SetNumber(materialNum());
    _definition.winButtonMaterialImage->SetSprite(material().sprite);
    _definition.rewardButtonMaterialImage->SetSprite(material().sprite);
    _definition.winRewardButton->SetLogName(_type == Type::Wood ? "result_multiplier_wood"
                                                                : "result_multiplier_cotton");
}

Task<> UICompleteCommonController::revealTask() {
    co_await Delay(GaugeDelay, DestroyToken());
    grow(_definition.rewardGauge->GetObject(), GaugeGrowSeconds);
    // The reward button is shown from the start and can be pressed during the delay above. The
    // needle must then stay still, or the multiplier would change after the press.
    if (!_isNeedleHeld)
        _definition.rewardGauge->Play();
    co_await Delay(RemoteConfigManager::LoadRemoteData().dayCompleteCancelDelay, DestroyToken());
    grow(_definition.winButton->GetObject(), WinButtonGrowSeconds);
}

// The gate of the reward button: false refuses the press once a collect has started. Otherwise the
// needle stops here, before any advertisement, which fixes the offer: 100 with the needle at 0
// degrees stays 400.
bool UICompleteCommonController::acceptRewardPress() {
    if (_isBusy)
        return false;
    _isNeedleHeld = true;
    _definition.rewardGauge->Stop();
    return true;
}

void UICompleteCommonController::onRewardClose(bool isRewarded) {
    if (!isRewarded) {
        _isNeedleHeld = false;
        _definition.rewardGauge->Play();
    } else if (!std::exchange(_isBusy, true)) {
        const int amount = _winMaterialNum * _definition.rewardGauge->Factor();
        giveAndPlayMaterial(_definition.winRewardButton->GetTransform().Position(), amount).Detach(*this);
    }
}

void UICompleteCommonController::onWinClick() {
    if (std::exchange(_isBusy, true))
        return;
    // Ends a wait for an advertisement, so that none opens over the running collect.
    _definition.winRewardButton->CancelIfNeed();
    giveAndPlayMaterial(_definition.winButton->GetTransform().Position(), _winMaterialNum).Detach(*this);
}

Task<> UICompleteCommonController::giveAndPlayMaterial(Vector3 from, int amount) {
    const int before = materialNum();
    // The record changes before the animation, so the reward does not depend on its end. The old
    // number is kept for the count-up: 30 plus 200 counts from 30 to 230.
    materialNum() += amount;
    const UIAcquired::Type icons = _type == Type::Wood ? UIAcquired::Type::Wood : UIAcquired::Type::Cotton;
    co_await _definition.acquired->PlayAsync(icons, from, material().counter->GetTransform().Position());
    UIAcquired::PlayHaptic();
    co_await UIAcquired::PlayCountUpAsync(material().text, before, materialNum(), CountUpSeconds);
    co_await Delay(LingerSeconds);
    _shouldClose = true;
}

} // namespace Keldor
