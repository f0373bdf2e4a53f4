/*
 * Plays the level in which birds fly down the lanes at a castaway who can only be dragged
 * sideways. The tests begin in the tutorial state, and the first press starts the game. They then
 * hold or move the finger for a set time and read positions from the scene. Timing and the
 * conversion from pixels to world units are worked out from the controllers' constants and the
 * level's settings. The view is expected to stand still, so the tests can ask what it shows of the
 * castaway and the birds. Level data that makes no flight possible is tested without opening a
 * level.
 */
#include "day/ManModel.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "levels/encounters/statuesescape/StatuesEscapeData.h"
#include "levels/encounters/statuesescape/StatuesEscapeEnemyController.h"
#include "levels/encounters/statuesescape/StatuesEscapeGameController.h"
#include "levels/encounters/statuesescape/StatuesEscapePlayerController.h"
#include "playtest/driver/Sight.h"
#include "support/LevelTest.h"
#include "ui/UITutorialControllerV2.h"

#include <gmock/gmock.h>

namespace Keldor::StatuesEscape {
namespace {

using testing::HasSubstr;
using State = StatuesEscapeGameController::State;

class StatuesEscapeTest : public LevelTest {
protected:
    StatuesEscapeGameController& Game() const { return Find<StatuesEscapeGameController>(); }
    Transform& Castaway() const { return Game().Parts().player->GetTransform(); }
    float CastawayX() const { return Castaway().LocalPosition().x; }
    float CastawayZ() const { return Castaway().LocalPosition().z; }
    // Reads the animator's own parameter: 1 while he is dragged to the right, 0 when he faces
    // ahead.
    int TurnState() const { return Castaway().GetObject().GetComponent<ManModel>()->GetAnimator().GetInteger("State"); }

    // Stops before any touch, because the first press already leaves this state.
    void OpenAtTutorial(const std::string& asset) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Tutorial; }));
    }
};

TEST_F(StatuesEscapeTest, TheFirstPressStartsTheGameWhileTheTutorialStays) {
    OpenAtTutorial("EscapeRedBirds");
    Play().Wait(0.5f);
    Service<InputQueue>().Press(Screen::Center);
    Play().Step();
    Play().Step();
    EXPECT_EQ(Game().CurrentState(), State::Game);
    const SceneObject& tutorial = Game().Parts().uiTutorial->GetObject();
    // The game is running by now, yet the tutorial is still there after 2 s and gone a second
    // later. It goes by time and not by the state.
    Play().Wait(2);
    EXPECT_TRUE(tutorial.IsActiveInHierarchy());
    Play().Wait(1);
    EXPECT_FALSE(tutorial.IsActiveInHierarchy());
}

TEST_F(StatuesEscapeTest, ADragFollowsTheFingerWithinItsLimitsAndItsTopSpeed) {
    OpenAtTutorial("EscapeBlueBirds");
    Service<InputQueue>().Press(Screen::Center);
    Play().Step();
    Service<InputQueue>().Move(Screen::Center + Vector2{1080, 0});
    Play().Wait(0.5f);
    // The finger is already far to the right, but half a second takes him only 1 unit: his top
    // speed is about 2 a second. The next second would take him past the end of the lanes, so he
    // is held there.
    EXPECT_NEAR(CastawayX(), 1, 0.05f);
    EXPECT_EQ(TurnState(), 1);
    Play().Wait(1);
    EXPECT_FLOAT_EQ(CastawayX(), StatuesEscapePlayerController::RIGHT_END);

    // A drag that begins anew starts from where he stands.
    Service<InputQueue>().Release();
    Play().Step();
    Service<InputQueue>().Press(Screen::Center);
    Play().Step();
    // A drag of 1080 pixels stands for WORLD_WIDTH units, so this one asks for 0.5 to the left.
    // Counted from the right end, it leaves him at 1; counted from the middle it would put him at
    // -0.5.
    Service<InputQueue>().Move(Screen::Center - Vector2{1080 * 0.5f / StatuesEscapePlayerController::WORLD_WIDTH, 0});
    Play().Wait(1);
    EXPECT_NEAR(CastawayX(), 1, 0.01f);

    // Letting go stops him at once, and he turns back to face ahead.
    Service<InputQueue>().Move(Screen::Center - Vector2{400, 0});
    Play().Wait(0.2f);
    Service<InputQueue>().Release();
    Play().Step();
    const float stopped = CastawayX();
    Play().Wait(1);
    // Compared exactly, because after the release he must not drift on towards the last place of
    // the finger.
    EXPECT_EQ(CastawayX(), stopped);
    EXPECT_EQ(TurnState(), 0);
    // Ahead is the direction of his parent, so the check does not depend on how the level lies in
    // the world.
    EXPECT_LT(Angle(Castaway().Forward(), Castaway().Parent()->Forward()), 1);
}

