/*
 * Runs the wardrobe: it builds a cell per product and lets the player select, buy or earn skins. A
 * cell's status is always computed from the saved records by CalcStatus, so a click changes those
 * records and refreshIfNeed later brings the cells and the figure into line. Purchases, the pause
 * after a reward and the closing slide run through executeInBusy, which blocks other clicks
 * meanwhile. Back and the garden button only raise flags. ShowAsync must come first, since its
 * first call creates the cells.
 */
#include "day/camp/UISkin.h"

#include "day/camp/HomePlayer.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/AnimatorExtensions.h"
#include "services/AnalyticsManager.h"
#include "ui/UIAcquired.h"
#include "ui/UIRewardButton.h"

#include <algorithm>

namespace Keldor::Day {
namespace {

using SaveData::PlayerData;
using SaveData::SkinData;
using Skin::SkinId;
using Status = UISkinCell::Status;

/// The advertisement's placement, and the route by which the analytics say a skin was given.
constexpr const char* LogName = "skin";
constexpr float CountDownSeconds = 1, RewardPauseSeconds = 0.5f;

bool isOwned(SkinId skinId) {
    return std::ranges::count(SkinData::Data().ownedSkinIds, skinId) > 0;
}

void selectSkin(SkinId skinId) {
    SkinData& skins = SkinData::Data();
    // Selecting the skin already worn, or one not owned, changes nothing and saves nothing.
    if (skins.manSkinId == skinId || !isOwned(skinId))
        return;
    skins.manSkinId = skinId;
    skins.Save();
}

/// The skin is also selected.
void giveSkin(SkinId skinId) {
    // Appends without looking for a duplicate, so callers must know the skin is not owned.
    // OnRewardClose tests for that, and a purchase starts only from CottonEnough, which CalcStatus
    // never returns for an owned skin.
    SkinData::Data().ownedSkinIds.push_back(skinId);
    SkinData::Data().manSkinId = skinId;
    SkinData::Data().Save();
    AnalyticsManager::Instance().LogGiveSkin(skinId, LogName);
}

} // namespace

void UISkinCell::Setup(const SkinProductData& productData, SpritePtr sprite) {
    _productData = productData;
    // A product without a thumbnail keeps its cell; only the image is switched off.
    _definition.skinImage->SetEnabled(sprite != nullptr);
    _definition.skinImage->SetSprite(std::move(sprite));
    _definition.rewardButton->Setup(
        LogName, [this] { return !_isBusy && OnClick && OnClick(_productData.skinId); },
        [this](bool isRewarded) { onRewardClose(isRewarded); });
}

void UISkinCell::Show(Status status) {
    _definition.lockedText->SetText(fmt::format("{}天", _productData.unlockDay));
    _definition.costEnabledText->SetNumber(_productData.cost);
    _definition.costDisabledText->SetNumber(_productData.cost);
    _definition.selectedArea->SetActive(status == Status::Selected);
    _definition.lockedArea->SetActive(status == Status::Locked);
    _definition.costEnabledArea->SetActive(status == Status::CottonEnough);
    _definition.costDisabledArea->SetActive(status == Status::CottonLack);
    _definition.rewardArea->SetActive(status == Status::Rewardable);
    // The two backgrounds are exclusive: the disabled one appears only when cotton is short.
    _definition.bgImage->GetObject().SetActive(status != Status::CottonLack);
    _definition.bgDisableImage->GetObject().SetActive(status == Status::CottonLack);
    GetObject().SetActive(true);
}

bool UISkinCell::IsLoading() const {
    return _definition.rewardButton->IsLoading();
}

void UISkinCell::CancelRewardIfNeed() {
    _definition.rewardButton->CancelIfNeed();
}

void UISkinCell::onRewardClose(bool isRewarded) {
    // The owner handles the result before the button is made interactive again.
    if (OnRewardClose)
        OnRewardClose(_productData.skinId, isRewarded);
    _definition.rewardButton->SetInteractive(true);
}

void UISkin::OnCreate() {
    _definition.notEnoughAnimator->GetObject().SetActive(false);
}

Status UISkin::CalcStatus(const SkinProductData& product) {
    const PlayerData& player = PlayerData::Data();
    // The order sets the priority: what is worn or owned is never shown as locked or for sale, and
    // the day counts before the price. With unlockDay 5, a skin is Locked on day 4 however much
    // cotton there is. From day 5, a cost of 100 is CottonEnough at exactly 100 and CottonLack at
    // 99.
    if (SkinData::Data().manSkinId == product.skinId)
        return Status::Selected;
    if (isOwned(product.skinId))
        return Status::Owned;
    if (player.currentDay < product.unlockDay)
        return Status::Locked;
    if (product.type == SkinProductType::Cotton)
        return player.cottonCount < product.cost ? Status::CottonLack : Status::CottonEnough;
    return product.type == SkinProductType::Reward ? Status::Rewardable : Status::Locked;
}

bool UISkin::CanExchangeAny() const {
    // CalcStatus serves as the projection, so this counts affordable products from the records
    // alone and works before the cells exist.
    return std::ranges::count(_definition.skinShopData.skinProducts, Status::CottonEnough, CalcStatus) > 0;
}

Task<> UISkin::ShowAsync(Ref<HomePlayer> player) {
    _player = player;
    // The exchange returns the old value, so the cells are built and the buttons subscribed on the
    // first showing only.
    if (!std::exchange(_isInitialized, true))
        initialize();
    // Requests left from the previous showing must not close this one or open the garden.
    _canClose = _isGardenRequested = false;
    _definition.gardenButton->GetObject().SetActive(PlayerData::Data().isGardenUnlocked);
    GetObject().SetActive(true);
    _definition.cottonText->SetNumber(PlayerData::Data().cottonCount);
    co_await AnimatorExtensions::PlayAsync(_definition.animator, "Show", 0, 0, DestroyToken());
}

void UISkin::initialize() {
    for (const SkinProductData& product : _definition.skinShopData.skinProducts) {
        const std::string name(EnumName(product.skinId));
        UISkinCell& cell = Instantiate(_definition.cellTemplate, &*_definition.content);
        cell.GetObject().SetName(name);
        cell.Setup(product, Resources::Load<SpritePtr>("Skins/Thumbnails/" + name));
        // The product and cell maps are filled side by side with the same keys, which is why the
        // lookups with at() elsewhere hold for a skin that has a cell.
        cell.OnClick = [this](SkinId skinId) { return OnClick(skinId); };
        cell.OnRewardClose = [this](SkinId skinId, bool isRewarded) { OnRewardClose(skinId, isRewarded); };
        cell.Show(CalcStatus(product));
        _skinProductMap[product.skinId] = product;
        _skinCellMap[product.skinId] = cell;
    }
    _definition.backButton->Clicks().Subscribe(*this, [this] { OnBackClick(); });
    _definition.gardenButton->Clicks().Subscribe(*this, [this] { OnGardenClick(); });
}

void UISkin::refreshIfNeed() {
    for (const auto& [skinId, product] : _skinProductMap) {
        const Status status = CalcStatus(product);
        // A cell is redrawn only when its status differs from the last one recorded here. Buying
        // for 100 out of 150 leaves 50, so another unowned skin at 100 turns from CottonEnough to
        // CottonLack and is redrawn.
        if (const auto shown = _statusMap.find(skinId); shown == _statusMap.end() || shown->second != status)
            _skinCellMap.at(skinId)->Show(status);
        _statusMap[skinId] = status;
    }
    // The figure follows the saved selection, so selecting and giving skins need not touch it.
    // Without a player this step is skipped.
    if (const SkinId selected = SkinData::Data().manSkinId; _player && _player->GetSkinId() != selected)
        _player->ChangeSkin(selected);
}

Task<> UISkin::HideAsync() {
    // Comes before the slide, so that no request for an advertisement outlives the screen.
    for (const auto& [skinId, cell] : _skinCellMap)
        cell->CancelRewardIfNeed();
    co_await executeInBusy(
        [this] { return AnimatorExtensions::PlayAsync(_definition.animator, "Hide", 0, 0, DestroyToken()); });
    Hide();
}

Task<> UISkin::executeInBusy(std::function<Task<>()> action) {
    // An action that arrives during another is dropped, not queued.
    if (_isBusy)
        co_return;
    setBusy(true);
    co_await action();
    setBusy(false);
}

void UISkin::setBusy(bool isBusy) {
    // The cells hold their own copy of the flag, because their reward buttons consult it before
    // OnClick is reached.
    _isBusy = isBusy;
    for (const auto& [skinId, cell] : _skinCellMap)
        cell->SetBusy(isBusy);
}

void UISkin::OnBackClick() {
    if (!_isBusy)
        _canClose = true;
}

void UISkin::OnGardenClick() {
    if (!_isBusy)
        _isGardenRequested = true;
}

bool UISkin::OnClick(SkinId skinId) {
    if (!_skinCellMap.contains(skinId))
        return false;
    // Copied, because the purchase is a detached coroutine that takes the product by value and
    // must not depend on this call's locals.
    const SkinProductData product = _skinProductMap.at(skinId);
    switch (CalcStatus(product)) {
    case Status::Locked: break;
    case Status::CottonLack:
        _definition.notEnoughAnimator->GetObject().SetActive(true);
        _definition.notEnoughAnimator->Play("Play");
        break;
    case Status::CottonEnough: executeInBusy([this, product] { return purchaseTask(product); }).Detach(*this); break;
    // Only this case returns true, the answer the cell hands to its reward button. Requests still
    // loading are cancelled first, so that two skins are not waited for at once.
    case Status::Rewardable: cancelRewards(); return true;
    case Status::Owned:
    case Status::Selected: selectSkin(skinId); break;
    }
    return false;
}

void UISkin::cancelRewards() {
    for (const auto& [skinId, cell] : _skinCellMap)
        if (cell->IsLoading())
            cell->CancelRewardIfNeed();
}

Task<> UISkin::purchaseTask(SkinProductData product) {
    // An advertisement must not open in the middle of a purchase.
    cancelRewards();
    giveSkin(product.skinId);
    PlayerData& player = PlayerData::Data();
    // Kept for the animation only: the record holds the final amount and is saved before the
    // counter moves. With 130 cotton and a cost of 100, the label runs from 130 to 30.
    // CottonEnough ensures that the count does not fall below zero.
    const int before = player.cottonCount;
    player.cottonCount -= product.cost;
    player.Save();
    co_await UIAcquired::PlayCountUpAsync(_definition.cottonText, before, player.cottonCount, CountDownSeconds);
}

void UISkin::OnRewardClose(SkinId skinId, bool isRewarded) {
    // A skin that is already owned is not given twice.
    if (!isRewarded || _skinProductMap.at(skinId).type != SkinProductType::Reward || isOwned(skinId))
        return;
    // Also while the screen is busy: what has been earned is never dropped.
    giveSkin(skinId);
    // If another action is running, only this pause is lost; the skin has been given already.
    executeInBusy([this] { return rewardPauseTask(); }).Detach(*this);
}

Task<> UISkin::rewardPauseTask() {
    // The wait itself does nothing; its effect is that executeInBusy keeps the screen busy for
    // half a second after a reward.
    co_await Delay(RewardPauseSeconds, DestroyToken());
}

} // namespace Keldor::Day
