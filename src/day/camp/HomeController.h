#pragma once

#include "day/DayData.h"
#include "framework/LevelControllerBase.h"
#include "framework/SimpleStateMachine.h"

namespace Keldor {
class UICrossPromo;
class UIUpgrade;
} // namespace Keldor

namespace Keldor::Day {

class DayCamera;
class DecorationSystem;
class HomeGardenController;
class UIDay;
class UISkin;

/// The stay in the camp with which every day begins: the HUD, the screens that it leads to, and the chest. Start
/// completes it, and it never fails.
class HomeController : public LevelControllerBase {
public:
    enum class State { Start, Home, Upgrade, Skin, Garden, Setting, Chest, Complete };

    struct Definition {
        Ref<DayCamera> camera;
        Ref<HomePlayerMessage> playerMessage;
        Ref<UIDay> ui;
        Ref<UIUpgrade> uiUpgrade;
        /// Its object is active only while the garden is visited.
        Ref<HomeGardenController> homeGardenController;
        Ref<UISkin> uiSkin;
        Ref<UICrossPromo> uiCrossPromo;
    };

    explicit HomeController(const Definition& definition);

    /// Once, before the first OnStart. `onCameraChange` is told each camera that the garden brings into view.
    void Setup(HomePlayer& player, DecorationSystem& decoSystem, Camera& transitionCamera,
               std::function<void(Camera&)> onCameraChange);
    /// Before each OnStart.
    void SetDayData(DayDataPtr dayData, int day);

    void OnStart() override;
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// What has been pressed since the HUD came to rest.
    struct Clicks {
        bool isStartClick = false, isUpgradeClick = false, isSkinClick = false, isGardenClick = false,
             isChestClick = false, isSettingClick = false;
    };

    void registerStates();
    void registerScreenStates();

    Task<> enterStart();
    Task<> enterHome();
    void updateHome();
    Task<> exitHome();
    Task<> enterSetting();
    Task<> enterChest();
    Task<> openChest();
    Task<> enterComplete();

    Task<> transitHomeToUpgrade();
    Task<> enterUpgrade();
    void updateUpgrade();
    Task<> exitUpgrade();
    Task<> transitHomeToSkin();
    void updateSkin();
    Task<> transitSkinToHome();
    Task<> transitSkinToGarden();
    Task<> enterGarden();
    void updateGarden();

    Ref<DayCamera> _camera;
    Ref<HomePlayerMessage> _playerMessage;
    Ref<UIDay> _ui;
    Ref<UIUpgrade> _uiUpgrade;
    Ref<HomeGardenController> _homeGardenController;
    Ref<UISkin> _uiSkin;
    Ref<UICrossPromo> _uiCrossPromo;
    SimpleStateMachineAsync<State> _stateMachine{DestroyToken()};
    Ref<HomePlayer> _player;
    Ref<DecorationSystem> _decorationSystem;
    bool _isCompleted = false;
    DayDataPtr _dayData;
    int _day = 0;
    Clicks _clicks;
};

} // namespace Keldor::Day
