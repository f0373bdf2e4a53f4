/*
 * Plays small clips on a jointed figure, steps the frames and reads back bone positions, state
 * names and events. Clips reach the bones through an Animator's states, an AnimationMixer laid
 * over it or a Timeline run by a TimelineDirector; hand, look and weapon goals bend the posed arm
 * and head. The fixture gathers event names in `heard`, in order, and tests with several rounds
 * empty it in between. Sixty steps make one second, which turns frame counts into the expected
 * heights.
 */
#include "engine/animation/AnimationMixer.h"
#include "engine/animation/Timeline.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

/// Raises the bone "Arm" from its rest by `height` over a second.
ClipPtr rise(float height, bool isLooping = false, std::vector<ClipEvent> events = {}) {
    return MakeClip(
        {{Track::Offset("Arm", {{0, {}}, {1, {0, height, 0}, Ease::Linear}})}, std::move(events), isLooping});
}

// One key at time 0 spans no time, so the length of a second is given outright.
ClipPtr hold(std::string bone, float height) {
    return MakeClip(
        {.tracks = {Track::Offset(std::move(bone), {{0, {0, height, 0}}})}, .isLooping = true, .duration = 1});
}

class AnimationTest : public RuntimeTest {
protected:
    Animator& Animate(AnimatorController controller = {}) {
        auto& animator = figure.AddComponent<Animator>(
            {.controller = MakeController(std::move(controller)), .rightHand = hand, .head = head});
        animator.OnEventAsObservable().Subscribe(animator, [this](const ClipEvent& event) { heard += event.name; });
        return animator;
    }
    float Height() const { return arm.LocalPosition().y - 1; }

    // Members are built in this order, as each child needs its parent first. At rest the arm runs
    // along x from (0, 1, 0) to the hand at (2, 1, 0), a reach of 2 that the goal tests count on.
    SceneObject& figure = SceneObject::Create("Figure");
    Transform& head = figure.AddChild("Head", {.position = {0, 2, 0}}).GetTransform();
    Transform& arm = figure.AddChild("Arm", {.position = {0, 1, 0}}).GetTransform();
    Transform& forearm = arm.GetObject().AddChild("Forearm", {.position = {1, 0, 0}}).GetTransform();
    Transform& hand = forearm.GetObject().AddChild("Hand", {.position = {1, 0, 0}}).GetTransform();
    std::string heard;
};

