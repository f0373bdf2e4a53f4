/*
 * Plays the level in which a castaway walks past a watcher while the finger is down and stands
 * still when it is lifted. Walking while in the watcher's sight fails the level; standing there
 * does not. The tests wait for the title state, close the tutorial with a tap and then use short
 * holds, or let the driver play through to success. They compare the watcher's head, its sight and
 * the castaway's position directly in the scene. After success they follow the crocodile's walk
 * and what is left in the global registry.
 */
#include "content/island/Sites.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GlobalObjectManager.h"
#include "levels/encounters/statues/StatuesEnemyBirdController.h"
#include "levels/encounters/statues/StatuesEnemyCrocodileController.h"
#include "levels/encounters/statues/StatuesGameController.h"
#include "levels/encounters/statues/StatuesPlayerController.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::Statues {
namespace {

using testing::HasSubstr;
using State = StatuesGameController::State;

class StatuesTest : public LevelTest {
protected:
    StatuesGameController& Game() const { return Find<StatuesGameController>(); }
    StatuesPlayerController& Castaway() const { return *Game().Parts().player; }
    // Signed, so that the left side reads as -50 and not as 310. It looks at the red bird
    // whichever level is open.
    float HeadYaw() const { return DeltaAngle(0, Game().Parts().enemyRed->EnemyTransform().LocalEulerAngles().y); }

    /// Opens the level and closes its tutorial with a tap, which leaves the castaway where he began.
    void OpenInPlay(const std::string& asset) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Title; }));
        Tap();
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Game; }));
    }
    void Hold() {
        Service<InputQueue>().Press(Screen::Center);
        Play().Step();
    }
    void Lift() {
        Service<InputQueue>().Release();
        Play().Step();
    }
};

TEST_F(StatuesTest, TheRedBirdPausesAndTurnsOnItsTimetable) {
    Open("StatuesRedBird");
    ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Title; }));
    // Pause 1 s at -50, turn to 0 over 3 s, pause 1 s, turn to 50 over 2 s.
    const std::vector<std::pair<float, float>> timetable{{0.9f, -50}, {3.2f, 0}, {0.9f, 0}, {2.2f, 50}};
    // The waits add up to 0.9, 4.1, 5.0 and 7.2 s: near the end of a pause or just after a turn.
    // The bird keeps this timetable while the tutorial is still up.
    for (const auto& [seconds, yaw] : timetable) {
        Play().Wait(seconds);
        EXPECT_NEAR(HeadYaw(), yaw, 1.5f);
    }
}

TEST_F(StatuesTest, EachStartAndStopPulsesOnceAndTheWalkKeepsItsSpeed) {
    OpenInPlay("StatuesRedBird");
    // The tap that closed the tutorial may have pulsed too, so only what comes after this is
    // compared.
    const std::size_t pulsesBefore = Pulses().size();
    Hold();
    Play().Wait(0.5f);
    Lift();
    // Read after the finger is lifted: he stands still, but the speed he reached is kept for the
    // next walk.
    const float reached = Castaway().Speed();
    EXPECT_GT(reached, 1);
    EXPECT_FALSE(Castaway().IsMoving());
    const Vector3 stopped = Castaway().GetTransform().Position();
    Play().Wait(0.3f);
    EXPECT_EQ(Castaway().GetTransform().Position(), stopped);
    Hold();
    EXPECT_GE(Castaway().Speed(), reached);
    Lift();
    // Two holds and two lifts make four pulses, and nothing may pulse in between.
    EXPECT_EQ(std::vector(Pulses().begin() + pulsesBefore, Pulses().end()),
              std::vector(4, HapticPattern::MediumImpact));
}

TEST_F(StatuesTest, StandingStillInSightIsSafeAndMovingInItIsCaught) {
    OpenInPlay("StatuesRedBird");
    // Straight ahead of the bird, where its head comes round to.
    Transform& castaway = Castaway().GetTransform();
    castaway.SetPosition(castaway.Position() + castaway.Forward() * 4);
    ASSERT_TRUE(WaitUntil([&] { return Game().Enemy()->Sight().IsPlayerInSight(); }, 8));
    // Well beyond a moment's glance: he stays in sight for 1.5 s, and the game still goes on
    // because he does not walk.
    Play().Wait(1.5f);
    EXPECT_TRUE(Game().Enemy()->Sight().IsPlayerInSight());
    EXPECT_EQ(Game().CurrentState(), State::Game);
    Hold();
    Play().Step();
    EXPECT_EQ(Game().CurrentState(), State::Failure);
    // The game's state fails within a few frames, while the level itself is reported as failed
    // later.
    ASSERT_TRUE(WaitUntil([&] { return Level().IsLevelFailed(); }, 5));
}

