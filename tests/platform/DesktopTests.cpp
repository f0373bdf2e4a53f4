/*
 * Checks the desktop services for analytics, haptics, links and ads. Files go to temporary
 * folders, pulses and opened addresses are read from recording services, and the ad kit is stepped
 * through its waiting times.
 */
#include "engine/core/Time.h"
#include "platform/AnalyticsSink.h"
#include "platform/DesktopKit.h"
#include "platform/Haptics.h"
#include "platform/NativeCalls.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Desktop = RuntimeTest;

TEST_F(Desktop, AnalyticsAreAppendedAsJsonLinesAndRotated) {
    const TemporaryFolder folder;
    // This writer is gone at the end of the statement, so the next one must append to the existing
    // file. The quotes and the line break in the reason are escaped, keeping the event on one
    // line.
    AnalyticsFile(folder.Path()).LogEvent({"reduce_wood", {{"use", 30}, {"reason", "a \"b\"\n"}}});
    AnalyticsFile file(folder.Path());
    file.LogEvent({"install"});
    EXPECT_EQ(folder.Read("analytics.jsonl"), R"({"event":"reduce_wood","params":{"use":30,"reason":"a \"b\"\n"}})"
                                              "\n{\"event\":\"install\",\"params\":{}}\n");

    // The file is filled to 10 bytes below 1 MiB, and the next record is longer than that. The
    // full file is therefore moved aside whole and the record starts a new one.
    folder.Write("analytics.jsonl", std::string((1 << 20) - 10, '\n'));
    file.SetUserProperty("ab_pattern", "B");
    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"property\":\"ab_pattern\",\"value\":\"B\"}\n");
    EXPECT_EQ(folder.Read("analytics.1.jsonl").size(), (1 << 20) - 10);
}

TEST_F(Desktop, TheGlobalSwitchSilencesHaptics) {
    Haptics::Play(HapticPattern::Success);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPattern::HeavyImpact);
    EXPECT_THAT(Service<RecordingHaptics>().pulses, ElementsAre(HapticPattern::Success));
}

TEST_F(Desktop, OnlyHttpsLinksAreOpened) {
    for (const Link link : EnumValues<Link>())
        Links::Open(link);
    EXPECT_THAT(Service<RecordingBrowser>().addresses, SizeIs(5));

    const TemporaryFolder assets;
    Restart({.assetsFolder = assets.Path()});
    for (const std::string address : {"http://example.org", "file:///etc", "--help", "https://", "https://a b"}) {
        assets.Write("Links.json", "{\"Home\": \"" + address + "\"}");
        EXPECT_THROW(Links::Open(Link::Home), DataError) << address;
    }
    // Restart began with a fresh recording, so the five earlier addresses do not count here.
    EXPECT_THAT(Service<RecordingBrowser>().addresses, SizeIs(0));
}

TEST_F(Desktop, TheShippedKitInitialisesAndPacesItsInterstitials) {
    DesktopKit& kit = Service<DesktopKit>();
    kit.settings = KitSettings::Load();
    int reports = 0;
    // The subscription is held in a variable so that it lasts for the whole test.
    const Subscription waiting = kit.OnAdServiceInitialized().Listen([&] { ++reports; });
    EXPECT_FALSE(kit.IsRewardReady() || kit.RemoteVariables());

    ASSERT_TRUE(StepUntil([&] { return kit.IsInterstitialReady(); }, 120));
    EXPECT_EQ(reports, 1);
    kit.ShowInterstitial({}, VornKit::NoLevel);
    EXPECT_FALSE(kit.IsRewardReady());
    const double shownAt = Time::RealNow();
    ASSERT_TRUE(StepUntil([&] { return kit.IsInterstitialReady(); }, 200));
    // The next interstitial is due 120 seconds after the last was shown, measured in real time.
    EXPECT_NEAR(Time::RealNow() - shownAt, 120, 0.1);
}

TEST_F(Desktop, AnAdThatFailsToDisplayReportsNothingElse) {
    DesktopKit& kit = Service<DesktopKit>();
    kit.settings.rewarded = {.isReady = true, .failsToDisplay = true};
    int failures = 0;
    // Any of the first three callbacks fails the test; only the fourth may be called.
    const auto unexpected = [](const std::string&) { ADD_FAILURE(); };
    kit.ShowReward({unexpected, unexpected, unexpected, [&](auto&&...) { ++failures; }}, VornKit::NoLevel);
    Step(3);
    EXPECT_EQ(failures, 1);
    // The ad was not shown, so it is not used up and stays ready.
    EXPECT_TRUE(kit.IsRewardReady());
}

} // namespace
} // namespace Keldor
