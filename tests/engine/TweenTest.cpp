/*
 * Checks tweens and sequences by stepping whole frames of 1/60 second and comparing values at
 * moments that can be worked out by hand. Tweens write to a transform, body, widget or callback,
 * and the fixture's counter shows whether completion callbacks ran. Where no ease is set, the
 * expected values follow the default one, which has covered three quarters of the way at half
 * time. The later tests cover what ends a tween: its target, its owner, a kill or an exception.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

class TweenTest : public RuntimeTest {
protected:
    // Declared ahead of the transform, which is taken from it during member initialization.
    SceneObject& object = SceneObject::Create("Subject");
    Transform& subject = object.GetTransform();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnceOnTime) {
    const Tween tween = Tween::Move(subject, {4, 0, 0}, 1).SetRelative().SetDelay(0.5f).OnComplete(count);
    Step(15);
    // Moved during the delay of 30 frames, so the tween must start from here and end at 1 + 4 = 5.
    // At half time it is at 1 + 4 * 0.75 = 4.
    subject.SetPosition({1, 2, 0});
    Step(45);
    EXPECT_TRUE(IsNear(subject.Position(), {4, 2, 0}));
    Step(29);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(subject.Position(), Vector3(5, 2, 0));
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyoSwingsBackAndHoldsWhilePausedOrWhileTimeStands) {
    float angle = 0;
    const Tween swing = Tween::Float(object, 40, -40, 1, [&](float value) { angle = value; })
                            .SetEase(Ease::Linear)
                            .SetLoops(Tween::Endless, LoopMode::Yoyo);
    // 75 frames are 1.25 seconds, a quarter into the way back: -40 + 80 * 0.25 = -20.
    Step(75);
    EXPECT_NEAR(angle, -20, 0.01f);
    swing.Pause();
    Step(10);
    swing.Resume();
    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);
    // Neither the 10 paused frames nor the 10 at scale 0 count, so this completes 2 seconds, one
    // full swing.
    Step(45);
    EXPECT_NEAR(angle, 40, 0.01f);
}

TEST_F(TweenTest, CountsUpToTheExactLargeNumber) {
    int shown = 0;
    // A float cannot hold these numbers, as its neighbouring values lie 8 apart here;
    // interpolating in float would miss the end.
    Tween::Int(object, 100'000'001, 100'000'004, 0.1f, [&](int value) { shown = value; });
    Step(6);
    EXPECT_EQ(shown, 100'000'004);
}

TEST_F(TweenTest, EulerAnglesGoTheShortestWayUnlessRelative) {
    const struct {
        Vector3 from, to;
        bool isRelative;
        // From 350 to 30 the short way is +40, so half of it ends at 370, which is 10. The
        // relative full turn must not shrink to nothing, and the pitch beyond 90 must not be read
        // back in another Euler form.
        Vector3 halfWay;
    } cases[] = {{{0, 350, 0}, {0, 30, 0}, false, {0, 10, 0}},
                 {{100, 0, 0}, {140, 0, 0}, false, {120, 0, 0}},
                 {{0, 0, 0}, {0, 360, 0}, true, {0, 180, 0}}};
    for (const auto& c : cases) {
        subject.SetEulerAngles(c.from);
        const Tween turn = Tween::Rotate(subject, c.to, 1).SetEase(Ease::Linear);
        if (c.isRelative)
            turn.SetRelative();
        Step(30);
        EXPECT_LT(Angle(subject.Rotation(), Quaternion::Euler(c.halfWay)), 0.2f);
        // Otherwise this tween would go on turning the subject during the next case.
        turn.Kill();
    }
}

TEST_F(TweenTest, APunchPeaksAtAThirdAndLeavesTheScaleAsItWas) {
    subject.SetLocalScale(Vector3::All(2));
    Tween::PunchScale(subject, Vector3::All(0.5f), 0.3f);
    // 6 of 18 frames are the peak, 2 + 0.5. The end is compared exactly, so no rounding residue
    // may stay in the scale.
    Step(6);
    EXPECT_TRUE(IsNear(subject.LocalScale(), Vector3::All(2.5f)));
    Step(12);
    EXPECT_EQ(subject.LocalScale(), Vector3::All(2));
}

TEST_F(TweenTest, MovesBodiesAndFadesWidgets) {
    auto& body = object.AddComponent<RigidBody>({.isKinematic = true});
    auto& veil = SceneObject::Create("Veil").AddComponent<Widget>(Layout{});
    subject.SetPosition({1, 0, 0});
    Tween::Move(body, {0, 0, -2}, 0.5f).SetRelative();
    Tween::Fade(veil, 0, 1);
    Step(30);
    EXPECT_TRUE(IsNear(body.Position(), {1, 0, -2}));
    EXPECT_NEAR(veil.Alpha(), 0.25f, 1e-3f);
}

TEST_F(TweenTest, PathsPassThroughTheirWaypoints) {
    Tween::MoveAlong(subject, {{0, 0, 0}, {0, 1, 5}, {0, 0, 10}}, 1, PathKind::CatmullRom).SetEase(Ease::InOutSine);
    // InOutSine is at one half after half the time, which is the middle waypoint.
    Step(30);
    EXPECT_TRUE(IsNear(subject.Position(), {0, 1, 5}));
    Step(30);
    // The end point comes first, then the two control points; the start is the current position
    // (0, 0, 10). Half way, x is (0 + 0 + 3 * 4 + 4) / 8 = 2 and y is (3 * 4 + 3 * 4) / 8 = 3.
    Tween::MoveAlong(subject, {{4, 0, 10}, {0, 4, 10}, {4, 4, 10}}, 1, PathKind::CubicBezier).SetEase(Ease::Linear);
    Step(30);
    EXPECT_TRUE(IsNear(subject.Position(), {2, 3, 10}));
    Step(30);
    EXPECT_EQ(subject.Position(), Vector3(4, 0, 10));
}

TEST_F(TweenTest, ASequencePlaysInOrderEvenWithinOneFrame) {
    // The long run takes four parts of 0.5 seconds, exactly the 120 frames stepped. The short one
    // lasts 0.004 seconds and fits in a single frame, yet both callbacks must see the same
    // positions.
    for (const float length : {0.5f, 0.001f}) {
        subject.Place({});
        std::vector<float> seen;
        const auto look = [&] { seen.push_back(subject.Position().x); };
        Sequence(object)
            .Then(Tween::LocalMoveX(subject, 2, length).SetRelative())
            .With(Tween::LocalMoveY(subject, 3, length))
            .ThenCall(look)
            .ThenWait(length)
            .Then(Tween::LocalMoveX(subject, -1, length).SetRelative().SetDelay(length))
            .OnComplete(look);
        Step(120);
        EXPECT_EQ(seen, (std::vector<float>{2, 1}));
        EXPECT_EQ(subject.Position(), Vector3(1, 3, 0));
    }
}

TEST_F(TweenTest, ALoopingSequenceCallsBackInEveryRound) {
    Sequence(object)
        .ThenCall(count)
        .Then(Tween::LocalMoveX(subject, 1, 0.105f).SetRelative())
        .ThenCall(count)
        .SetLoops(3);
    Step(30);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(subject.Position().x, 1);
}

TEST_F(TweenTest, OneInASequenceIsCompleteFromItsEndUntilItsNextLoop) {
    const Tween first = Tween::LocalMoveX(subject, 1, 0.25f);
    Sequence(object).Then(first).Then(Tween::LocalMoveY(subject, 1, 0.25f)).SetLoops(2);
    Step(10);
    EXPECT_FALSE(first.IsComplete());
    Step(10);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_TRUE(first.IsActive());
    // Frame 32 is two frames into the second round, as a round takes 30.
    Step(12);
    EXPECT_FALSE(first.IsComplete());
}

TEST_F(TweenTest, KillingByTargetReachesIntoSequencesAndSparesOthers) {
    Transform& other = SceneObject::Create("Other").GetTransform();
    Tween::MoveY(subject, 1, 0.1f).OnComplete(count);
    Sequence(other).Then(Tween::Scale(subject, 2, 0.1f)).With(Tween::MoveY(other, 1, 0.1f));
    // Reaches the scale tween inside a sequence that belongs to the other object, while its
    // neighbour there runs on. A killed tween does not report completion.
    Tween::KillAll(subject);
    Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(subject.LocalScale(), Vector3::One);
    EXPECT_EQ(other.Position().y, 1);
}

TEST_F(TweenTest, NothingRunsOnceItsTargetOrOwnerIsGone) {
    SceneObject& owner = SceneObject::Create("Owner");
    Transform& survivor = SceneObject::Create("Survivor").GetTransform();
    const Tween direct = Tween::MoveY(subject, 1, 0.5f).OnComplete(count);
    Sequence(survivor).ThenWait(0.2f).Then(Tween::Scale(subject, 2, 0.1f).OnComplete(count));
    Tween::MoveY(survivor, 1, 0.5f).LinkTo(owner).OnComplete(count);
    // The wait lasts 12 frames, so the nested scale tween has not begun when its target goes.
    Step(3);
    Destroy(object);
    Destroy(owner);
    Step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(survivor.Position().y, 0.5f);
    // A handle to an ended tween can still be used; setting an ease does not revive it.
    EXPECT_FALSE(direct.SetEase(Ease::Linear).IsActive());
}

TEST_F(TweenTest, ACallbackMayEndItsOwnerKillItselfOrStartMore) {
    auto owner = std::make_unique<Lifetime>();
    // Resetting the owner in the first callback must stop the sequence there, before the second
    // callback and the completion.
    Sequence(*owner).ThenCall([&] { owner.reset(); }).ThenCall(count).OnComplete(count);
    // Declared first because the setter refers to the variable that the next statement assigns.
    Tween suicidal;
    suicidal = Tween::Float(object, 0, 1, 0, [&](float) { suicidal.Kill(); }).OnComplete(count);
    Transform& other = SceneObject::Create("Other").GetTransform();
    Tween::MoveY(subject, 1, 0).OnComplete([&] {
        Destroy(object);
        // Adds many tweens while the running ones are being worked through. Their target is
        // already marked for destruction, so none of them may complete.
        for (int i = 0; i < 100; ++i)
            Tween::MoveY(subject, 0, 0).OnComplete(count);
        Tween::MoveY(other, 2, 0);
    });
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other.Position().y, 2);
}

TEST_F(TweenTest, OneThatThrowsIsLoggedOnceAndTheOthersGoOn) {
    Tween::Float(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Tween::MoveY(subject, 1, 0.05f);
    // The failing tween would last 60 frames, so a single error after three shows that the first
    // throw ended it.
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(subject.Position().y, 1);
}

} // namespace
} // namespace Keldor
