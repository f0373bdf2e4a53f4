/*
 * Taps at the tree and checks what counts as a stroke, when the hint returns, which assets bring
 * wasps and which cut counts the data refuses. The tests play at fixed waits, so their numbers are
 * tied to the length of a swing and of the hint's pause. Those that look at the hint or at strokes
 * first wait for the hint to show before they tap.
 */
#include "levels/woodcraft/cuttingdown/CuttingDownGameController.h"
#include "levels/woodcraft/cuttingdown/Tree.h"
#include "levels/woodcraft/cuttingdown/WaspGroup.h"
#include "support/LevelTest.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::CuttingDown {
namespace {

class CuttingDownTest : public LevelTest {
protected:
    bool IsHintShown() const { return Find<UITutorialControllerV2>().GetObject().IsActiveInHierarchy(); }
};

TEST_F(CuttingDownTest, OnlyAPressBetweenSwingsIsAStroke) {
    Open("FellTree");
    ASSERT_TRUE(WaitUntil([&] { return IsHintShown(); }));
    Tap();
    // Falls into the swing of the tap before it and is lost, hence one chip, not two.
    Tap();
    Play().Wait(1.5f);
    EXPECT_EQ(Find<Tree>().ChipsKnockedOut(), 1);

    for (int i = 0; i < 20; ++i) {
        Tap();
        Play().Wait(0.1f);
    }
    // Of 22 taps three were strokes: the first one, and two out of the 20 that came 0.1 s apart.
    EXPECT_EQ(Pulses(), std::vector(3, HapticPattern::MediumImpact));
    EXPECT_TRUE(WaitUntil([&] { return Level().IsLevelCompleted(); }));
    // Up has a y of 1 while upright and 0.5 at 60 degrees, so the upper part must lean further
    // than that.
    EXPECT_LT(Find<Tree>().GetTransform().Find("UpperPart")->Up().y, 0.5f);
}

TEST_F(CuttingDownTest, TheHintComesBackAfterAPauseInTheTapping) {
    Open("FellTree");
    ASSERT_TRUE(WaitUntil([&] { return IsHintShown(); }));
    Play().Wait(1);
    Tap();
    Play().Wait(2.4f);
    EXPECT_FALSE(IsHintShown());
    // Brings the pause to 2.6 s, so the hint has to return between 2.4 s and 2.6 s after the tap.
    Play().Wait(0.2f);
    EXPECT_TRUE(IsHintShown());
}

TEST_F(CuttingDownTest, WaspsComeOnlyWhereTheDataAsks) {
    for (const auto& [asset, hasWasps] : {std::pair{"FellTree", false}, {"FellTreeWasps", true}}) {
        Open(asset);
        Play().PlayLevel();
        EXPECT_EQ(FindAll<Wasp>().empty(), !hasWasps) << asset;
    }
}

TEST_F(CuttingDownTest, StrokeCountsThatCannotBePlayedAreRefused) {
    EXPECT_TRUE(Refusal<CuttingDownData>(R"({"CutCount": 0, "CutOffDuration": 1})").find("CutCount") !=
                std::string::npos);
    EXPECT_TRUE(Refusal<CuttingDownData>(R"({"CutCount": 6, "CutOffDuration": 1})").find("CutCount") !=
                std::string::npos);
}

} // namespace
} // namespace Keldor::CuttingDown
