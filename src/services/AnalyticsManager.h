#pragma once

#include "platform/AnalyticsSink.h"
#include "services/SaveData.h"

namespace Keldor {

/// The one place that names the game's analytics events and their parameters.
class AnalyticsManager {
public:
    using MyParameter = AnalyticsParameter;

    static AnalyticsManager& Instance();
    /// A debug build echoes the event to the log.
    static void LogEvent(std::string name, std::vector<MyParameter> parameters = {});

    void LogDayStart(int day);
    void LogDayComplete(int day);
    /// `level` is the running number within the day.
    void LogLevelStart(int day, int level);
    /// With the whole seconds since the latest start. It also goes to the publisher's kit.
    void LogLevelComplete(int day, int level);
    void LogLevelFailed(int day, int level);

    void LogReduceWood(int count, const std::string& logName);
    void LogUpgradeHouse(int level);
    void LogUpgradeDecor(int level);
    void LogGardenStart(int day);
    void LogGardenComplete(int day);
    void LogHarvestStart(int day);
    void LogHarvestComplete(int day);
    void LogGiveSkin(Skin::SkinId skinId, const std::string& route);

    void LogInstall();
    void LogImpressionInterstitial();
    void LogImpressionReward();
    void LogReceiveReward(const std::string& logName);

private:
    double _levelStartTime = SaveData::PlayerData::EarliestTime;
};

} // namespace Keldor
