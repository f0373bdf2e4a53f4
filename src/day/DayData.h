#pragma once

#include "day/camp/HomePlayer.h"
#include "day/camp/HomePlayerMessage.h"
#include "framework/DayCustomize.h"
#include "framework/LevelDataBase.h"
#include "services/FRewardType.h"

namespace Keldor {

struct DayLevelData {
    /// From the name of a level asset.
    explicit DayLevelData(const DataNode& name);

    LevelDataPtr levelData;
};

struct DayData;
using DayDataPtr = std::shared_ptr<const DayData>;

/// A day asset, Days/<name>.json: how the camp looks that morning, and the levels that follow.
struct DayData {
    explicit DayData(const DataNode& node);

    /// Reads the asset on first use, and then keeps it for the run. A missing or faulty one throws a DataError.
    static DayDataPtr GetDayData(const std::string& name);

    HomePlayer::AnimationType playerAnimationType;
    HomePlayerMessage::EmojiType playerEmojiType;
    /// The day ends with the big burst of confetti.
    bool isShowCelebration;
    Environment::Weather weather;
    Environment::Period period;
    /// Degrees about the vertical axis.
    float lightAngle;
    /// In the order of play; at least one.
    std::vector<DayLevelData> dayLevels;
    /// One of the levels lights the bonfire, so the camp's own is out, and then hidden.
    bool isBonfire;
    /// Offered at the end of the day before this one.
    FReward::FRewardType fRewardType;
    /// The castaway of the camp stays visible while the levels play.
    bool isPlayerLeave;
};

} // namespace Keldor
