/*
 * Sells the next level of two tracks, for wood or for an advertisement, with one adapter per track
 * so that the rest of the screen treats both alike. A tap goes from the reward button through
 * UIUpgradeButton to onUpgradeClick, and a finished advertisement to onUpgradeRewarded. Both save
 * the new level first and then leave its presentation to upgradeTask. Wood and levels live in
 * PlayerData, and the adapters keep no copy. Setup must run before the first ShowAsync, since it
 * fills the maps that the other methods look tracks up in.
 */
#include "day/camp/UIUpgrade.h"

#include "day/camp/DayCamera.h"
#include "day/camp/DecorationSystem.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/AnimatorExtensions.h"
#include "services/AnalyticsManager.h"
#include "ui/UIRewardButton.h"

namespace Keldor {
namespace {

using SaveData::PlayerData;

// Shorter than the two purchase pauses together, 0.5 + 0.5 seconds, so the wood counter comes to
// rest before the buttons are released.
constexpr float CountDownSeconds = 0.7f;
/// Before a new level appears, and again after it.
constexpr float PurchasePauseSeconds = 0.5f, RewardPauseSeconds = 1;

} // namespace

void UIUpgradeButton::Setup(std::string logName, std::function<void()> onClick, std::function<void()> onRewarded) {
    _onClick = std::move(onClick);
    _onRewarded = std::move(onRewarded);
    _definition.rewardButton->Setup(
        std::move(logName), [this] { return onButtonClick(); },
        [this](bool isRewarded) { onRewardClosed(isRewarded); });
}

// At level 4 of 5 one of the two areas shows, chosen by isReward. At 5 of 5 both are hidden and
// the label reads LevelMax.
void UIUpgradeButton::Refresh(bool isReward, int level, int maxLevel, int cost, bool isActive) {
    _isReward = isReward;
    const bool hasNextLevel = level < maxLevel;
    _definition.rewardArea->SetActive(hasNextLevel && isReward);
    _definition.costArea->SetActive(hasNextLevel && !isReward);
    _definition.levelText->SetText(hasNextLevel ? fmt::format("等级{}", level) : "LevelMax");
    _definition.costText->SetNumber(cost);
    _definition.bgDisable->SetActive(!isActive);
}

void UIUpgradeButton::CancelIfNeed() {
    _definition.rewardButton->CancelIfNeed();
}

// Returning true lets the tap go on to an advertisement. A purchase for wood is therefore carried
// out here and answers false, as does a tap while busy. Which of the two it is was decided by the
// last Refresh.
bool UIUpgradeButton::onButtonClick() {
    if (_isBusy)
        return false;
    if (_isReward)
        return true;
    _onClick();
    return false;
}

void UIUpgradeButton::onRewardClosed(bool isRewarded) {
    if (!isRewarded)
        return;
    _onRewarded();
    // The same button goes on to sell the next level, so it is made to take taps again.
    _definition.rewardButton->SetInteractive(true);
}

class UIUpgrade::HouseAdapter : public IAdapter {
public:
    explicit HouseAdapter(Day::DecorationSystem& controller) : _controller(controller) {}

    int GetCost(int level) const override { return _controller->GetHouseCost(level); }
    SceneObject* ShowUpgrade(int level) override { return _controller->ShowHouse(level, true); }
    int GetCurrentLevel() const override { return PlayerData::Data().upgradeHouseLevel; }
    int GetMaxLevel() const override { return _controller->GetHouseMaxLevel(); }
    // Level and wood belong to the same PlayerData, so this one save also stores a price deducted
    // just before it.
    void IncrementLevelAndSave() override {
        ++PlayerData::Data().upgradeHouseLevel;
        PlayerData::Data().Save();
    }
    void LogUpgrade(int level) const override { AnalyticsManager::Instance().LogUpgradeHouse(level); }
    std::string GetLogName() const override { return LogNameHouse; }
    Vector3 GetPosition(int level) const override { return _controller->GetHousePosition(level); }

private:
    Ref<Day::DecorationSystem> _controller;
};

class UIUpgrade::DecoAdapter : public IAdapter {
public:
    explicit DecoAdapter(Day::DecorationSystem& controller) : _controller(controller) {}

