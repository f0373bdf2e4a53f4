/*
 * Turns day assets into immutable objects that are shared by name, so a day that comes round again
 * is not parsed twice. Building a day also loads the levels it names, which means that one call to
 * GetDayData checks the whole chain.
 */
#include "day/DayData.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/LevelCatalog.h"
#include "services/DataManager.h"

#include <map>

namespace Keldor {
namespace {

struct DayCache {
    std::map<std::string, DayDataPtr> days;
};

} // namespace

DayLevelData::DayLevelData(const DataNode& name) : levelData(LevelCatalog::LoadNamedBy(name)) {}

// Every field except DayLevels has a fallback, so a plain sunny noon day needs to list only its
// levels.
DayData::DayData(const DataNode& node)
    : playerAnimationType(node["PlayerAnimationType"].EnumOr(HomePlayer::AnimationType::Idle)),
      playerEmojiType(node["PlayerEmojiType"].EnumOr(HomePlayerMessage::EmojiType::None)),
      isShowCelebration(node["IsShowCelebration"].BoolOr(true)),
      weather(node["Weather"].EnumOr(Environment::Weather::Sunny)),
      period(node["Period"].EnumOr(Environment::Period::Noon)),
      lightAngle(node["LightAngle"].FloatOr(0)),
      dayLevels(node["DayLevels"].List<DayLevelData>(1)),
      isBonfire(node["IsBonfire"].BoolOr(false)),
      fRewardType(node["FRewardType"].EnumOr(FReward::FRewardType::None)),
      isPlayerLeave(node["IsPlayerLeave"].BoolOr(false)) {}

DayDataPtr DayData::GetDayData(const std::string& name) {
    auto& days = Service<DayCache>().days;
    if (const auto cached = days.find(name); cached != days.end())
        return cached->second;
    const std::string path = "Days/" + name;
    const std::optional<DataNode> node = Util::LoadResource<DataNode>(path, "");
    if (!node) {
        Log::Error("The assets folder has no {}.json.", path);
        throw DataError("DayData not found. path=" + path);
    }
    // The day is built before it is stored, so a constructor that throws leaves no entry behind
    // and the next call reads the asset again.
    return days.emplace(name, std::make_shared<const DayData>(*node)).first->second;
}

} // namespace Keldor
