/*
 * Runs the level as one sequence: crafting first, then a closing timeline, then the unlock and the
 * end of the level. OnAwake keeps the camera brain and the UI off until mainLoopTask starts.
 */
#include "levels/woodcraft/buildinghouse/BuildingHouseGameController.h"

#include "engine/camera/CameraBrain.h"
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

Task<> BuildingHouseGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    _parts.ui->Show();
    _parts.ui->Tutorial().Show();
    co_await NextFrame(token);
    co_await _parts.craftingGame->MainLoopTask(GetMainCamera(), token);

    _parts.ui->Hide();
    // The unlock below waits for this, so it is not granted while the timeline has yet to report.
    co_await _parts.shelterFromTheRainTimeline->PlayAsObservable().FirstAsync(token);

    // The day's next save writes it.
    SaveData::PlayerData::Data().isUpgradeUnlocked = true;
    completeLevel();
}

} // namespace Keldor::BuildingHouse
