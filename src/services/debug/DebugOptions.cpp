/*
 * Gives the debug menu its actions on the save, the scenes and the kit. They change the shared
 * records that Data() returns, so the running game sees the new values, and several save at once.
 * Reload loads the active scene again, while Restart goes to scene 0.
 */
#include "services/debug/DebugOptions.h"

#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "platform/FileStore.h"
#include "platform/Haptics.h"
#include "platform/VornKit.h"
#include "services/DataManager.h"
#include "services/SaveData.h"

namespace Keldor::DebugOptions {
namespace {

using namespace SaveData;

constexpr int GiftAmount = 500;
/// Well below the numbers that count as damage in a save.
constexpr int LastDay = 1'000'000;
constexpr int TopHouseLevel = 10, TopDecoLevel = 11;

} // namespace

void VornDebugger() {
    VornKit::Current().ShowDebugger();
}

void Reload() {
    Scenes::Load(Scenes::ActiveName());
}

void Restart() {
    Scenes::Load(0);
}

void ResetSaveData() {
    // The caches are marked stale and the files deleted before anything reads again. IsHapticOn
    // then finds no file and gives its default, true, and the scene loaded last starts from
    // default records.
    PlayerData::Reset();
    AnalyticsData::Reset();
    SkinData::Reset();
    FileStore::Current().DeleteAll();
    Haptics::SetEnabled(DataManager::IsHapticOn());
    Restart();
}

void ResetChest() {
    // Days start at 1, so 0 stands for no day.
    PlayerData::Data().lastChestOpenedDay = 0;
    PlayerData::Data().Save();
}

void GiveWood() {
    PlayerData::Data().woodCount += GiftAmount;
    PlayerData::Data().Save();
}

void GiveCotton() {
    PlayerData::Data().cottonCount += GiftAmount;
    PlayerData::Data().Save();
}

int Day() {
    return PlayerData::Data().currentDay;
}

void SetDay(int day) {
    // Keeps the day in the range a save accepts: 0 becomes 1, and 5,000,000 becomes 1,000,000.
    PlayerData::Data().currentDay = day < 1 ? 1 : Min(day, LastDay);
    PlayerData::Data().Save();
}

void UnlockAll() {
    PlayerData& player = PlayerData::Data();
    player.isUpgradeUnlocked = player.isGardenUnlocked = true;
    player.cockCount = PlayerData::MaxCockCount;
    player.rabbitCount = PlayerData::MaxRabbitCount;
    player.crabCount = PlayerData::MaxCrabCount;
    player.dogCount = 1;
    player.upgradeHouseLevel = TopHouseLevel;
    player.upgradeDecoLevel = TopDecoLevel;
    player.Save();
    SkinData::Data().ownedSkinIds = EnumValues<Skin::SkinId>();
}

void ProceedHarvest1min() {
    // A time before the earliest would spoil the record at its next save.
    double& time = PlayerData::Data().harvestTime;
    // Moving the ripe time back by 60 seconds equals a minute of waiting: 1000 becomes 940.
    time = Max(time - 60, PlayerData::EarliestTime);
}

void SwitchToWoman() {
    // manSkinId is the skin that is worn, whichever kind it is.
    SkinData::Data().manSkinId = Skin::SkinId::WomanDefault;
}

} // namespace Keldor::DebugOptions