TEST_F(StatuesTest, TheSightCatchesExactlyWhereItsMarkLies) {
    OpenInPlay("StatuesRedBird");
    const auto& bird = *Game().Parts().enemyRed;
    // The head must rest while the castaway is placed along its line of sight, or the line would
    // turn away from him.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return bird.CurrentState() == StatuesEnemyBirdController::State::Idle && bird.CurrentPattern().angle == 0;
        },
        8));
    const Transform& sight = bird.Sight().GetTransform();
    // Taken from the mesh itself and used as a world distance, which holds as long as the mark is
    // not scaled.
    const float reach = sight.Find("Mark")->GetObject().GetComponent<MeshRenderer>()->GetMesh()->bounds.max.z;
    constexpr float BodyRadius = 0.3f, Margin = 0.05f;
    // He is caught when the edge of his body touches the mark, not its middle. With a reach of 5
    // he stands unseen at 5.35 and is seen at 5.25.
    for (const float beyond : {BodyRadius + Margin, BodyRadius - Margin}) {
        Castaway().GetTransform().SetPosition(sight.Position() + sight.Forward() * (reach + beyond));
        Play().Step();
        Play().Step();
        EXPECT_EQ(bird.Sight().IsPlayerInSight(), beyond < BodyRadius) << beyond;
    }
}

TEST_F(StatuesTest, OnlyTheCrocodileIsHandedOnAndOnlyAfterItsWalk) {
    for (const std::string asset : {"StatuesRedBird", "StatuesCrocodile"}) {
        Open(asset);
        ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::Title; }));
        const bool isCrocodile = asset == "StatuesCrocodile";
        const Transform& watcher = Game().Enemy()->EnemyTransform();
        // Noted before play, because the crocodile's walk later changes its position.
        const Vector3 seat = watcher.Position(), ahead = watcher.Forward();
        Play().PlayUntil([&] { return Game().CurrentState() == State::Success; });
        // At success nothing is handed on yet; the crocodile still has to walk.
        EXPECT_FALSE(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap));
        Play().PlayLevel();
        ASSERT_TRUE(Level().IsLevelCompleted()) << asset;
        const Transform* handed = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap);
        EXPECT_EQ(handed, isCrocodile ? &watcher : nullptr) << asset;
        if (isCrocodile) {
            const Vector3 end = handed->Position();
            // Measured along the direction it first faced, so sideways movement would not count as
            // part of the exit.
            EXPECT_NEAR(Dot(end - seat, ahead), StatuesEnemyCrocodileController::ExitDistance, 0.05f);
            // Its height must match the ground 1.2 ahead of its origin, not the ground right below
            // it.
            EXPECT_NEAR(end.y, GroundHeight(end + ahead * 1.2f), 0.05f);
        }
    }
}

TEST_F(StatuesTest, TheCrocodileAndTheEggsTakerStayInViewUntilTheLevelEnds) {
    Open("StatuesCrocodile");
    Play().PlayUntil([&] { return Game().CurrentState() == State::Success; });
    const Camera& camera = Game().GetMainCamera();
    const Transform& crocodile = Game().Enemy()->EnemyTransform();
    const Transform& castaway = Castaway().GetTransform();
    const Rect screen{{}, Screen::Size};
    int framesOutOfView = 0;
    Play().PlayUntil([&] {
        for (const Transform* body : {&crocodile, &castaway}) {
            const Vector3 seen = camera.WorldToScreenPoint(body->Position() + Vector3::Up * 0.5f);
            // Points behind the camera can still land on screen coordinates, so the depth is
            // tested first. Each body adds one for itself, so a look that misses both adds two.
            framesOutOfView += seen.z <= 0 || !screen.Contains(seen.XY());
        }
        return Level().IsLevelCompleted();
    });
    EXPECT_EQ(framesOutOfView, 0);
}

TEST_F(StatuesTest, LevelDataThatCannotBePlayedIsRefused) {
    // Four zeros are no rotation, as a quaternion needs a length other than 0. The refusal has to
    // name the field.
    EXPECT_THAT(Refusal<StatuesData>(R"({"EnemyType": "Crocodile", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 0]})"),
                HasSubstr("Rotatoin"));
    EXPECT_THAT(Refusal<StatuesData>(R"({"EnemyType": "Snake", "Position": [0, 0, 0], "Rotatoin": [0, 0, 0, 1]})"),
                HasSubstr("EnemyType"));
}

} // namespace
} // namespace Keldor::Statues
