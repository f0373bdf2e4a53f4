/*
 * Taps through the fire-making level and follows its heat gauge, which rises with taps, drains
 * with time, brings on smoke and ends the level when it is nearly full. The level tests first wait
 * for the tap input to become active, and its going inactive again marks the end of tapping. The
 * last test plays nothing: it assembles settings as JSON and reads the message with which they are
 * refused.
 */
#include "engine/core/Time.h"
#include "levels/woodcraft/makefire/Bonfire.h"
#include "levels/woodcraft/makefire/Character.h"
#include "levels/woodcraft/makefire/MakeFireGameController.h"
#include "levels/woodcraft/makefire/Overlay.h"
#include "support/LevelTest.h"

#include <map>

namespace Keldor::MakeFire {
namespace {

class MakeFireTest : public LevelTest {
protected:
    float Heat() const { return Find<Gauge>().Percentage(); }
    bool IsSmoking() const { return Find<Bonfire>().IsPlayingSmoke(); }

    // The wait after each tap makes about six or seven taps a second, with heat draining in
    // between.
    void TapTimes(int count) {
        for (int i = 0; i < count; ++i) {
            Tap();
            Play().Wait(0.15f);
        }
    }
};

TEST_F(MakeFireTest, HeatRisesWithTapsSmokesAboveItsThresholdAndDrainsToTheLeastWidth) {
    Open("MakeFire");
    ASSERT_TRUE(WaitUntil([&] { return Find<UIInput>().GetObject().IsActiveInHierarchy(); }));
    TapTimes(18);
    EXPECT_GT(Heat(), 0.35f);
    EXPECT_TRUE(IsSmoking());
    // Equality asks for exactly one pulse for each of the 18 taps and none of another strength.
    EXPECT_EQ(Pulses(), std::vector(18, HapticPattern::MediumImpact));

    Play().Wait(20);
    EXPECT_FLOAT_EQ(Heat(), Gauge::Min);
    EXPECT_FALSE(IsSmoking());
    EXPECT_FALSE(Level().IsLevelCompleted());
}

TEST_F(MakeFireTest, TheFireCatchesFillsTheGaugeAndTheCastawayStepsBack) {
    Open("MakeFire");
    ASSERT_TRUE(WaitUntil([&] { return Find<UIInput>().GetObject().IsActiveInHierarchy(); }));
    // The limit of 200 taps ends the loop when the heat stalls, so the expectations below fail
    // instead of the test hanging.
    for (int i = 0; i < 200 && Heat() < 0.95f; ++i)
        TapTimes(1);
    EXPECT_TRUE(WaitUntil([&] { return Level().IsLevelCompleted(); }, 3));
    // Tapping stopped near 0.95, so the level itself has to fill the rest.
    EXPECT_FLOAT_EQ(Heat(), Gauge::Max);
    EXPECT_FALSE(Find<UIInput>().GetObject().IsActiveInHierarchy());
}

TEST_F(MakeFireTest, SteppingBackTheCastawayIsSeenWholeThenLeavesThePictureBeforeHeIsPutAway) {
    for (const char* asset : {"MakeFire", "MakeFireHard"}) {
        SCOPED_TRACE(asset);
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Find<UIInput>().GetObject().IsActiveInHierarchy(); }));
        // Stopping on the input rather than on a heat figure suits both assets, whatever their
        // thresholds.
        for (int i = 0; i < 200 && Find<UIInput>().GetObject().IsActiveInHierarchy(); ++i)
            TapTimes(1);
        SceneObject& castaway = Find<Character>().GetObject();
        // wholeSince is the start of the current stretch in full view, with -1 for none;
        // longestWhole keeps the longest stretch. Whole from 10.0 to 10.4 gives 0.4, and one frame
        // at a share of 0.9 starts the count again.
        double wholeSince = -1, longestWhole = 0, lastSeen = Time::Now(), putAway = 0;
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Tested before the share, so that the frame on which he is put away does not
                // count as a sighting.
                if (!castaway.IsActiveInHierarchy()) {
                    putAway = Time::Now();
                    return true;
                }
                const float share = ShareOnScreen(castaway);
                if (share == 1 && wholeSince < 0)
                    wholeSince = Time::Now();
                if (share < 1)
                    wholeSince = -1;
                if (wholeSince >= 0)
                    longestWhole = std::max(longestWhole, Time::Now() - wholeSince);
                if (share > 0)
                    lastSeen = Time::Now();
                return false;
            },
            3));
        EXPECT_GT(longestWhole, 0.3) << "he is not seen whole as he hops back";
        EXPECT_GT(putAway - lastSeen, 0.2) << "he is seen until he vanishes";
    }
}

TEST_F(MakeFireTest, SettingsThatCouldNeverCatchAreRefused) {
    using Changes = std::vector<std::pair<std::string, std::string>>;
    const auto refusal = [](const Changes& changes) {
        std::map<std::string, std::string, std::less<>> fields{{"IncrementPerTap", "0.035"},
                                                               {"AttenuationSpeed", "0.07"},
                                                               {"AttenuationSpeedDamping", "0.985"},
                                                               {"ClearThreshold", "0.95"},
                                                               {"SmokeThreshold", "0.35"}};
        for (const auto& [field, value] : changes)
            fields.insert_or_assign(field, value);
        std::string json = "{";
        // The opening brace alone has size 1, so the first field gets no comma before it.
        for (const auto& [name, setting] : fields)
            json += (json.size() > 1 ? ", \"" : "\"") + name + "\": " + setting;
        return Refusal<MakeFireData>(json + "}");
    };
    // An accepted change shows that the base settings pass, so each refusal below comes from the
    // field that was changed.
    EXPECT_EQ(refusal({{"SmokeThreshold", "0.5"}}), "");
    for (const auto& [field, value] : {std::pair{"IncrementPerTap", "0"},
                                       {"ClearThreshold", "1.2"},
                                       {"ClearThreshold", "0"},
                                       {"AttenuationSpeed", "-1"}})
        EXPECT_NE(refusal({{field, value}}).find(field), std::string::npos) << field << " " << value;
    // Ten taps a second add half the heat that drains away: only a drain that every tap slows can be outrun.
    EXPECT_EQ(refusal({{"AttenuationSpeed", "1"}}), "");
    // The drain that passed with a damping of 0.985 is refused with 1, which slows nothing.
    EXPECT_NE(refusal({{"AttenuationSpeed", "1"}, {"AttenuationSpeedDamping", "1"}}).find("AttenuationSpeed"),
              std::string::npos);
}

} // namespace
} // namespace Keldor::MakeFire