TEST_F(AnimationTest, TracksWriteEveryKindOfProperty) {
    const FloatSetter setTag = [](SceneObject& object, float value) {
        object.SetTag(std::to_string(int(Round(value))));
    };
    // The empty path is the figure itself. Halfway, the turn of 540 degrees stands at 270 and
    // faces left; shortened to 180 it would stand at 90 and face right. The track for "Missing"
    // finds no bone and must not disturb the others.
    Animator& animator = Animate(
        {{{"All",
           MakeClip(
               {{Track::Position("", {{0, {}}, {1, {4, 0, 0}}}), Track::Rotation("Arm", {{0, {}}, {1, {0, 540, 0}}}),
                 Track::Stretch("Hand", {{0, Vector3::All(2)}}), Track::Active("Head", {{0, true}, {0.4f, false}}),
                 Track::Float("Forearm", setTag, {{0, 0}, {1, 10}}), Track::Turn("Missing", {{0, {}}})}})}}});
    animator.Play("All", 0.5f);
    animator.Evaluate();
    EXPECT_TRUE(IsNear(figure.GetTransform().Position(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(arm.Forward(), Vector3::Left));
    EXPECT_EQ(hand.LocalScale(), Vector3::All(2));
    EXPECT_FALSE(head.GetObject().IsActiveSelf());
    EXPECT_EQ(forearm.GetObject().Tag(), "5");
}

TEST_F(AnimationTest, ABoneThatIsNoLongerKeyedFadesToRestAndIsThenLeftAlone) {
    Animator& animator = Animate({{{"Up", hold("Arm", 2)}, {"Nod", hold("Head", 1)}}});
    Step();
    animator.CrossFade("Nod", 0.5f);
    // Half of the half-second fade: the arm sinks from 2 to 1 while the head rises from 2 to 2.5.
    Step(15);
    EXPECT_NEAR(Height(), 1, 0.01f);
    EXPECT_NEAR(head.LocalPosition().y, 2.5f, 0.01f);
    Step(20);
    EXPECT_EQ(Height(), 0);
    arm.SetLocalPosition({0, 8, 0});
    Step();
    EXPECT_EQ(Height(), 7);
}

TEST_F(AnimationTest, EventsComeOnceForEachPassAtAnySpeed) {
    const std::vector<ClipEvent> events{{0, "a"}, {0.5f, "b"}, {1, "c"}};
    Animator& animator = Animate({{{"Once", rise(1, false, events)}, {"Loop", rise(1, true, events)}}});
    StepSeconds(3);
    EXPECT_EQ(std::exchange(heard, {}), "abc");
    EXPECT_NEAR(animator.NormalizedTime(), 3, 0.02f);
    EXPECT_EQ(Height(), 1);

    animator.Play("Loop");
    // Each frame now covers 66/60 = 1.1 passes. The first gives "abca", the second runs from 1.1
    // to 2.2 and gives "bca".
    animator.SetSpeed(66);
    Step(2);
    EXPECT_EQ(heard, "abcabca");
}

TEST_F(AnimationTest, TransitionsFollowParametersTriggersAndExitTimes) {
    // "Slap" returns to "Idle" without a condition, so it waits for the end of its clip.
    Animator& animator =
        Animate({{{"Idle", hold("Arm", 0)}, {"Slap", rise(1, false, {{1, "end"}})}, {"Run", rise(1, true), 1, "Pace"}},
                 {{"Idle", "Slap", {When::Equals("Attack", 2)}},
                  {.from = "Slap", .to = "Idle", .fade = 0},
                  {AnyState, "Run", {When::True("Scared")}},
                  {"Run", "Idle", {When::Trigger("Stop")}}}});
    animator.SetTrigger("Stop");
    animator.SetInteger("Attack", 1);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetInteger("Attack", 2);
    Step(55);
    EXPECT_EQ(animator.StateName(), "Slap");
    // Cleared before the slap ends, or "Idle" would lead straight into another one.
    animator.SetInteger("Attack", 0);
    Step(10);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(heard, "end");

    // The trigger has waited for a transition that takes it, and is taken once.
    animator.SetBool("Scared", true);
    // One frame enters "Run" and the next leaves it by the waiting trigger.
    Step(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetFloat("Pace", 3);
    // "Scared" is still set, so "Run" starts again and now stays. Three passes in a second also
    // show that the transition from any state does not restart the state it leads to.
    Step(60);
    EXPECT_EQ(animator.StateName(), "Run");
    EXPECT_NEAR(animator.NormalizedTime(), 3, 0.01f);
}

TEST_F(AnimationTest, ExtendingLeavesTheSharedControllerAlone) {
    Animator& animator = Animate({{{"Idle", hold("Arm", 1)}}});
    const ControllerPtr shared = animator.Controller();
    // "Idle" is replaced by name and "Wave" is added, both for this animator alone.
    animator.Extend({{{"Idle", hold("Arm", 2)}, {"Wave", rise(1)}}});
    Step();
    EXPECT_EQ(Height(), 2);
    EXPECT_TRUE(animator.HasState("Wave"));
    EXPECT_EQ(shared->states.size(), 1u);

    animator.Play("Unknown");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimationTest, ClonesAndImitatorsPlayOnFromTheTrueRestPose) {
    Animator& animator = Animate({{{"Rise", rise(2)}}});
    // The arm is now 1 above its rest. Copies made here must still count from the rest at y = 1
    // and end at 1 + 2 = 3; counting from the raised pose, they would end at 4.
    Step(30);
    Transform& cloneArm = *Clone(animator).GetTransform().Find("Arm");
    SceneObject& piece = SceneObject::Create("Piece");
    Transform& pieceArm = Clone(arm, &piece.GetTransform());
    // Tracks find their bone by name.
    pieceArm.GetObject().SetName("Arm");
    piece.AddComponent<Animator>().Imitate(animator);
    animator.SetEnabled(false);
    Step(40);
    EXPECT_NEAR(Height(), 1, 1e-3f);
    EXPECT_EQ(cloneArm.LocalPosition().y, 3);
    EXPECT_EQ(pieceArm.LocalPosition().y, 3);
}

TEST_F(AnimationTest, TheMixerPlaysOverTheAnimatorAndTellsOfTheEnd) {
    Animator& animator = Animate({{{"Idle", hold("Arm", 5)}}});
    auto& mixer = figure.AddComponent<AnimationMixer>({animator});
    const ClipTransition lift{.clip = rise(1), .fade = 0.1f};
    int ends = 0;
    const MixerState state = mixer.Play(lift);
    state.SetSpeed(2);
    state.OnEndAsObservable().Subscribe(mixer, [&] { ++ends; });
    // Asking for the clip that already plays neither restarts it nor resets its speed, so 15
    // frames at double speed reach 0.5. The fade is over by then, and nothing of the 5 from "Idle"
    // is left.
    for (int frame = 0; frame < 15; ++frame, Step())
        mixer.Play(lift);
    EXPECT_NEAR(Height(), 0.5f, 1e-3f);
    EXPECT_EQ(ends, 0);
    Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(state.IsPlaying());

    const MixerState again = mixer.PlayFromStart(lift);
    again.Pause();
    again.OnEndAsObservable().Subscribe(mixer, [&] { ++ends; });
    Step(90);
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(ends, 1);
    // Playing a state takes the figure back from the mixer. The clip that was cut off tells of its
    // end too, though it was paused at its start.
    animator.Play("Idle");
    Step();
    EXPECT_EQ(Height(), 5);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationTest, GoalsBendTheArmAndHeadWithoutAddingUp) {
    Animator& animator = Animate();
    HandGoal& goal = animator.GetHandGoal(HandSide::Right);
    goal = {.position = {0, 1, 1}, .rotation = Quaternion::Euler(0, 90, 0), .positionWeight = 1, .rotationWeight = 1};
    animator.GetLookGoal() = {{1, 2, 1}, 1};
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), {0, 1, 1}));
    EXPECT_TRUE(IsNear(hand.Forward(), Vector3::Right));
    EXPECT_LT(forearm.Position().y, 1) << "the elbow hangs";
    EXPECT_TRUE(IsNear(head.Forward(), Vector3{1, 0, 1}.Normalized()));

    goal.positionWeight = 0.5f;
    // Half weight lies midway between the rest (2, 1, 0) and the goal (0, 1, 1). Ten frames give
    // the same as one because each starts from the rest pose, not from the last result.
    Step(10);
    EXPECT_TRUE(IsNear(hand.Position(), {1, 1, 0.5f}));
    // Out of reach, so the arm stretches straight up to 1 + 2 = 3.
    goal = {.position = {0, 9, 0}, .positionWeight = 1};
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), {0, 3, 0}, 0.01f));
    // A goal inside the shoulder gives no direction to reach in, and dividing by that zero
    // distance would yield NaN.
    goal.position = arm.Position();
    Step();
    EXPECT_TRUE(IsFinite(hand.Position()));
    goal = {};
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), {2, 1, 0}));
}

