/*
 * Drives a state machine that loops through camp, levels and wrap-up, with the saved currentDay as
 * the only thing that decides which day comes next. Entering the camp loads that day's data and
 * dresses the scene from it; each frame then polls the camp, and later the flow of levels, for
 * completion. While levels play, the flow and this controller share one settings object, and
 * changes found in it are passed on to the environment. The wrap-up advances and saves the day,
 * waits for its dialogs one after another, and goes back to the camp.
 */
#include "day/DayController.h"

#include "day/DayEnvironment.h"
#include "day/DayFlow.h"
#include "day/UIFReward.h"
#include "day/camp/DayChest.h"
#include "day/camp/DecorationSystem.h"
#include "day/camp/HomeController.h"
#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "framework/Extensions.h"
#include "platform/NativeCalls.h"
#include "platform/window/Display.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/DataManager.h"
#include "services/RemoteConfigManager.h"
#include "ui/UICompleteCommonController.h"
#include "ui/UIManager.h"

namespace Keldor::Day {
namespace {

using FReward::FRewardType;
using SaveData::PlayerData;

constexpr int Pay = 100, BonusPay = 150;
constexpr float CelebrationDelay = 1;
constexpr float FarClip = 200;
/// Degrees by which a level must turn the light for it to count.
constexpr float LightAngleTolerance = 0.1f;

/// The days that follow each other for ever once the list has been played through.
std::vector<GameData::DayListData> repeatableDays() {
    // A copy, so that erasing the one-time days leaves the shared game data whole.
    std::vector<GameData::DayListData> days = DataManager::Instance().GetGameData().allDayListData;
    if (days.empty())
        throw DataError("GameData.txt: expected at least one day");
    std::erase_if(days, [](const GameData::DayListData& day) { return day.isOneTime; });
    // A list of nothing but one-time days would leave nothing to repeat, and the modulo in
    // getDayData would divide by zero.
    if (days.empty())
        throw DataError("GameData.txt: expected at least one day that is not one-time");
    return days;
}

void showReviewIfNeed(int day) {
    if (day == RemoteConfigManager::LoadRemoteData().reviewDialogDay)
        NativeCalls::Current().OpenReviewDialog({.title = "恭喜你学会了!", .cancelText = "好的"});
}

// An offer needs a real type that the player has not unlocked yet, and a remote setting other than
// 0.
bool shouldShowFReward(FRewardType type) {
    for (const FRewardType unlocked : PlayerData::Data().unlockedFRewards)
        if (unlocked == type)
            return false;
    return type != FRewardType::None && RemoteConfigManager::LoadRemoteData().fReward != 0;
}

} // namespace

DayController::DayController(const Definition& definition)
    : _transitionCamera(definition.transitionCamera),
      _homeController(definition.homeController),
      _environment(definition.environment),
      _decorationSystem(definition.decorationSystem),
      _uiFReward(definition.uiFReward),
      _player(definition.player) {}

// Defined here because the header only declares DayFlow, and destroying the unique_ptr needs the
// complete type.
DayController::~DayController() = default;

void DayController::CheckDays() {
    // Called only for its checks: it throws when the list is empty or has no day that can repeat.
    repeatableDays();
    for (const GameData::DayListData& day : DataManager::Instance().GetGameData().allDayListData) {
        // Looking for the file first lets the error point to the faulty name in GameData.txt;
        // GetDayData would report only the missing asset.
        if (const std::string file = fmt::format("Days/{}.json", day.name); !Resources::ReadFile(file))
            throw DataError(
                fmt::format("GameData.txt: expected the name of a day, found \"{}\" (there is no {})", day.name, file));
        DayData::GetDayData(day.name);
    }
}

// Days count from 1. Beyond the list, the repeatable days take turns: with 10 listed days of which
// 3 are one-time, day 11 has index 10 and gets cycle[0], day 17 gets cycle[6], and day 18 starts
// over at cycle[0].
DayDataPtr DayController::getDayData(int day) {
    const std::vector<GameData::DayListData>& list = DataManager::Instance().GetGameData().allDayListData;
    const auto index = static_cast<std::size_t>(day - 1);
    if (index < list.size())
        return DayData::GetDayData(list[index].name);
    const std::vector<GameData::DayListData> cycle = repeatableDays();
    return DayData::GetDayData(cycle[(index - list.size()) % cycle.size()].name);
}

void DayController::OnFirstFrame() {
    Service<DisplaySettings>() = {.verticalSync = 1, .targetFrameRate = 60};
    _uiFReward->Hide();
    _decorationSystem->Refresh();
    _homeController->Setup(*_player, *_decorationSystem, *_transitionCamera,
                           [this](Camera& camera) { OnCameraChange(camera); });

    _stateMachine.RegisterAction(
        State::DayStart, [this](auto) { return enterDayStart(); }, [this](float) { updateDayStart(); });
    _stateMachine.RegisterAction(
        State::DayFlow, [this](auto) { return enterDayFlow(); }, [this](float) { updateDayFlow(); });
    _stateMachine.RegisterAction(State::DayCompleted, [this](auto) { return enterDayCompleted(); });
    // Comes last, since entering the camp needs the registered actions and the home controller's
    // setup.
    _stateMachine.ChangeState(State::DayStart);
}

void DayController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
}

void DayController::OnDestroy() {
    _dayFlow.reset();
    UIManager::Reset();
}

void DayController::OnCameraChange(Camera& camera) {
    camera.SetFarClip(FarClip);
    _environment->ChangeCamera(camera);
}

