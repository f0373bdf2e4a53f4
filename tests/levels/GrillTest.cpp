/*
 * Plays the grill level through its two phases, skewering the food as it lines up and then
 * grilling it until Finish is pressed in the right range. Where a test steers by hand it also acts
 * as the host of the level: the handshake has to be served frame by frame while waiting, and it
 * counts the level numbers closed. The other tests check which food is taken from the registry and
 * which settings are refused.
 */
#include "engine/widgets/Button.h"
#include "framework/GlobalObjectManager.h"
#include "levels/Handshake.h"
#include "levels/camp/grill/GrillGameController.h"
#include "playtest/driver/Sight.h"

#include <algorithm>

namespace Keldor::Grill {
namespace {

class GrillTest : public LevelTest {
protected:
    // One frame is played before the handshake takes hold of the level. It has to be called before
    // HostUntil, which uses `host` without a check.
    void HostHere() {
        Play().Step();
        host.emplace(Level());
    }
    [[nodiscard]] bool HostUntil(const std::function<bool()>& condition) {
        // The handshake is served at each check, before the condition is looked at. The condition
        // does not count while Serve gives false.
        return WaitUntil([&] { return host->Serve() && condition(); });
    }
    void SkewerOnFirstPass() {
        const Skewer& stick = Find<Skewer>();
        const float clearLimit = Find<SkewerGame>().GetSettings().clearAreaHeight / 2;
        // Waits for the inner third of the clear area, so that the skewer is still well inside
        // when the tap takes effect. With a height of 0.1 the limit is 0.05, and the tap comes
        // within about 0.017 of the middle.
        ASSERT_TRUE(WaitUntil([&] { return Abs(stick.LocalY()) < clearLimit / 3; }));
        Tap();
    }
    /// The buttons give a light pulse of their own.
    static long MediumPulses() { return std::ranges::count(Pulses(), HapticPattern::MediumImpact); }
    bool IsGrilling() const { return Find<Gauge>().IsActiveAndEnabled(); }
    void PressFinish() { Tap(Playtest::MiddleOf(*Playtest::FindButton("Finish"))); }

