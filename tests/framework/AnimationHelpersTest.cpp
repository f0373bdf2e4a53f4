/*
 * Steps a scene frame by frame and checks how a timeline player, an awaited animator state and a
 * hand-and-look control behave over time. The player tests share a fixture: Make builds an object
 * whose x equals the evaluated second and listens to the player's streams, and Heard drains the
 * words they left, so a test compares the order of events as one string. The other tests build
 * their objects themselves and read the outcome after a counted number of frames.
 */
#include "framework/AnimatorExtensions.h"
#include "framework/IKControl.h"
#include "framework/TimelinePlayer.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

class TimelinePlayerTest : public RuntimeTest {
protected:
    /// Its object's x shows the moment that was last evaluated.
    TimelinePlayer& Make(WrapMode mode, float duration = 1, bool playsOnCreate = false) {
        SceneObject& stage = SceneObject::Create("Stage");
        auto& player = TimelinePlayer::AddTo(
            stage, {.timeline = Timeline().Move(stage, {{0, {}}, {duration, {duration, 0, 0}, Ease::Linear}}),
                    .wrapMode = mode,
                    .playsOnCreate = playsOnCreate});
        // The inner lambda copies `this` and the pointer, because it runs after Make has returned;
        // the words are literals, so the pointer stays valid.
        const auto note = [&](const Observable<>& stream, const char* word) {
            stream.Subscribe(player, [this, word] { _heard += (_heard.empty() ? "" : " ") + std::string(word); });
        };
        note(player.OnStartAsObservable(), "start");
        note(player.OnPlayAsObservable(), "play");
        note(player.OnPauseAsObservable(), "pause");
        note(player.OnStepCompleteAsObservable(), "step");
        note(player.OnCompleteAsObservable(), "complete");
        note(player.OnKillAsObservable(), "kill");
        return player;
    }
    // Empties the string as it gives it, so each call returns only what came since the last one.
    std::string Heard() { return std::exchange(_heard, {}); }

private:
    std::string _heard;
};

TEST_F(TimelinePlayerTest, PlaysToItsEndOnceAndCanPlayAgain) {
    for (const WrapMode mode : {WrapMode::Hold, WrapMode::None}) {
        for (const float duration : {1.0f, 0.0f}) {
            TimelinePlayer& player = Make(mode, duration);
            // The second run begins from a stopped player and must give the whole string again,
            // with CompletedLoops at 1 and not 2.
            for (int run = 0; run < 2; ++run) {
                player.Play();
                // Playing while already playing adds no second "play".
                player.Play();
                StepSeconds(1.5f);
                EXPECT_EQ(Heard(), "start play step complete kill");
                EXPECT_TRUE(player.IsStopped());
                EXPECT_EQ(player.CompletedLoops(), 1);
                EXPECT_EQ(player.GetTransform().Position().x, duration);
            }
        }
    }
}

TEST_F(TimelinePlayerTest, ALoopStepsButNeverCompletes) {
    TimelinePlayer& player = Make(WrapMode::Loop, 1, true);
    // Two ends of the 1 second loop pass, hence two steps, and 0.2 is left over.
    StepSeconds(2.2f);
    player.Complete();
    player.Kill(true);
    EXPECT_EQ(Heard(), "start play step step kill");
    EXPECT_NEAR(player.Time(), 0.2, 0.02);

    player.SetTime(3.5);
    EXPECT_EQ(player.CompletedLoops(), 3);
    EXPECT_EQ(player.NormalizedTime(), 0.5);
}

TEST_F(TimelinePlayerTest, ALoopOfNoDurationKeepsItsNumbersFinite) {
    TimelinePlayer& player = Make(WrapMode::Loop, 0, true);
    Step(3);
    player.SetTime(2);
    EXPECT_EQ(player.Time(), 0);
    EXPECT_EQ(player.NormalizedTime(), 1);
    EXPECT_EQ(player.CompletedLoops(), 0);
}

