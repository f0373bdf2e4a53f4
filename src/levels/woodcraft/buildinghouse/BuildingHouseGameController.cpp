#include "levels/woodcraft/buildinghouse/BuildingHouseGameController.h"

#include "framework/CameraExtensions.h"
#include "framework/TimelinePlayer.h"
#include "levels/woodcraft/crafting/CraftingGame.h"
#include "services/SaveData.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::BuildingHouse {

UITutorialControllerV2& BuildingHouseUI::Tutorial() const {
    return *_definition.tutorial;
}

void BuildingHouseGameController::OnAwake() {
    _parts.brain->SetEnabled(false);
    _parts.ui->Hide();
}

void BuildingHouseGameController::OnStart() {
    mainLoopTask(DestroyToken()).Detach(*this);
}

Camera& BuildingHouseGameController::GetMainCamera() const {
    return _parts.brain->OutputCamera();
}

Task<> BuildingHouseGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    _parts.ui->Show();
    _parts.ui->Tutorial().Show();
    co_await NextFrame(token);
    co_await _parts.craftingGame->MainLoopTask(GetMainCamera(), token);

    _parts.ui->Hide();
    co_await _parts.shelterFromTheRainTimeline->PlayAsObservable().FirstAsync(token);

    // The day's next save writes it.
    SaveData::PlayerData::Data().isUpgradeUnlocked = true;
    _isLevelCompleted = true;
    _parts.brain->SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(*_parts.brain);
}

} // namespace Keldor::BuildingHouse
