#include "services/debug/LevelDebug.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"

namespace Keldor {

void LevelDebug::OnCreate() {
    using namespace Environment;
    _parts.levelController->SetLevelData(_parts.levelData);
    _parts.levelController->SetDayCustomize(std::make_shared<Day::DayCustomize>(Weather::Sunny, Period::Noon, 0));
    _parts.levelController->OnAwake();
    _parts.levelController->GetMainCamera().SetEnabled(true);
}

void LevelDebug::OnFirstFrame() {
    _parts.levelController->OnStart();
}

void LevelDebug::OnUpdate() {
    LevelControllerBase& level = *_parts.levelController;
    if (level.IsProceedLevelInternallyRequested())
        level.OnCompleteProceedLevelInternally();
    if (level.IsLevelCompleted() && !std::exchange(_isCompleted, true))
        completeTask().Detach(*this);
    if (level.IsLevelFailed() && !std::exchange(_isFailed, true))
        failTask().Detach(*this);
}

Task<> LevelDebug::completeTask() {
    co_await Delay(3);
    Scenes::Load(Scenes::ActiveName());
}

Task<> LevelDebug::failTask() {
    co_await Delay(3);
    Scenes::Load(Scenes::ActiveName());
}

} // namespace Keldor
