/*
 * Runs one visit to the garden as an asynchronous state machine. StartGarden works out the
 * garden's status and enters UI, where the camera flies in; the visit then goes straight to
 * planting or harvesting, or waits on the screen, whose click flags are polled once per update.
 * Planting and harvesting share one DayFlow, which is updated until it completes, then pass
 * through a celebration to Complete. Complete and Back both return the view to the camp camera and
 * set the flag that IsCompleted reports. Setup must come before StartGarden, since the states use
 * the references it stores.
 */
#include "day/camp/HomeGardenController.h"

#include "day/camp/DayCamera.h"
#include "day/camp/DecorationSystem.h"
#include "day/camp/GardenController.h"
#include "day/camp/UIHomeGarden.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace Keldor::Day {
namespace {

using SaveData::PlayerData;
using Material = UICompleteCommonController::Type;

/// The end of a sequence: confetti, the complete screen with its pay, and a save.
Task<> celebrate(Material material, std::string title, int pay) {
    UIManager::GetUIConfetti().PlayBig();
    // The confetti plays on while this waits for the screen; the save runs only once ShowAsync has
    // finished.
    co_await UIManager::GetUICompleteCommonController().ShowAsync(material, std::move(title), pay);
    PlayerData::Data().Save();
}

} // namespace

HomeGardenController::GardenStatus HomeGardenController::GetGardenStatus() {
    // The order matters: the timer is read only for an unlocked garden with a crop in it. No time
    // left, exactly zero included, counts as Harvest.
    if (!PlayerData::Data().isGardenUnlocked)
        return GardenStatus::Lock;
    if (!PlayerData::Data().isGardenPlantGrowth)
        return GardenStatus::Prep;
    return GardenController::GetHarvestRemainTime() > 0 ? GardenStatus::Growth : GardenStatus::Harvest;
}

void HomeGardenController::Setup(DecorationSystem& decorationSystem, DayCamera& firstCamera, Camera& transitionCamera) {
    _decorationSystem = decorationSystem;
    _firstCamera = firstCamera;
    _transitionCamera = transitionCamera;
}

void HomeGardenController::OnCreate() {
    _definition.camera->SetEnabled(false);
}

void HomeGardenController::OnFirstFrame() {
    _definition.ui->Hide();
}

void HomeGardenController::OnUpdate() {
    // There is no machine until the first StartGarden, so earlier updates do nothing.
    if (_stateMachine)
        _stateMachine->Update(Time::Delta());
}

void HomeGardenController::StartGarden() {
    _isCompleted = false;
    _gardenStatus = GetGardenStatus();
    // A new visit destroys the previous machine and builds another, so the handlers below are
    // registered on a fresh one each time.
    auto& machine = _stateMachine.emplace(DestroyToken());
    machine.RegisterAction(State::UI, [this](auto) { return enterUI(); }, [this](float) { updateUI(); });
    machine.RegisterAction(State::Harvest, [this](auto) { return enterHarvest(); }, [this](float) { updateHarvest(); });
    machine.RegisterAction(State::HarvestComplete, [this](auto) { return enterHarvestComplete(); });
    machine.RegisterAction(State::Plant, [this](auto) { return enterPlant(); }, [this](float) { updatePlant(); });
    machine.RegisterAction(State::PlantComplete, [this](auto) { return enterPlantComplete(); });
    machine.RegisterAction(State::Complete, [this](auto) { return enterComplete(); });
    machine.RegisterAction(State::Back, [this](auto) { return enterBack(); });
    machine.ChangeState(State::UI);
}

Task<> HomeGardenController::PlayCamera(Ref<Camera> fromCamera, Ref<Camera> destCamera, bool isImmediately) {
    // The transition is a local of this coroutine and so lives until Transit has finished. It gets
    // a copy of OnCameraChanged as it is set at this moment.
    DayTransition transition(_transitionCamera);
    transition.OnCameraChanged = OnCameraChanged;
    co_await transition.Transit(fromCamera, destCamera, isImmediately, false);
}

Task<> HomeGardenController::enterUI() {
    co_await PlayCamera(_firstCamera->GetCamera(), _definition.camera, false);
    // An empty or ripe garden needs no waiting, so the screen is never shown for it here; only
    // Lock and Growth reach Show.
    if (_gardenStatus == GardenStatus::Prep)
        _stateMachine->ChangeState(State::Plant);
    else if (_gardenStatus == GardenStatus::Harvest)
        _stateMachine->ChangeState(State::Harvest);
    else
        _definition.ui->Show(_gardenStatus);
}