TEST_F(AnimationTest, TheWeaponArmLeansAfterItsTargetAndLetsGo) {
    const Vector3 beyondReach{0, 1, 2.2f};
    Transform& target = SceneObject::Create("Target", {.position = beyondReach}).GetTransform();
    // The target is 2.2 from the shoulder and the arm 2 long, so the spine has to lean. There is
    // no Animator here, so the component itself must undo its bend once the weight is 0.
    auto& ik = figure.AddComponent<WeaponArmIK>({.hand = hand, .target = target, .spine = figure.GetTransform()});
    Step(5);
    EXPECT_TRUE(IsNear(hand.Position(), beyondReach, 0.02f));
    ik.SetPositionWeight(0);
    Step();
    EXPECT_TRUE(IsNear(hand.Position(), {2, 1, 0}));
}

TEST_F(AnimationTest, ATimelineShowsAnyMomentAndItsCloneShowsItsOwnObjects) {
    Timeline scene;
    scene.Move(figure, {{0, {}}, {4, {4, 0, 0}, Ease::Linear}}).Show(head.GetObject(), 1, 2).Show(head.GetObject(), 3);
    Animator& animator = Animate({{{"Idle", hold("Arm", 9)}}});
    // The second clip fades in from 2 to 3 seconds, so at 2.5 the arm is midway between 2 and 4.
    // The 9 of "Idle" must not show through.
    scene.Play(animator, 0, hold("Arm", 2)).Play(animator, 2, hold("Arm", 4), 1);
    auto& director = Clone(figure.AddComponent<TimelineDirector>({scene}));
    const Transform& copy = director.GetTransform();
    EXPECT_EQ(director.Duration(), 4);
    EXPECT_FALSE(director.IsGraphValid());

    const struct {
        float time, height;
        bool showsHead;
    } moments[] = {{3.5f, 4, true}, {0.5f, 2, false}, {2.5f, 3, false}, {1, 2, true}};
    // The times jump back and forth, so each pose must follow from the time alone. A span includes
    // its start: the head shows at exactly 1.
    for (const auto& moment : moments) {
        director.SetTime(moment.time);
        director.Evaluate();
        EXPECT_NEAR(copy.Position().x, moment.time, 1e-4f);
        EXPECT_NEAR(copy.Find("Arm")->LocalPosition().y - 1, moment.height, 1e-4f);
        EXPECT_EQ(copy.Find("Head")->GetObject().IsActiveSelf(), moment.showsHead);
    }
    EXPECT_EQ(figure.GetTransform().Position(), Vector3::Zero);
    EXPECT_TRUE(director.IsGraphValid());
    director.Stop();
    EXPECT_FALSE(director.IsGraphValid());
}

