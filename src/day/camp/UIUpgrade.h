#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Keldor {

class Animator;
class Button;
class Label;
class UIRewardButton;
namespace Day {
class DayCamera;
class DecorationSystem;
} // namespace Day

enum class UpgradeType { House, Deco };

/// The button of one track: it sells the next level for wood, or offers it for an advertisement.
class UIUpgradeButton : public Component {
public:
    struct Definition {
        Ref<UIRewardButton> rewardButton;
        Ref<Label> levelText;
        Ref<SceneObject> rewardArea, costArea;
        Ref<Label> costText;
        Ref<SceneObject> bgDisable;
    };

    explicit UIUpgradeButton(const Definition& definition) : _definition(definition) {}

    void Setup(std::string logName, std::function<void()> onClick, std::function<void()> onRewarded);
    /// One that is not active only looks so: it still takes taps.
    void Refresh(bool isReward, int level, int maxLevel, int cost, bool isActive);
    void CancelIfNeed();

    bool IsBusy() const { return _isBusy; }
    void SetBusy(bool isBusy) { _isBusy = isBusy; }
    bool IsReward() const { return _isReward; }
    /// It is not greyed.
    bool IsActive() const { return !_definition.bgDisable->IsActiveSelf(); }

private:
    bool onButtonClick();
    void onRewardClosed(bool isRewarded);

    Definition _definition;
    bool _isReward = false, _isBusy = false;
    std::function<void()> _onClick, _onRewarded;
};

/// Sells the next level of the shelter and of the decorations.
class UIUpgrade : public Component {
public:
    /// The tracks' names in the analytics, and their advertisements' placements.
    static constexpr const char *LogNameHouse = "upgrade_house", *LogNameDecor = "upgrade_decor";

    /// One track, as the screen sees it.
    class IAdapter {
    public:
        virtual ~IAdapter() = default;

        /// Wood, for the upgrade from that level.
        virtual int GetCost(int level) const = 0;
        virtual SceneObject* ShowUpgrade(int level) = 0;
        virtual int GetCurrentLevel() const = 0;
        virtual int GetMaxLevel() const = 0;
        virtual void IncrementLevelAndSave() = 0;
        virtual void LogUpgrade(int level) const = 0;
        virtual std::string GetLogName() const = 0;
        virtual Vector3 GetPosition(int level) const = 0;

        bool IsAtMaximum() const { return GetCurrentLevel() >= GetMaxLevel(); }
        int GetNextCost() const { return GetCost(GetCurrentLevel()); }
    };

    struct Definition {
        Ref<UIUpgradeButton> houseButton, decoButton;
        Ref<Button> backButton;
        Ref<Label> woodText;
        /// With the state "Play".
        Ref<Animator> notEnoughAnimator;
        /// With the states "Show" and "Hide".
        Ref<Animator> animator;
    };

    explicit UIUpgrade(const Definition& definition) : _definition(definition) {}
    UIUpgrade(const UIUpgrade&) = delete;

    void Setup(Day::DecorationSystem& decorationSystem, Day::DayCamera& dayCamera);
    Task<> ShowAsync();
    Task<> HideAsync();
    void Hide() { GetObject().SetActive(false); }
    /// Back was pressed since it was last shown.
    bool CanClose() const { return _canClose; }
    /// An animation or an upgrade is running, and every button is ignored.
    bool IsBusy() const { return _isBusy; }

    void OnCreate() override;

private:
    class HouseAdapter;
    class DecoAdapter;

    void setBusy(bool isBusy);
    void refreshButtons();
    void onBackClick();
    void onUpgradeClick(UpgradeType type);
    void onUpgradeRewarded(UpgradeType type);
    Task<> upgradeTask(UpgradeType type, float pauseSeconds);

    Definition _definition;
    Ref<Day::DayCamera> _dayCamera;
    std::map<UpgradeType, std::unique_ptr<IAdapter>> _adapterMap;
    std::map<UpgradeType, Ref<UIUpgradeButton>> _buttonMap;
    bool _isBusy = false, _canClose = false;
};

} // namespace Keldor
