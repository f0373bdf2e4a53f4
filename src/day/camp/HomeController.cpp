/*
 * Runs the camp as a state machine: Start glides the camera in and leads to Home, and from there
 * presses lead to the chest, the settings, the upgrade, skin and garden screens, or Complete. All
 * but Complete come back to Home, whose entry refreshes the scene and the HUD from the player's
 * record. Button and chest handlers merely set flags, which Home's update reads. Setup and
 * SetDayData have to come before OnStart, because the Start state already uses the decoration
 * system and the day's data.
 */
#include "day/camp/HomeController.h"

#include "day/camp/DayCamera.h"
#include "day/camp/DayChest.h"
#include "day/camp/DecorationSystem.h"
#include "day/camp/HomeGardenController.h"
#include "day/camp/UIDay.h"
#include "day/camp/UISkin.h"
#include "day/camp/UIUpgrade.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "services/AdManager.h"
#include "services/SaveData.h"
#include "ui/UISetting.h"

namespace Keldor::Day {
namespace {

constexpr float GlideInSeconds = 1;

} // namespace

HomeController::HomeController(const Definition& definition)
    : _camera(definition.camera),
      _playerMessage(definition.playerMessage),
      _ui(definition.ui),
      _uiUpgrade(definition.uiUpgrade),
      _homeGardenController(definition.homeGardenController),
      _uiSkin(definition.uiSkin),
      _uiCrossPromo(definition.uiCrossPromo) {}

// Hides every screen and registers all states here, before OnStart asks for the first one.
void HomeController::OnCreate() {
    _ui->Setup({.onStartClick = [this] { _clicks.isStartClick = true; },
                .onUpgradeClick = [this] { _clicks.isUpgradeClick = true; },
                .onSkinClick = [this] { _clicks.isSkinClick = true; },
                .onGardenClick = [this] { _clicks.isGardenClick = true; },
                .onSettingClick = [this] { _clicks.isSettingClick = true; }});
    _ui->Hide();
    _uiSkin->Hide();
    _uiUpgrade->Hide();
    _homeGardenController->GetObject().SetActive(false);
    registerStates();
    registerScreenStates();
}

void HomeController::registerStates() {
    _stateMachine.RegisterAction(State::Start, [this](auto) { return enterStart(); });
    _stateMachine.RegisterAction(
        State::Home, [this](auto) { return enterHome(); }, [this](float) { updateHome(); },
        [this](auto) { return exitHome(); });
    _stateMachine.RegisterAction(State::Setting, [this](auto) { return enterSetting(); });
    _stateMachine.RegisterAction(State::Chest, [this](auto) { return enterChest(); });
    _stateMachine.RegisterAction(State::Complete, [this](auto) { return enterComplete(); });
}

void HomeController::registerScreenStates() {
    _stateMachine.RegisterAction(
        State::Upgrade, [this](auto) { return enterUpgrade(); }, [this](float) { updateUpgrade(); },
        [this](auto) { return exitUpgrade(); });
    // Skin has no enter action, as the transition from Home opens its screen.
    _stateMachine.RegisterAction(State::Skin, nullptr, [this](float) { updateSkin(); });
    _stateMachine.RegisterAction(
        State::Garden, [this](auto) { return enterGarden(); }, [this](float) { updateGarden(); });
    // These cover work that depends on both ends of a change: leaving Skin for Home zooms the
    // camera out, leaving it for Garden just closes the screen.
    _stateMachine.RegisterTransitionAction(State::Home, State::Upgrade,
                                           [this](auto) { return transitHomeToUpgrade(); });
    _stateMachine.RegisterTransitionAction(State::Home, State::Skin, [this](auto) { return transitHomeToSkin(); });
    _stateMachine.RegisterTransitionAction(State::Skin, State::Home, [this](auto) { return transitSkinToHome(); });
    _stateMachine.RegisterTransitionAction(State::Skin, State::Garden, [this](auto) { return transitSkinToGarden(); });
}

void HomeController::Setup(HomePlayer& player, DecorationSystem& decoSystem, Camera& transitionCamera,
                           std::function<void(Camera&)> onCameraChange) {
    _player = player;
    _decorationSystem = decoSystem;
    _homeGardenController->Setup(decoSystem, *_camera, transitionCamera);
    _homeGardenController->OnCameraChanged = std::move(onCameraChange);
    _uiUpgrade->Setup(decoSystem, *_camera);
    _uiCrossPromo->GetObject().SetActive(true);
}

void HomeController::SetDayData(DayDataPtr dayData, int day) {
    _dayData = std::move(dayData);
    _day = day;
}

// Clears the last day's completion, so that the same controller can run again, and puts the camera
// back where PlayStart can glide in from.
void HomeController::OnStart() {
    _isCompleted = false;
    _camera->Reset();
    _stateMachine.ChangeState(State::Start);
}

// Stays the camp's camera during a garden visit too; the garden reports its own cameras through
// the callback given to Setup.
Camera& HomeController::GetMainCamera() const {
    return _camera->GetCamera();
}

void HomeController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
}

Task<> HomeController::enterStart() {
    DayChest& chest = _decorationSystem->GetDayChest();
    // Chest taps become a flag like the HUD's, so they too take effect in Home's update alone.
    chest.SetOnClick([this] { _clicks.isChestClick = true; });
    // Decided here, once a day, and not on each return to Home, so a chest opened today stays in
    // view, open.
    chest.ShowOrHideIfNeed(_day);
    _player->PlayAnimation(_dayData->playerAnimationType);
    co_await _camera->PlayStart(GlideInSeconds);
    _stateMachine.ChangeState(State::Home);
}