    std::optional<Handshake> host;
};

TEST_F(GrillTest, TheFoodLeftInTheRegistryIsSkeweredAndGrilled) {
    // The first case stores nothing and expects Catfish, which is the default. The others expect
    // the kind that was stored.
    for (const auto& [stored, expected] :
         {std::pair<std::optional<GrillTargetType>, GrillTargetType>{std::nullopt, GrillTargetType::Catfish},
          {GrillTargetType::Trout, GrillTargetType::Trout},
          {GrillTargetType::Perch, GrillTargetType::Perch},
          {GrillTargetType::Chicken, GrillTargetType::Chicken},
          {GrillTargetType::Crab, GrillTargetType::Crab}}) {
        SCOPED_TRACE(EnumName(expected));
        Open("GrillCatch");
        // Registered after Open and before the wait, as the food's kind is looked at once that
        // half second has passed.
        if (stored)
            GlobalObjectManager::Instance().RegisterObject(GlobalObjectName::GrillTarget, *stored);
        Play().Wait(0.5f);
        EXPECT_EQ(Find<SkewerTarget>().Type(), expected);
        Play().PlayLevel();
        EXPECT_EQ(Find<GrillTarget>().Type(), expected);
        // It is left for whoever reads it next.
        EXPECT_EQ(StoredGrillTarget(), expected);
    }
}

TEST_F(GrillTest, AKindLeftAsItsNumberIsReadToo) {
    Open("GrillCatch");
    // A plain int instead of the enum, and 2 has to be read as Trout.
    GlobalObjectManager::Instance().RegisterObject(GlobalObjectName::GrillTarget, 2);
    Play().Wait(0.5f);
    EXPECT_EQ(Find<SkewerTarget>().Type(), GrillTargetType::Trout);
}

TEST_F(GrillTest, AMissSlowsTheSkewerAndAHitClosesTheFirstOfTwoLevelNumbers) {
    Open("GrillCatch");
    HostHere();
    const Skewer& stick = Find<Skewer>();
    const SkewerGame::Settings& settings = Find<SkewerGame>().GetSettings();
    // Speed in units a second from the way made in one step, taking 60 steps to the second. It
    // holds just while the skewer does not turn round within that step.
    const auto speed = [&] {
        const float before = stick.LocalY();
        Play().Step();
        return Abs(stick.LocalY() - before) * 60;
    };
    // The first wait brings the skewer away from the ends where it turns, the second beyond the
    // clear area, so the tap is sure to miss. With heights of 0.6 and 0.1 that is below 0.27 and
    // then above 0.1.
    ASSERT_TRUE(WaitUntil([&] { return Abs(stick.LocalY()) < settings.moveAreaHeight * 0.45f; }));
    ASSERT_TRUE(WaitUntil([&] { return Abs(stick.LocalY()) > settings.clearAreaHeight; }));
    EXPECT_NEAR(speed(), settings.skewerMoveSpeed, 0.02f);
    Tap();
    Play().Wait(1.1f);
    EXPECT_EQ(host->ClosedNumbers(), 0);
    ASSERT_TRUE(WaitUntil([&] { return Abs(stick.LocalY()) < settings.moveAreaHeight * 0.4f; }));
    // A miss multiplies the speed by the damping: 0.5 with a damping of 0.8 becomes 0.4.
    EXPECT_NEAR(speed(), settings.skewerMoveSpeed * settings.easySpeedDamping, 0.02f);

    SkewerOnFirstPass();
    ASSERT_TRUE(HostUntil([&] { return IsGrilling(); }));
    EXPECT_EQ(host->ClosedNumbers(), 1);
    EXPECT_FALSE(Find<SkewerGame>().GetObject().IsActiveInHierarchy());
}

TEST_F(GrillTest, AFinishBeforeTheFoodIsDoneOnlyPulses) {
    Open("GrillCatch");
    HostHere();
    SkewerOnFirstPass();
    ASSERT_TRUE(HostUntil([&] { return IsGrilling(); }));
    // Skewering may have pulsed already, so the pulses of the two Finish presses are counted from
    // here.
    const long pulsesBefore = MediumPulses();

    PressFinish();
    Play().Wait(0.5f);
    EXPECT_EQ(MediumPulses(), pulsesBefore + 1);
    EXPECT_FALSE(Level().IsLevelCompleted());

    const Gauge& gauge = Find<Gauge>();
    // The added 0.02 puts the press clearly inside the range instead of right on its lower edge.
    ASSERT_TRUE(WaitUntil([&] { return gauge.Ratio() > gauge.ClearRange().Min() + 0.02f; }));
    PressFinish();
    EXPECT_TRUE(HostUntil([&] { return Level().IsLevelCompleted(); }));
    EXPECT_EQ(MediumPulses(), pulsesBefore + 2);
    // Winning closes no further number: the one counted is from the hit with the skewer.
    EXPECT_EQ(host->ClosedNumbers(), 1);
}

TEST_F(GrillTest, SettingsThatCannotBePlayedAreRefused) {
    const std::string playable = R"("SkewerMoveSpeed": 0.5, "MoveAreaHeight": 0.6, "ClearAreaHeight": 0.1,
        "GoodAreaHeight": 0.05, "EasySpeedDamping": 0.8, "RotateSpeed": 90, "GrillSpeed": 0.1, "GoodRange": [0.4, 1])";
    // The same settings have to be accepted with a good range first. That way the refusals below
    // can come from the range alone.
    EXPECT_EQ(Refusal<GrillData>("{" + playable + R"(, "ClearRange": [0.7, 1]})"), "");
    // A range without width, one that runs backwards and one that lacks its second number.
    for (const char* range : {"[1, 1]", "[0.8, 0.7]", "[0.7]"})
        EXPECT_NE(Refusal<GrillData>("{" + playable + R"(, "ClearRange": )" + range + "}").find("ClearRange"),
                  std::string::npos)
            << range;
}

} // namespace
} // namespace Keldor::Grill
