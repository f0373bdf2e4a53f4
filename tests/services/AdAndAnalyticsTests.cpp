/*
 * Drives the ad, analytics and remote config managers against a scripted kit and compares the
 * event lines, the saved counters and the log. A test asks a manager for an ad, then plays the ad
 * network's part by calling the callbacks of the request that the kit kept. The managers keep
 * state for the run, so each test relies on the fresh run of its fixture.
 */
#include "engine/core/Build.h"
#include "platform/DesktopKit.h"
#include "platform/Plug.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using SaveData::AnalyticsData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Leaves each request to the test.
struct ScriptedKit : DesktopKit {
    // Both kinds of ad share one slot, so a test must finish with one request before it asks for
    // the next ad.
    void ShowInterstitial(ShowAdRequest shown, int) override { request = std::move(shown); }
    void ShowReward(ShowAdRequest shown, int) override { request = std::move(shown); }
    void LogLevelComplete(const std::string& levelId) override { levelIds.push_back(levelId); }

    ShowAdRequest request;
    std::vector<std::string> levelIds;
};

class Publisher : public RuntimeTest {
protected:
    // Both ads start out ready; a test that wants none clears the settings.
    Publisher() { _kit.settings = {.interstitial = {.isReady = true}, .rewarded = {.isReady = true}}; }
    static std::vector<std::string> events() { return Service<RecordingAnalytics>().Lines(); }
    static AnalyticsData savedCounts() {
        // Dropping the copy in memory makes the next read come from the store, so a count that was
        // raised but not saved would not show.
        AnalyticsData::Reset();
        return AnalyticsData::Data();
    }

    // Members are initialised in the order of declaration, so the kit is plugged in before the
    // fixture asks for the AdManager.
    ScriptedKit& _kit = Plug<VornKit, ScriptedKit>();
    AdManager& _ads = AdManager::Instance();
};

TEST_F(Publisher, ALevelReportsItsIdItsTimeSinceTheLatestStartAndTheCounters) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    AnalyticsData::Data() = {.interImpressionCount = 3, .rewardReceiveCount = 1};
    // The level's id is the first number padded to four digits, then the second as it is: 3 and 2
    // give 00032, 12 and 10 give 001210.
    analytics.LogLevelStart(3, 2);
    StepSeconds(2);
    analytics.LogLevelStart(12, 10);
    // The reported time is cut to whole seconds: 1.9 gives 1. Counted from the first start it
    // would be 3.9 and give 3.
    StepSeconds(1.9f);
    analytics.LogLevelComplete(12, 10);
    analytics.LogDayComplete(4);

    EXPECT_THAT(events(), ElementsAre("level_start level:00032", "level_start level:001210",
                                      "level_complete level:001210,time:1,inter:3,reward:1",
                                      "day_complete day:4,inter:3,reward:1"));
    EXPECT_THAT(_kit.levelIds, ElementsAre("001210"));
    if (Build::IsDebug())
        EXPECT_EQ(LogLines().back(), "AnalyticsEvent=day_complete. params=day:4,inter:3,reward:1");
    else
        EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(Publisher, WithNothingReadyTheTasksEndAtOnce) {
    _kit.settings = {};
    EXPECT_TRUE(_ads.ShowInterstitialAsync().IsDone());
    Task<bool> reward = _ads.ShowRewardAsync("chest");
    // The result may be read only once the task is done, so the test stops here otherwise.
    ASSERT_TRUE(reward.IsDone());
    EXPECT_FALSE(reward.await_resume());
    // With no ad to show, both calls must also cope with an empty callback.
    _ads.ShowInterstitial(nullptr);
    _ads.ShowReward(nullptr, "chest");
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Publisher, OnlyWhatWasShownOrPaidIsCountedAndSaved) {
    // The unpaid round comes first, so its count of 0 can't be hidden by an earlier reward.
    for (const bool pays : {false, true}) {
        Task<bool> reward = _ads.ShowRewardAsync("chest");
        _kit.request.onDisplayed("unit");
        if (pays)
            _kit.request.onReceivedReward("unit");
        Step();
        // Being shown and paid doesn't end the task; it waits until the ad is hidden.
        EXPECT_FALSE(reward.IsDone());
        _kit.request.onHidden("unit");
        Step();
        ASSERT_TRUE(reward.IsDone());
        EXPECT_EQ(reward.await_resume(), pays);
        EXPECT_EQ(savedCounts().rewardReceiveCount, pays ? 1 : 0);
    }
    // Its caller is gone before it closes.
    (void)_ads.ShowInterstitialAsync();
    _kit.request.onDisplayed("unit");
    _kit.request.onHidden("unit");
    // The impression is counted and saved although nobody holds the task any more.
    EXPECT_EQ(savedCounts().interImpressionCount, 1);
    EXPECT_THAT(events(),
                ElementsAre("ad_imp_reward", "ad_imp_reward", "ad_receive_reward reward_name:chest", "ad_imp_inter"));
}

TEST_F(Publisher, AFailureAndAHidingCloseOnlyOnce) {
    // Sends two endings for one request. The second must not run the caller's callback again.
    const auto failAndHide = [&] {
        _kit.request.onFailedToDisplay("unit", 7);
        _kit.request.onHidden("unit");
    };
    std::vector<std::string> closings;
    _ads.ShowInterstitial([&] { closings.push_back("closed"); });
    failAndHide();
    _ads.ShowReward([&](bool isRewarded) { closings.push_back(isRewarded ? "paid" : "unpaid"); }, "skin");
    failAndHide();
    EXPECT_THAT(closings, ElementsAre("closed", "unpaid"));
    // These lines are logged below the error level, or the fixture would fail the test for them.
    EXPECT_THAT(LogLines(), ElementsAre("Failed To Display Inter Ad :: Error = 7 :: Ad Unit ID = unit",
                                        "Failed To Display Rewarded Ad :: Error = 7 :: Ad Unit ID = unit"));
}

TEST_F(Publisher, RemoteVariablesAreReadOnce) {
    _kit.settings.remoteVariables = DataNode::Parse(R"({"ABPattern": "B"})");
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().reviewDialogDay, 2);
    _kit.settings.remoteVariables = DataNode::Parse(R"({"ABPattern": "C"})");
    // The kit now offers C, but the first answer holds for the rest of the run.
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().abPattern, "B");
}

TEST_F(Publisher, ALateKitLeavesTheDefaultsForTheRun) {
    _kit.settings = {.initializeAfter = 1, .remoteVariables = DataNode::Parse(R"({"FReward": 0})")};
    RemoteConfigManager::LoadRemoteData();
    // By now the kit is ready and offers 0, but the first load came too early and has settled on
    // the default of 1.
    StepSeconds(2);
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().fReward, 1);
}

TEST_F(Publisher, AFaultyRemoteVariableIsLoggedAndLeavesTheDefaults) {
    _kit.settings.remoteVariables = DataNode::Parse(R"({"FReward": "no"})");
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().fReward, 1);
    // Taking the error is part of the check: one left in the log fails the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FReward")));
}

} // namespace
} // namespace Keldor