Task<> DayController::enterDayStart() {
    // Read afresh on each entry, as enterDayCompleted has moved the saved day on by then. The
    // day's data must be in place before the steps below, which all draw on it.
    _day = PlayerData::Data().currentDay;
    _dayData = getDayData(_day);
    for (const DayLevelData& level : _dayData->dayLevels)
        if (level.levelData->prepareAhead)
            RunAhead(level.levelData->prepareAhead);
    UIManager::GetUIConfetti().Disable();
    UIManager::GetInGameBuilder().SetDay(_day).Show();

    _decorationSystem->Refresh();
    if (_dayData->isBonfire)
        _decorationSystem->HideBonfireFire();
    _player->Refresh();
    _player->GetObject().SetActive(true);

    _homeController->SetDayData(_dayData, _day);
    _homeController->SetActive(true);
    Camera& camera = _homeController->GetMainCamera();
    camera.SetEnabled(true);
    _homeController->Start();
    _environment->Play(_dayData->weather, _dayData->period, _dayData->lightAngle, camera);
    co_return;
}

void DayController::updateDayStart() {
    if (_homeController->IsLevelCompleted())
        _stateMachine.ChangeState(State::DayFlow);
}

Task<> DayController::enterDayFlow() {
    // Starts out equal to what enterDayStart played, so the environment is not played again until
    // a level changes something.
    _dayCustomize = std::make_shared<DayCustomize>(_dayData->weather, _dayData->period, _dayData->lightAngle);
    _dayFlow = std::make_unique<DayFlow>(_dayData, _dayCustomize, _homeController->GetMainCamera(), _transitionCamera);
    // The handlers are attached before Start, so that an event raised from within it already finds
    // them.
    _dayFlow->OnLevelStart = [this](int level) { onLevelStart(level); };
    _dayFlow->OnLevelComplete = [this](int level) { AnalyticsManager::Instance().LogLevelComplete(_day, level); };
    _dayFlow->OnLevelFailed = [this](int level) { AnalyticsManager::Instance().LogLevelFailed(_day, level); };
    _dayFlow->OnCameraChanged = [this](Camera& camera) { OnCameraChange(camera); };
    _dayFlow->Start();
    co_return;
}

void DayController::onLevelStart(int level) {
    // Levels count from 1 too, so the day's start is logged just ahead of its first level's.
    if (level == 1)
        AnalyticsManager::Instance().LogDayStart(_day);
    AnalyticsManager::Instance().LogLevelStart(_day, level);
    _homeController->SetActive(false);
    _player->GetObject().SetActive(_dayData->isPlayerLeave);
    if (_dayData->isBonfire)
        _decorationSystem->HideBonfire();
    _decorationSystem->GetDayChest().Hide();
}

void DayController::updateDayFlow() {
    _dayFlow->Update();
    if (_dayFlow->IsCompleted())
        return _stateMachine.ChangeState(State::DayCompleted);

    // The angle is compared with the one last played, so small turns add up: from 30 degrees,
    // 30.05 is ignored, but 30.12 is then played, being 0.12 away from 30.
    const DayCustomize& day = *_dayCustomize;
    if (day.GetWeather() != _environment->GetWeather() || day.GetPeriod() != _environment->GetPeriod() ||
        Abs(day.LightAngle() - _environment->LightAngle()) > LightAngleTolerance)
        _environment->Play(day.GetWeather(), day.GetPeriod(), day.LightAngle(), _dayFlow->GetCurrentCamera());
}

Task<> DayController::enterDayCompleted() {
    // Keeps the number of the finished day, because the saved one is raised before the dialogs.
    // Saving at once means that a game closed during them resumes on the next day.
    const int day = PlayerData::Data().currentDay;
    AnalyticsManager::Instance().LogDayComplete(day);
    ++PlayerData::Data().currentDay;
    PlayerData::Data().Save();

    co_await payTask(day);
    PlayerData::Data().Save();
    UIManager::GetUIConfetti().Disable();
    UIManager::GetInGameBuilder().Hide();

    // The offer belongs to the day about to begin, while _dayData still holds the finished one.
    co_await offerFRewardTask(getDayData(day + 1)->fRewardType);
    PlayerData::Data().Save();

    co_await AdManager::Instance().ShowInterstitialAsync();
    // The flow is kept until the dialogs and the ad are over, and is gone before the camp returns.
    _dayFlow.reset();
    _stateMachine.ChangeState(State::DayStart);
}

Task<> DayController::payTask(int day) {
    // The bonus replaces the normal pay and is not added to it: 150 or 100, never 250.
    const int pay = _dayCustomize->IsBonusAccepted() ? BonusPay : Pay;
    co_await Delay(CelebrationDelay);
    if (_dayData->isShowCelebration)
        UIManager::GetUIConfetti().PlayBig();
    showReviewIfNeed(day);
    co_await UIManager::GetUICompleteCommonController().ShowAsync(UICompleteCommonController::Type::Wood,
                                                                  UICompleteCommonController::CelebrationTitle, pay);
}

Task<> DayController::offerFRewardTask(FRewardType type) {
    if (!shouldShowFReward(type))
        co_return;
    // Changes the lights only. The environment still remembers the day's own period, and its next
    // Play or ChangeCamera sets the lights by that again.
    _environment->SetLight(Environment::Period::Noon);
    co_await _uiFReward->ShowAsync(type);
}

} // namespace Keldor::Day
