#pragma once

#include "services/FRewardType.h"
#include "services/SkinId.h"

#include <vector>

/// The save records. Data() reads a record on first use and keeps it for the run; callers change it in place. Save()
/// writes it at once; a failure is logged and play goes on. After Reset(), Data() reads the store again.
namespace Keldor::SaveData {

struct PlayerData {
    static constexpr const char* DataName = "player_data";
    /// The most animals of each kind that the camp keeps.
    static constexpr int MaxRabbitCount = 2, MaxCockCount = 2, MaxCrabCount = 2;
    /// The start of the year 1, in seconds since 1970.
    static constexpr double EarliestTime = -62'135'596'800;

    static PlayerData& Data();
    static void Reset();
    void Save() const;
    bool operator==(const PlayerData&) const = default;

    /// The day to play next. Never save one below 1: the record would count as damaged, as with a negative count.
    int currentDay = 1;
    int woodCount = 0, cottonCount = 0;
    bool isUpgradeUnlocked = false, isGardenUnlocked = false, isBonfireUnlocked = false;
    int upgradeHouseLevel = 1, upgradeDecoLevel = 1;
    int rabbitCount = 0, cockCount = 0, crabCount = 0, dogCount = 0;
    /// When the garden's crop is ripe, as Time::UtcNow counts.
    double harvestTime = EarliestTime;
    bool isGardenPlantGrowth = false;
    int lastChestOpenedDay = 0;
    std::vector<FReward::FRewardType> unlockedFRewards;
};

struct SkinData {
    static constexpr const char* DataName = "skin_data";

    static SkinData& Data();
    static void Reset();
    void Save() const;
    bool operator==(const SkinData&) const = default;

    /// The skin that the player wears.
    Skin::SkinId manSkinId = Skin::SkinId::ManDefault;
    /// These two are only kept.
    Skin::SkinId womanSkinId = Skin::SkinId::ManDefault;
    bool isManSelected = true;
    std::vector<Skin::SkinId> ownedSkinIds{Skin::SkinId::ManDefault};
};

struct AnalyticsData {
    static constexpr const char* DataName = "analytics_data";

    static AnalyticsData& Data();
    static void Reset();
    void Save() const;
    bool operator==(const AnalyticsData&) const = default;

    /// Interstitials displayed, and rewarded advertisements that paid.
    int interImpressionCount = 0, rewardReceiveCount = 0;
};

} // namespace Keldor::SaveData