TEST_F(TimelinePlayerTest, PausesResumesAndIsForcedToItsEnd) {
    TimelinePlayer& player = Make(WrapMode::Hold);
    player.SetInitialTime(0.25f);
    player.SetTimeScale(0.5f);
    player.Play();
    // 30 frames of 1/60 second at half speed add 0.25 to the initial 0.25; the 30 paused frames
    // add nothing.
    Step(30);
    player.Pause();
    Step(30);
    player.Play();
    EXPECT_NEAR(player.Time(), 0.5, 1e-3);
    // Goes to the end first, so x is 1 and "complete" precedes "kill", but no "step" is heard.
    player.Kill(true);
    Step(2);
    EXPECT_EQ(Heard(), "start play pause play complete kill");
    EXPECT_EQ(player.GetTransform().Position().x, 1);

    player.SetTimeScale(-1);
    player.SetInitialTime(-1);
    EXPECT_EQ(player.TimeScale(), 0);
    EXPECT_EQ(player.InitialTime(), 0);
}

TEST_F(TimelinePlayerTest, JumpingToTheEndCompletesUnlessStopped) {
    TimelinePlayer& stopped = Make(WrapMode::Hold);
    stopped.SetNormalizedTime(1);
    Step(2);
    EXPECT_TRUE(stopped.IsPaused());
    EXPECT_EQ(Heard(), "");

    TimelinePlayer& skipped = Make(WrapMode::Hold);
    skipped.Play();
    // The pose changes at once, while the closing events wait for the next frame.
    skipped.SetNormalizedTime(1);
    EXPECT_EQ(skipped.GetTransform().Position().x, 1);
    EXPECT_EQ(Heard(), "start play");
    Step();
    EXPECT_EQ(Heard(), "step complete kill");

    TimelinePlayer& paused = Make(WrapMode::Hold);
    paused.Play();
    Step(6);
    paused.Pause();
    paused.SetNormalizedTime(1);
    EXPECT_EQ(Heard(), "start play pause");
    Step();
    EXPECT_EQ(Heard(), "step complete kill");
    EXPECT_TRUE(paused.IsStopped());
}

using AnimationHelpersTest = RuntimeTest;

TEST_F(AnimationHelpersTest, PlayAsyncEndsAfterOneCycleOrWithItsToken) {
    const ControllerPtr states =
        MakeController({{{"Idle"}, {"Show", MakeClip({.isLooping = true, .duration = 0.5f})}}});
    auto& animator = SceneObject::Create("Panel").AddComponent<Animator>({states});
    const Task<> show = AnimatorExtensions::PlayAsync(animator, "Show");
    // The clip loops and has no end of its own; one cycle of 0.5 seconds is 30 frames, so 29 are
    // too few and 32 enough.
    Step(29);
    EXPECT_FALSE(show.IsDone());
    Step(3);
    EXPECT_TRUE(show.IsDone());

    const CancellationSource source;
    Task<bool> cancelled = WasCancelled(AnimatorExtensions::PlayAsync(animator, "Show", 0, 0, source.Token()));
    source.Cancel();
    Step();
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_TRUE(cancelled.await_resume());
}

TEST_F(AnimationHelpersTest, AnIKControlHoldsItsOwnHandWhileItIsActive) {
    SceneObject& figure = SceneObject::Create("Figure");
    // Two bones of length 1 put the resting hand at (-2, 0, 0); the grip, 1 away from the
    // shoulder, is within reach.
    Transform& hand =
        figure.AddChild("Arm").AddChild("Forearm", {{-1, 0, 0}}).AddChild("Hand", {{-1, 0, 0}}).GetTransform();
    Transform& grip = SceneObject::Create("Grip", {{0, 0, 1}}).GetTransform();
    auto& animator = figure.AddComponent<Animator>({.leftHand = hand});
    auto& control = figure.AddComponent<IKControlLeft>({.handObj = grip, .lookObj = grip});
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), grip.Position()));
    EXPECT_EQ(animator.GetLookGoal().weight, 1);
    EXPECT_EQ(animator.GetHandGoal(HandSide::Right).positionWeight, 0);

    control.SetIKActive(false);
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), {-2, 0, 0}));
    EXPECT_EQ(animator.GetLookGoal().weight, 0);
}

} // namespace
} // namespace Keldor