TEST_F(StatuesEscapeTest, TheViewStaysWhereItIsAndHoldsTheCastawayWholeAtEitherEndOfTheLanes) {
    for (const float side : {1.0f, -1.0f}) {
        OpenAtTutorial("EscapeRedBirds");
        const Transform& view = Game().GetMainCamera().GetTransform();
        const Vector3 authored = view.Position();
        Service<InputQueue>().Press(Screen::Center);
        Play().Step();
        Service<InputQueue>().Move(Screen::Center + Vector2{side * 1080, 0});
        Play().Wait(1);
        Service<InputQueue>().Release();
        Play().Step();
        // The left end mirrors the right one, so one constant serves both sides.
        ASSERT_FLOAT_EQ(std::abs(CastawayX()), StatuesEscapePlayerController::RIGHT_END) << side;
        // Exact again: the camera must not follow him even slightly.
        EXPECT_EQ(view.Position(), authored) << side;
        // His feet, the top of his head, and his swinging hands, with a margin at the sides.
        const auto seen = [&](Vector3 local) { return Playtest::ScreenPointOf(Castaway().TransformPoint(local)); };
        for (const Vector3 point :
             {Vector3{0, 0.05f, 0}, Vector3{0, 1.75f, 0}, Vector3{-0.45f, 0.9f, 0}, Vector3{0.45f, 0.9f, 0}}) {
            const Vector2 at = seen(point);
            EXPECT_TRUE(at.x > 30 && at.x < Screen::Width - 30 && at.y > 130 && at.y < Screen::Height)
                << side << ": " << at.x << ", " << at.y;
        }
        // Guards against a view that holds him whole only by being far away. On a screen 1080
        // wide, 0.6 units across his body must take up more than about 130 pixels.
        EXPECT_GT(Distance(seen({-0.3f, 1.1f, 0}), seen({0.3f, 1.1f, 0})), Screen::Width * 0.12f) << side;
    }
}

TEST_F(StatuesEscapeTest, EveryBirdIsInViewFromTheStartOfItsPassUntilItHasPassedTheCastawayAndThenOutOfSight) {
    for (const char* asset : {"EscapeRedBirds", "EscapeBlueBirds"}) {
        OpenAtTutorial(asset);
        const Vector3 authored = Game().GetMainCamera().GetTransform().Position();
        int checks = 0;
        // The condition is asked again and again during play, so it also carries the checks. While
        // the game runs it returns false; after that it waits for the level to be completed.
        Play().PlayUntil([&] {
            if (Game().CurrentState() != State::Game)
                return Level().IsLevelCompleted();
            EXPECT_EQ(Game().GetMainCamera().GetTransform().Position(), authored) << asset;
            for (const Ref<StatuesEscapeEnemyController>& bird : Game().Enemies()) {
                const Vector3 local = bird->GetTransform().LocalPosition();
                // It stays at the end of its lane, which is out of sight behind the view.
                if (bird->IsCompleted()) {
                    // A negative z means behind the camera. In front of it, a bird must be at
                    // least 200 pixels off the screen.
                    const Vector3 at = Game().GetMainCamera().WorldToScreenPoint(bird->GetTransform().Position());
                    EXPECT_TRUE(at.z < 0 || at.y < -200 || at.x < -200 || at.x > Screen::Width + 200)
                        << asset << ": " << at.x << ", " << at.y;
                }
                // Leaves out birds still high above their flight and birds already behind the
                // castaway, as z falls along a pass.
                if (local.y > StatuesEscapeEnemyController::FLY_DISTANCE + 0.5f || local.z < CastawayZ())
                    continue;
                ++checks;
                const Vector2 at = Playtest::ScreenPointOf(bird->GetTransform().TransformPoint({0, 0.65f, 0}));
                EXPECT_TRUE(Playtest::IsOnScreen(at)) << asset << ": " << at.x << ", " << at.y;
            }
            return false;
        });
        // Without this the test would also pass if every bird had been left out above.
        EXPECT_GT(checks, 100) << asset;
    }
}

