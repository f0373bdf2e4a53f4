/*
 * Runs one level by itself. Creation hands the controller its data and day settings and then wakes
 * it, the first frame starts it, and every later update polls its state. The level's end starts a
 * task that waits for the matching screen to close and then loads the active scene again.
 */
#include "services/debug/LevelDebug.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "ui/UIManager.h"

namespace Keldor {

void LevelDebug::OnCreate() {
    using namespace Environment;
    // The data and the day settings go in before OnAwake, so that the level can already use them
    // there.
    _parts.levelController->SetLevelData(_parts.levelData);
    _parts.levelController->SetDayCustomize(std::make_shared<Day::DayCustomize>(Weather::Sunny, Period::Noon, 0));
    _parts.levelController->OnAwake();
    _parts.levelController->GetMainCamera().SetEnabled(true);
    // The campaign has built the screens of a level's end with the camp, long before they are shown.
    UIManager::GetUICompleteCommonController();
    UIManager::GetUILevelFailedController();
    UIManager::GetUIConfetti().Disable();
}

void LevelDebug::OnFirstFrame() {
    UIManager::GetInGameBuilder().SetDay(1).Show();
    _parts.levelController->Start();
}

void LevelDebug::OnUpdate() {
    LevelControllerBase& level = *_parts.levelController;
    if (level.IsProceedLevelInternallyRequested())
        level.OnCompleteProceedLevelInternally();
    // The level's state is polled every frame, so the flag lets the task start only once. It is
    // set only after the level reports its completion, because the left side is tested first.
    if (level.IsLevelCompleted() && !std::exchange(_isCompleted, true))
        completeTask().Detach(*this);
    if (level.IsLevelFailed() && !std::exchange(_isFailed, true))
        failTask().Detach(*this);
}

Task<> LevelDebug::completeTask() {
    using Screen = UICompleteCommonController;
    constexpr int Pay = 100;
    UIManager::GetUIConfetti().PlayBig();
    co_await UIManager::GetUICompleteCommonController().ShowAsync(Screen::Type::Wood, Screen::CelebrationTitle, Pay);
    Scenes::Load(Scenes::ActiveName());
}

Task<> LevelDebug::failTask() {
    co_await UIManager::GetUILevelFailedController().ShowAsync();
    Scenes::Load(Scenes::ActiveName());
}

} // namespace Keldor