void HomeGardenController::updateUI() {
    UIHomeGarden& ui = *_definition.ui;
    // The exchange stores the new status and compares the old one. When the timer runs out, Growth
    // becomes Harvest and the screen is shown again with its harvest area. Show also clears the
    // click flags, so the tests below then see none from before.
    if (const GardenStatus status = GetGardenStatus(); std::exchange(_gardenStatus, status) != status)
        ui.Show(status);

    // The first match wins, so a reward already earned is honoured even if Back was pressed as
    // well.
    if (ui.IsGrowingRewarded()) {
        // The harvest is moved up to the present and saved before the levels start, so the reward
        // survives leaving them halfway.
        PlayerData::Data().harvestTime = Time::UtcNow();
        PlayerData::Data().Save();
        _stateMachine->ChangeState(State::Harvest);
    } else if (ui.IsHarvestClick()) {
        _stateMachine->ChangeState(State::Harvest);
    } else if (ui.IsSeedClick()) {
        _stateMachine->ChangeState(State::Plant);
    } else if (ui.IsBackClick()) {
        _stateMachine->ChangeState(State::Back);
    }
}

Task<> HomeGardenController::enterHarvest() {
    AnalyticsManager::Instance().LogHarvestStart(PlayerData::Data().currentDay);
    startSequence(_definition.harvestDayData);
    co_return;
}

Task<> HomeGardenController::enterPlant() {
    AnalyticsManager::Instance().LogGardenStart(PlayerData::Data().currentDay);
    startSequence(_definition.gardenDayData);
    co_return;
}

/// The sequence's levels bring a plot of their own.
void HomeGardenController::startSequence(DayDataPtr dayData) {
    // Does nothing when the screen was skipped on the way in; otherwise it returns at once and the
    // slide runs beside the start of the levels.
    _definition.ui->HideWithAnimation();
    _decorationSystem->HideGarden();
    _dayFlow.emplace(std::move(dayData), nullptr, _definition.camera, _transitionCamera);
    // Set before Start, so that the callback is in place for camera changes made while starting.
    _dayFlow->OnCameraChanged = OnCameraChanged;
    _dayFlow->Start();
}

void HomeGardenController::updateHarvest() {
    updateSequence(State::HarvestComplete);
}

void HomeGardenController::updatePlant() {
    updateSequence(State::PlantComplete);
}

void HomeGardenController::updateSequence(State next) {
    _dayFlow->Update();
    if (_dayFlow->IsCompleted())
        _stateMachine->ChangeState(next);
}

Task<> HomeGardenController::enterHarvestComplete() {
    AnalyticsManager::Instance().LogHarvestComplete(PlayerData::Data().currentDay);
    // The harvest passes HarvestCotton, 100, as its pay; planting passes Material::None and 0.
    co_await celebrate(Material::Cotton, "丰收!", HarvestCotton);
    _stateMachine->ChangeState(State::Complete);
}

Task<> HomeGardenController::enterPlantComplete() {
    AnalyticsManager::Instance().LogGardenComplete(PlayerData::Data().currentDay);
    co_await celebrate(Material::None, "Completed!", 0);
    _stateMachine->ChangeState(State::Complete);
}

Task<> HomeGardenController::enterComplete() {
    UIManager::GetUIConfetti().Disable();
    co_await AdManager::Instance().ShowInterstitialAsync();
    // The camp camera is put back to its main view before it is passed on as the destination.
    _firstCamera->ResetToMain();
    // The flow supplies the camera being left, so it is destroyed only after this transition.
    // Unlike the way back from the screen, this one asks for an immediate change.
    co_await PlayCamera(_dayFlow->GetCurrentCamera(), _firstCamera->GetCamera(), true);
    _decorationSystem->ShowGarden();
    _dayFlow.reset();
    // Set last: whoever polls IsCompleted must find the camp camera in view and the garden shown
    // again.
    _isCompleted = true;
}

Task<> HomeGardenController::enterBack() {
    _definition.ui->HideWithAnimation();
    _firstCamera->ResetToMain();
    // No levels were started on this route, so the view leaves from the garden's own camera and
    // there is no flow to drop.
    co_await PlayCamera(_definition.camera, _firstCamera->GetCamera(), false);
    _decorationSystem->ShowGarden();
    _isCompleted = true;
}

} // namespace Keldor::Day