TEST_F(StatuesEscapeTest, AFrameThatTakesNoTimeMovesNobody) {
    OpenAtTutorial("EscapeBlueBirds");
    Service<InputQueue>().Press(Screen::Center);
    Play().Step();
    // With the scale at 0 the frames still run, but no game time passes in them.
    Time::SetScale(0);
    Service<InputQueue>().Move(Screen::Center + Vector2{300, 0});
    Play().Step();
    Play().Step();
    const float pace = Castaway().GetObject().GetComponent<ManModel>()->GetAnimator().GetFloat("Speed");
    // Set back before the checks. The exact comparison of the pace also fails on NaN, which
    // dividing by a frame time of 0 can bring.
    Time::SetScale(1);
    EXPECT_EQ(pace, 0.5f);
    EXPECT_EQ(CastawayX(), 0);
}

TEST_F(StatuesEscapeTest, ABirdWaitsDropsFliesAndPassesOnTime) {
    OpenAtTutorial("EscapeRedBirds");
    // Out of every lane, so that nothing ends the level early.
    Castaway().SetPosition(Castaway().Position() + Vector3{0, 0, -30});
    Service<InputQueue>().Press(Screen::Center);
    Play().Step();
    Service<InputQueue>().Release();
    ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Game; }));
    const StatuesEscapeEnemyController& fromSky = *Game().Enemies().at(1);
    const auto& setting = fromSky.GetSetting();
    // The timing below holds only for a bird that drops, so the test stops here if the second one
    // does not.
    ASSERT_TRUE(setting.isFromSky);
    const float height = fromSky.GetTransform().LocalPosition().y;
    // Wait, drop for 1 s, take off for 0.5 s, then the pass to z = -5.
    const float pass = (fromSky.GetTransform().LocalPosition().z - StatuesEscapeEnemyController::ATTACK_Z) /
                       setting.moveSpeed,
                done = setting.delay + 1.5f + pass;
    // The looks fall at delay - 0.1, delay + 1.1, done - 0.3 and done. With a delay of 2 s and a
    // pass of 3 s, done is 6.5, and they come at 1.9, 3.1, 6.2 and 6.5 s.
    Play().Wait(setting.delay - 0.1f);
    EXPECT_FLOAT_EQ(fromSky.GetTransform().LocalPosition().y, height);
    Play().Wait(1.2f);
    // The drop has just ended and the pass has not begun, so the bird is lower by the whole sky
    // distance.
    EXPECT_NEAR(fromSky.GetTransform().LocalPosition().y, height - StatuesEscapeEnemyController::SKY_DISTANCE, 0.01f);
    Play().Wait(done - setting.delay - 1.2f - 0.2f);
    EXPECT_FALSE(fromSky.IsCompleted());
    Play().Wait(0.3f);
    EXPECT_TRUE(fromSky.IsCompleted());
    EXPECT_NEAR(fromSky.GetTransform().LocalPosition().z, StatuesEscapeEnemyController::ATTACK_Z, 0.01f);
    EXPECT_FALSE(Level().IsLevelFailed());
}

TEST_F(StatuesEscapeTest, PassesThatCannotBeFlownAreRefused) {
    for (const std::string setting : {R"("MoveSpeed": 0)", R"("MoveSpeed": -2)", R"("Delay": -1)"}) {
        const std::string json = R"({"EnemyType": "Red", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 1],
                                      "EnemySettings": [{)" +
                                 setting + "}]}";
        // Cuts the field's name out of the setting: in "MoveSpeed": 0 the second quote is at index
        // 10, so 9 characters from index 1 are taken. The refusal must contain that name.
        EXPECT_THAT(Refusal<StatuesEscapeData>(json), HasSubstr(setting.substr(1, setting.find('"', 1) - 1)));
    }
    // A delay of 0 is allowed, while a speed must be above 0.
    EXPECT_EQ(Refusal<StatuesEscapeData>(R"({"EnemyType": "Blue", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 1],
                                             "EnemySettings": [{"Delay": 0, "MoveSpeed": 0.5}]})"),
              "");
}

} // namespace
} // namespace Keldor::StatuesEscape
