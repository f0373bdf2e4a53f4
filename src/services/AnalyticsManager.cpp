/*
 * Turns game happenings into named events with parameters. The Log methods build their parameters
 * with the small helpers and pass through LogEvent, which hands the event to the current
 * AnalyticsSink. The advertisement counts come from the saved AnalyticsData, and the level time
 * from a start time kept in this object, so LogLevelStart has to come before LogLevelComplete.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Build.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/VornKit.h"

namespace Keldor {
namespace {

// Day 12 and level 3 give "00123": the day is padded to four digits, so the level starts at the
// fifth character while the day is below 10000.
std::string levelId(int day, int level) {
    return fmt::format("{:04}{}", day, level);
}

// Sends the number as a string, so day 7 arrives as "7"; the two counts below stay numbers.
AnalyticsParameter asText(const char* name, int number) {
    return {name, std::to_string(number)};
}

// A running total from the save, not a count for the day or level being logged.
AnalyticsParameter interCount() {
    return {"inter", SaveData::AnalyticsData::Data().interImpressionCount};
}

AnalyticsParameter rewardCount() {
    return {"reward", SaveData::AnalyticsData::Data().rewardReceiveCount};
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    return Service<AnalyticsManager>();
}

void AnalyticsManager::LogEvent(std::string name, std::vector<MyParameter> parameters) {
    const AnalyticsEvent event{std::move(name), std::move(parameters)};
    if (Build::IsDebug())
        Log::Info("AnalyticsEvent={}. params={}", event.name, event.ParametersText());
    AnalyticsSink::Current().LogEvent(event);
}

void AnalyticsManager::LogDayStart(int day) {
    LogEvent("day_start", {asText("day", day)});
}

void AnalyticsManager::LogDayComplete(int day) {
    LogEvent("day_complete", {asText("day", day), interCount(), rewardCount()});
}

void AnalyticsManager::LogLevelStart(int day, int level) {
    // Each start overwrites the last, so a level that is retried is timed from its latest try.
    _levelStartTime = Time::UtcNow();
    LogEvent("level_start", {{"level", levelId(day, level)}});
}

void AnalyticsManager::LogLevelComplete(int day, int level) {
    const std::string id = levelId(day, level);
    // The cast drops the fraction: 63.7 seconds become 63. With no start in this run the base is
    // EarliestTime, and the result, above 62 billion, needs the long long.
    const auto seconds = static_cast<long long>(Time::UtcNow() - _levelStartTime);
    LogEvent("level_complete", {{"level", id}, {"time", seconds}, interCount(), rewardCount()});
    VornKit::Current().LogLevelComplete(id);
}

void AnalyticsManager::LogLevelFailed(int day, int level) {
    LogEvent("level_failed", {{"level", levelId(day, level)}});
}

void AnalyticsManager::LogReduceWood(int count, const std::string& logName) {
    LogEvent("reduce_wood", {{"use", count}, {"reason", logName}});
}

void AnalyticsManager::LogUpgradeHouse(int level) {
    LogEvent("upgrade_house", {asText("level", level)});
}

void AnalyticsManager::LogUpgradeDecor(int level) {
    LogEvent("upgrade_decor", {asText("level", level)});
}

void AnalyticsManager::LogGardenStart(int day) {
    LogEvent("garden_start", {asText("day", day)});
}

void AnalyticsManager::LogGardenComplete(int day) {
    LogEvent("garden_complete", {asText("day", day)});
}

void AnalyticsManager::LogHarvestStart(int day) {
    LogEvent("harvest_start", {asText("day", day)});
}

void AnalyticsManager::LogHarvestComplete(int day) {
    LogEvent("harvest_complete", {asText("day", day)});
}

// The skin goes out by its enum name, not its saved number.
void AnalyticsManager::LogGiveSkin(Skin::SkinId skinId, const std::string& route) {
    LogEvent("give_skin", {{"skin_id", std::string(EnumName(skinId))}, {"route", route}});
}

void AnalyticsManager::LogInstall() {
    LogEvent("install");
}

void AnalyticsManager::LogImpressionInterstitial() {
    LogEvent("ad_imp_inter");
}

void AnalyticsManager::LogImpressionReward() {
    LogEvent("ad_imp_reward");
}

void AnalyticsManager::LogReceiveReward(const std::string& logName) {
    LogEvent("ad_receive_reward", {{"reward_name", logName}});
}

} // namespace Keldor
