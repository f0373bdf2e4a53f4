/*
 * Drives the LightBonfire level with a simulated finger and compares the height of its pilot light
 * with the distance dragged. Each test opens the level for itself; two of them then tap and wait
 * half a second before they read positions, while the last leaves the level to the automatic
 * player. The drag script hands a height back through a reference, because its caller needs a
 * reading from between the two strokes.
 */
#include "levels/woodcraft/makebonfire/MakeBonfireGameController.h"

#include "engine/camera/Camera.h"
#include "engine/widgets/Image.h"
#include "playtest/driver/Hand.h"
#include "services/SaveData.h"
#include "support/LevelTest.h"

namespace Keldor::MakeBonfire {
namespace {

class MakeBonfireTest : public LevelTest {
protected:
    float LightHeight() const { return static_cast<const MakeBonfireGameController&>(Level()).PilotLightPosition().y; }

    /// Up, sideways, down, up and down again in one drag, then a fresh press that goes on down.
    Task<> strokes(Playtest::Hand& hand, float start, float& afterFirstStroke) const {
        // Up and sideways come first: the light can be compared with its starting height exactly
        // only while nothing downward has gone before.
        co_await hand.Press(Screen::Center);
        co_await hand.MoveBy({0, 300}, 0.3f);
        co_await hand.MoveBy({250, 0}, 0.3f);
        EXPECT_FLOAT_EQ(LightHeight(), start) << "up and sideways";
        // The finger ends 100 pixels below its highest point, yet 300 count, because the 200 back
        // up return nothing.
        co_await hand.MoveBy({0, -200}, 0.3f);
        co_await hand.MoveBy({0, 200}, 0.3f);
        co_await hand.MoveBy({0, -100}, 0.3f);
        co_await hand.Release();
        afterFirstStroke = LightHeight();
        // The light has to hold its height without a finger, or the second stroke's 100 pixels
        // could not be told from drifting.
        co_await hand.Wait(0.5f);
        EXPECT_FLOAT_EQ(LightHeight(), afterFirstStroke) << "the finger is up";
        co_await hand.Press(Screen::Center);
        co_await hand.MoveBy({0, -100}, 0.3f);
        co_await hand.Release();
    }
};

TEST_F(MakeBonfireTest, OnlyTheDownwardPartsOfADragLowerTheLightAndAFreshPressGoesOn) {
    Open("LightBonfire");
    Tap();
    Play().Wait(0.5f);
    const float start = LightHeight();
    float afterFirstStroke = 0;
    Play().Perform([&](Playtest::Hand& hand) { return strokes(hand, start, afterFirstStroke); });
    // Four metres to the screen's height: the strokes went 300 pixels down, then 100 more.
    constexpr float MetresPerPixel = 4.0f / Screen::Height;
    EXPECT_NEAR(start - afterFirstStroke, 300 * MetresPerPixel, 0.01f);
    EXPECT_NEAR(afterFirstStroke - LightHeight(), 100 * MetresPerPixel, 0.01f);
    EXPECT_FALSE(Level().IsLevelCompleted());
}

TEST_F(MakeBonfireTest, TheDragHintRunsFromTheFlameDownToTheWood) {
    Open("LightBonfire");
    Tap();
    Play().Wait(0.5f);
    const Camera& camera = Level().GetMainCamera();
    const auto& controller = static_cast<const MakeBonfireGameController&>(Level());
    const Vector2 flame = camera.WorldToScreenPoint(controller.PilotLightPosition()).XY();
    const Vector2 wood = camera.WorldToScreenPoint(Level().GetTransform().Find("Bonfire")->Position()).XY();
    std::vector<Vector2> dots;
    for (const Image* dot : Level().GetTransform().Find("DragHint")->GetObject().GetComponentsInChildren<Image>())
        if (dot->Name() == "Dot" && dot->Alpha() > 0)
            dots.push_back(dot->GetTransform().Position().XY());
    // An assertion, since front() needs a dot, and an empty hint would pass the loop below.
    ASSERT_GT(dots.size(), 2);
    EXPECT_LT(Distance(dots.front(), flame), 1);
    for (const Vector2 dot : dots) {
        EXPECT_NEAR(dot.x, flame.x, 1);
        EXPECT_TRUE(dot.y <= flame.y + 1 && dot.y > wood.y) << dot.y;
    }
}

TEST_F(MakeBonfireTest, LoweringTheLightAllTheWayLightsTheFireAndUnlocksTheBonfire) {
    Open("LightBonfire");
    // Read before play as well, so that the unlocking must come from this run.
    EXPECT_FALSE(SaveData::PlayerData::Data().isBonfireUnlocked);
    Play().PlayLevel();
    EXPECT_TRUE(Level().IsLevelCompleted());
    EXPECT_TRUE(SaveData::PlayerData::Data().isBonfireUnlocked);
}

} // namespace
} // namespace Keldor::MakeBonfire
