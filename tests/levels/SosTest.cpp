/*
 * Plays the stone-writing level with a simulated finger and checks what is laid, felt and shown. A
 * touch inside the writing area lays stones over time; the tests compare the number of drawn
 * instances with the recorded haptic pulses, which tell how many stones were laid. The drawn
 * stones are looked up through the global registry and not under the level, so the count can still
 * be read after the level is done. The tests that write wait for the area to become visible before
 * they press.
 */
#include "engine/render/InstancedRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/GlobalObjectManager.h"
#include "levels/camp/sos/SosGameController.h"
#include "playtest/driver/Hand.h"
#include "support/LevelTest.h"

namespace Keldor::Sos {
namespace {

class SosTest : public LevelTest {
protected:
    const Widget& Area() const {
        return *Level().GetTransform().Find("WritingArea")->GetObject().GetComponent<Widget>();
    }
    bool IsNextShown() const { return Level().GetTransform().Find("SosNext")->GetObject().IsActiveInHierarchy(); }
    // Counts drawn instances, not stones laid; the two part once a heap stops growing. It is 0
    // also while no area is registered.
    static std::size_t Stones() {
        const Transform* area = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Sos);
        return area ? area->GetObject().GetComponent<InstancedRenderer>()->Instances().size() : 0;
    }

    /// Holds the finger still at that point for so many frames.
    void Hold(Vector2 point, int frames) {
        // The point and the frame count are copied, so the coroutine keeps its own values across
        // its waits.
        Play().Perform([=](Playtest::Hand& hand) { return hold(hand, point, frames); });
    }

private:
    static Task<> hold(Playtest::Hand& hand, Vector2 point, int frames) {
        co_await hand.Press(point);
        // The wait is in seconds at 60 frames each, so 12 frames become 0.2 s. With an integer
        // divisor it would round down to 0.
        co_await hand.Wait(frames / 60.0f);
        co_await hand.Release();
    }
};

TEST_F(SosTest, TheHintTracesALetterInsideTheWritingArea) {
    Open("WriteSos");
    Play().Wait(0.5f);
    const Rect area = Area().ScreenRect();
    std::vector<Vector2> dots;
    for (const Image* dot : Level().GetTransform().Find("Tutorial")->GetObject().GetComponentsInChildren<Image>())
        if (dot->Name() == "Dot" && dot->Alpha() > 0)
            dots.push_back(dot->GetTransform().Position().XY());
    // Two dots would always lie on the line between themselves, so a bend needs a third.
    ASSERT_GT(dots.size(), 2);
    // A letter's way bends: some of its dots lie well off the line between its ends.
    const Vector2 across = (dots.back() - dots.front()).Normalized();
    float bend = 0;
    for (const Vector2 dot : dots) {
        EXPECT_TRUE(area.Contains(dot)) << dot.x << " " << dot.y;
        const Vector2 off = dot - dots.front();
        // The cross product with a unit vector is the distance from the line. With across (1, 0)
        // and off (30, 120) it is |30 * 0 - 120 * 1| = 120.
        bend = Max(bend, Abs(off.x * across.y - off.y * across.x));
    }
    EXPECT_GT(bend, 100);
}

TEST_F(SosTest, AStillFingerLaysAStoneEverySecondFrameAndTheTenthShowsNext) {
    Open("WriteSos");
    ASSERT_TRUE(WaitUntil([&] { return Area().IsVisible(); }));
    // At a stone every second frame, 40 frames would lay about 20 if this touch counted.
    Hold({Area().ScreenRect().Center().x, Area().ScreenRect().max.y + 60}, 40);
    EXPECT_EQ(Stones(), 0u) << "outside the area";

    Hold(Area().ScreenRect().Center(), 12);
    // 12 frames give 6 stones, give or take the frame in which the press lands. The second hold
    // brings the total to about 12, past the tenth.
    EXPECT_NEAR(static_cast<float>(Stones()), 6, 1);
    EXPECT_FALSE(IsNextShown());
    Hold(Area().ScreenRect().Center(), 12);
    EXPECT_TRUE(IsNextShown());
    EXPECT_EQ(Pulses(), std::vector(Stones(), HapticPattern::Selection));
}

TEST_F(SosTest, AFingerHeldStillForLongHeapsStonesWithoutEndButDrawsNoMoreThanAStrokeDoes) {
    Open("WriteSos");
    ASSERT_TRUE(WaitUntil([&] { return Area().IsVisible(); }));
    const Rect area = Area().ScreenRect();
    Service<InputQueue>().Press(area.Center());
    // 10 s are 600 frames and so 300 stones; the 50 s below add 1500 more.
    Play().Wait(10);
    const std::size_t heap = Stones();
    EXPECT_NEAR(static_cast<float>(Pulses().size()), 300, 2) << "each stone is laid and felt";
    EXPECT_GT(heap, 10u);
    Play().Wait(50);
    EXPECT_NEAR(static_cast<float>(Pulses().size()), 1800, 4);
    EXPECT_EQ(Stones(), heap) << "the heap has looked as it does for long";
    Service<InputQueue>().Release();
    Play().Step();

    const std::size_t laid = Pulses().size();
    Play().Perform([&](Playtest::Hand& hand) {
        return hand.Swipe({area.min.x + 60, area.max.y - 60}, {area.max.x - 60, area.max.y - 60}, 1);
    });
    EXPECT_GT(Pulses().size(), laid + 20);
    // The heap stays drawn, so what is added to it must match the pulses of the swipe one for one.
    EXPECT_EQ(Stones() - heap, Pulses().size() - laid) << "every stone of a stroke is seen";
}

TEST_F(SosTest, ARetryClearsTheStonesAndTheCountAndAFinishedMessageOutlivesItsLevel) {
    Open("WriteSos");
    ASSERT_TRUE(WaitUntil([&] { return Area().IsVisible(); }));
    Hold(Area().ScreenRect().Center(), 30);
    ASSERT_TRUE(IsNextShown());

    Play().Perform([](Playtest::Hand& hand) { return hand.TapButton("SosRetry"); });
    // A count of 0 alone could also mean that no area is registered yet, so the area must be
    // visible too.
    ASSERT_TRUE(WaitUntil([&] { return Area().IsVisible() && Stones() == 0; }));
    EXPECT_FALSE(IsNextShown());
    // About 6 stones: too few by themselves, but enough to show the button if the earlier count
    // had been kept.
    Hold(Area().ScreenRect().Center(), 12);
    EXPECT_FALSE(IsNextShown());

    Play().PlayLevel();
    ASSERT_TRUE(Level().IsLevelCompleted());
    EXPECT_GE(Stones(), 10u);
    const Transform* area = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Sos);
    EXPECT_FALSE(area->IsUnder(Level().GetTransform())) << "it goes with the registry, not with the level";
}

} // namespace
} // namespace Keldor::Sos