Task<> HomeController::enterHome() {
    _player->Refresh();
    // Comes before the HUD so that whatever was bought or earned on another screen is in place
    // when it appears.
    _decorationSystem->Refresh();
    _playerMessage->ShowEmoji(_dayData->playerEmojiType);
    _camera->MoveToCenter();
    // One flag for both kinds: an affordable house or an affordable decoration is enough.
    const bool canUpgrade = _decorationSystem->CanUpgradeHouse() || _decorationSystem->CanUpgradeDeco();
    co_await _ui->ShowAsync(canUpgrade, _uiSkin->CanExchangeAny());
    _uiCrossPromo->Show();
    _camera->SetCanDrag(true);
    // Last, after the wait for the HUD, so that presses made while it was coming in, or left over
    // from the previous visit, are dropped.
    _clicks = {};
}

// The order settles presses that arrive together: the chest goes before Start, and the losing
// press is dropped on the next entry to Home. A tap on an opened chest falls through to the
// buttons.
void HomeController::updateHome() {
    if (_clicks.isChestClick && !_decorationSystem->GetDayChest().IsOpened())
        _stateMachine.ChangeState(State::Chest);
    else if (_clicks.isStartClick)
        _stateMachine.ChangeState(State::Complete);
    else if (_clicks.isUpgradeClick)
        _stateMachine.ChangeState(State::Upgrade);
    else if (_clicks.isSkinClick)
        _stateMachine.ChangeState(State::Skin);
    else if (_clicks.isGardenClick)
        _stateMachine.ChangeState(State::Garden);
    else if (_clicks.isSettingClick)
        _stateMachine.ChangeState(State::Setting);
}

Task<> HomeController::exitHome() {
    _camera->SetCanDrag(false);
    _uiCrossPromo->Hide();
    co_return;
}

Task<> HomeController::enterSetting() {
    co_await _ui->ShowSetting();
    _stateMachine.ChangeState(State::Home);
}

Task<> HomeController::enterChest() {
    // Without the reward the chest stays closed, so it can be tapped again once Home is back.
    if (co_await AdManager::Instance().ShowRewardAsync("chest"))
        co_await openChest();
    _stateMachine.ChangeState(State::Home);
}

// Plays the opening and the flight of the wood, then pays and saves, and lastly counts the HUD's
// number up. With 150 wood before, the record holds 550 and the count runs from 150 to 550.
Task<> HomeController::openChest() {
    DayChest& chest = _decorationSystem->GetDayChest();
    const Vector3 onScreen = GetMainCamera().WorldToScreenPoint(chest.GetTreasurePosition());
    co_await chest.PlayOpenAsync();
    co_await _ui->PlayAcquired(UIAcquired::Type::Wood, {onScreen.x, onScreen.y, 0});

    auto& player = SaveData::PlayerData::Data();
    const int before = player.woodCount;
    player.woodCount += DayChest::RewardNum;
    // Saved together with the wood: this is the day that ShouldShow compares, so the chest does
    // not come back on a day that has paid.
    player.lastChestOpenedDay = _day;
    player.Save();
    UIAcquired::PlayHaptic();
    co_await _ui->PlayCountUpAsync(UIAcquired::Type::Wood, before, player.woodCount);
}

Task<> HomeController::enterComplete() {
    _ui->Hide();
    _playerMessage->Hide();
    // IsLevelCompleted reports this from now on. No further state follows until OnStart is called
    // again.
    _isCompleted = true;
    co_return;
}

Task<> HomeController::transitHomeToUpgrade() {
    _playerMessage->Hide();
    // One after the other, so the upgrade screen comes in once the HUD has gone.
    co_await _ui->HideAsync();
    co_await _uiUpgrade->ShowAsync();
}

Task<> HomeController::enterUpgrade() {
    // Leaving Home has switched dragging off; the upgrade screen allows it again.
    _camera->SetCanDrag(true);
    co_return;
}

void HomeController::updateUpgrade() {
    if (_uiUpgrade->CanClose())
        _stateMachine.ChangeState(State::Home);
}

Task<> HomeController::exitUpgrade() {
    return _uiUpgrade->HideAsync();
}

Task<> HomeController::transitHomeToSkin() {
    _camera->SetCanDrag(false);
    _playerMessage->Hide();
    // Zoom and HUD run side by side, and the skin screen waits for the slower of the two.
    co_await WhenAll(_camera->PlayZoomIn(), _ui->HideAsync());
    co_await _uiSkin->ShowAsync(*_player);
}

void HomeController::updateSkin() {
    // Closing wins if the garden was requested as well.
    if (_uiSkin->CanClose())
        _stateMachine.ChangeState(State::Home);
    else if (_uiSkin->IsGardenRequested())
        _stateMachine.ChangeState(State::Garden);
}

Task<> HomeController::transitSkinToHome() {
    return WhenAll(_camera->PlayZoomOut(), _uiSkin->HideAsync());
}

Task<> HomeController::transitSkinToGarden() {
    return _uiSkin->HideAsync();
}

Task<> HomeController::enterGarden() {
    // The camera leaves the castaway for the plot, and his bubble would trail along the screen's edge after him.
    _playerMessage->Hide();
    // The object has been inactive since OnCreate or the last visit, so it is woken before the
    // garden starts.
    _homeGardenController->GetObject().SetActive(true);
    _homeGardenController->StartGarden();
    // Part of entering, not of a transition, because Garden is reached from both Home and Skin.
    co_await _ui->HideAsync();
}

void HomeController::updateGarden() {
    if (!_homeGardenController->IsCompleted())
        return;
    // Garden has no exit action, so its object is put to sleep here, before Home takes over.
    _homeGardenController->GetObject().SetActive(false);
    _stateMachine.ChangeState(State::Home);
}

} // namespace Keldor::Day