    int GetCost(int level) const override { return _controller->GetDecoCost(level); }
    SceneObject* ShowUpgrade(int level) override { return _controller->ShowDeco(level, true); }
    int GetCurrentLevel() const override { return PlayerData::Data().upgradeDecoLevel; }
    int GetMaxLevel() const override { return _controller->GetDecoMaxLevel(); }
    void IncrementLevelAndSave() override {
        ++PlayerData::Data().upgradeDecoLevel;
        PlayerData::Data().Save();
    }
    void LogUpgrade(int level) const override { AnalyticsManager::Instance().LogUpgradeDecor(level); }
    std::string GetLogName() const override { return LogNameDecor; }
    Vector3 GetPosition(int level) const override { return _controller->GetDecoPosition(level); }

private:
    Ref<Day::DecorationSystem> _controller;
};

void UIUpgrade::OnCreate() {
    _definition.backButton->Clicks().Subscribe(*this, [this] { onBackClick(); });
    // The callbacks capture only the track's type and look its adapter up when they run, so the
    // buttons can be wired here before Setup has created the adapters.
    const auto setUp = [this](UIUpgradeButton& button, const char* logName, UpgradeType type) {
        button.Setup(logName, [this, type] { onUpgradeClick(type); }, [this, type] { onUpgradeRewarded(type); });
    };
    setUp(*_definition.houseButton, LogNameHouse, UpgradeType::House);
    setUp(*_definition.decoButton, LogNameDecor, UpgradeType::Deco);
    _definition.notEnoughAnimator->GetObject().SetActive(false);
}

void UIUpgrade::Setup(Day::DecorationSystem& decorationSystem, Day::DayCamera& dayCamera) {
    _dayCamera = dayCamera;
    _adapterMap[UpgradeType::House] = std::make_unique<HouseAdapter>(decorationSystem);
    _adapterMap[UpgradeType::Deco] = std::make_unique<DecoAdapter>(decorationSystem);
    // Both maps need the same keys: refreshButtons walks the adapters and fetches each button with
    // at(), which throws for a missing one.
    _buttonMap = {{UpgradeType::House, _definition.houseButton}, {UpgradeType::Deco, _definition.decoButton}};
}

Task<> UIUpgrade::ShowAsync() {
    setBusy(true);
    GetObject().SetActive(true);
    // Forgets the back press that closed the screen last time; otherwise CanClose would be true at
    // once.
    _canClose = false;
    _definition.woodText->SetNumber(PlayerData::Data().woodCount);
    refreshButtons();
    co_await AnimatorExtensions::PlayAsync(_definition.animator, "Show", 0, 0, DestroyToken());
    setBusy(false);
}

Task<> UIUpgrade::HideAsync() {
    setBusy(true);
    // An advertisement still pending is called off before the animation, so that it does not
    // outlast the screen.
    for (const auto& [type, button] : _buttonMap)
        button->CancelIfNeed();
    co_await AnimatorExtensions::PlayAsync(_definition.animator, "Hide", 0, 0, DestroyToken());
    Hide();
    setBusy(false);
}

void UIUpgrade::setBusy(bool isBusy) {
    _isBusy = isBusy;
    // Each button checks its own copy of the flag before it acts, while the back button checks the
    // screen's, so both have to change together.
    for (const auto& [type, button] : _buttonMap)
        button->SetBusy(isBusy);
}

/// When the cheapest upgrade is out of reach, one track of that price offers it for an advertisement. A track at its
/// maximum counts with its last price.
void UIUpgrade::refreshButtons() {
    // The lowest price has to be known before any button is refreshed, hence two passes. With 50
    // wood and prices of 80 and 120, the track at 80 offers the advertisement and the other is
    // greyed. With prices of 40 and 120 the cheaper one is affordable, so no advertisement is
    // offered.
    const int wood = PlayerData::Data().woodCount;
    int lowestCost = __INT_MAX__;
    for (const auto& [type, adapter] : _adapterMap)
        lowestCost = Min(lowestCost, adapter->GetNextCost());

    // On equal prices only one track gets the offer. The map is ordered by key, so House comes
    // before Deco and wins.
    bool isOfferTaken = false;
    for (const auto& [type, adapter] : _adapterMap) {
        const int cost = adapter->GetNextCost();
        const bool isOpen = !adapter->IsAtMaximum(), isAffordable = wood >= cost;
        const bool isReward = isOpen && !isAffordable && cost == lowestCost && !isOfferTaken;
        isOfferTaken |= isReward;
        _buttonMap.at(type)->Refresh(isReward, adapter->GetCurrentLevel(), adapter->GetMaxLevel(), cost,
                                     isReward || (isOpen && isAffordable));
    }
}

void UIUpgrade::onBackClick() {
    if (!_isBusy)
        _canClose = true;
}

void UIUpgrade::onUpgradeClick(UpgradeType type) {
    IAdapter& adapter = *_adapterMap.at(type);
    if (adapter.IsAtMaximum())
        return;
    // A reference into the save data: the subtraction below changes the player's wood itself, and
    // the old amount is kept apart for the counter's animation.
    int& wood = PlayerData::Data().woodCount;
    const int cost = adapter.GetNextCost(), before = wood;
    // Exactly enough is enough: 30 wood buys a level that costs 30 and leaves 0.
    if (wood < cost) {
        _definition.notEnoughAnimator->GetObject().SetActive(true);
        _definition.notEnoughAnimator->Play("Play");
        return;
    }
    // Taken before the level is raised, because the adapter saves at the end of its step and the
    // price must be in that save.
    wood -= cost;
    adapter.IncrementLevelAndSave();
    AnalyticsManager::Instance().LogReduceWood(cost, adapter.GetLogName());
    Tween::Int(*this, before, wood, CountDownSeconds, [this](int count) { _definition.woodText->SetNumber(count); });
    upgradeTask(type, PurchasePauseSeconds).Detach(*this);
}

void UIUpgrade::onUpgradeRewarded(UpgradeType type) {
    IAdapter& adapter = *_adapterMap.at(type);
    if (adapter.IsAtMaximum())
        return;
    // No wood is touched here, as the advertisement has paid for the level; the counter therefore
    // stays as it is.
    adapter.IncrementLevelAndSave();
    upgradeTask(type, RewardPauseSeconds).Detach(*this);
}

/// Logs and presents the level that has just been saved.
Task<> UIUpgrade::upgradeTask(UpgradeType type, float pauseSeconds) {
    IAdapter& adapter = *_adapterMap.at(type);
    // Already the new level, since the callers raise it before they start this task. It is read
    // once, so the camera and the new model refer to the same level across the pauses.
    const int level = adapter.GetCurrentLevel();
    adapter.LogUpgrade(level);
    // Shows the price of the level after this one, and may move the advertisement's offer to the
    // other track.
    refreshButtons();
    setBusy(true);
    // The camera turns first and the model appears after one pause, so the player sees it appear;
    // the second pause leaves time to look at it before the buttons work again.
    _dayCamera->LookTarget(adapter.GetPosition(level));
    co_await Delay(pauseSeconds);
    adapter.ShowUpgrade(level);
    co_await Delay(pauseSeconds);
    setBusy(false);
}

} // namespace Keldor