TEST_F(AnimationTest, WrapModesDecideSignalsAndStopping) {
    // 75 frames at speed 2 cover 2.5 seconds of a one-second timeline. Loop hears two beats in
    // each of two full passes and one at the start of the third; None stops after one pass and
    // returns to 0.
    const struct {
        WrapMode mode;
        const char* heard;
        double time;
    } cases[] = {{WrapMode::Hold, "..", 1}, {WrapMode::Loop, ".....", 0.5}, {WrapMode::None, "..stop", 0}};
    for (const auto& expected : cases) {
        SceneObject& stage = SceneObject::Create("Stage");
        auto& receiver = stage.AddComponent<SignalReceiver>();
        auto& director = stage.AddComponent<TimelineDirector>(
            {Timeline().Raise(0, "Beat").Raise(0.5f, "Other").Raise(1, "Beat"), expected.mode, receiver, true});
        receiver.OnSignalAsObservable("Beat").Subscribe(stage, [this] { heard += "."; });
        director.OnStoppedAsObservable().Subscribe(stage, [this] { heard += "stop"; });
        director.SetSpeed(2);
        Step(75);
        EXPECT_EQ(std::exchange(heard, {}), expected.heard);
        EXPECT_NEAR(director.Time(), expected.time, 1e-3);
        // A looping director would go on adding beats to the next case.
        stage.SetActive(false);
    }
}

TEST_F(AnimationTest, AnActorPlaysOnAfterItsTimelineAndMayBeDestroyedUnderIt) {
    Animator& animator = Animate();
    // The lone key at 0.25 sets the timeline's length, yet the arm climbs on to 0.75 by frame 45.
    auto& director = SceneObject::Create("Stage").AddComponent<TimelineDirector>(
        {.timeline = Timeline().Play(animator, 0, rise(1, true)).Move(figure, {{0.25f, {}}}), .playsOnCreate = true});
    Step(45);
    EXPECT_NEAR(Height(), 0.75f, 0.02f);
    Destroy(figure);
    // The director goes back over tracks whose figure is gone; getting through these frames is the
    // test.
    director.SetTime(0);
    Step(3);
}

} // namespace
} // namespace Keldor
