/*
 * Checks helpers for ranges, sequences, vectors, transforms, tweens, streams and cameras, stepping
 * frames where they need time. The tests share a root object, which owns most subscriptions, and a
 * counter raised by `count`, so a callback is proved by the number of calls. The camera fixture
 * adds a brain and two virtual cameras to that root and steps once with only `from` active, so
 * that each test begins before a switch.
 */
#include "framework/Extensions.h"

#include "framework/CameraExtensions.h"
#include "framework/RangeFloat.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

class ExtensionsTest : public RuntimeTest {
protected:
    SceneObject& root = SceneObject::Create("Level");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(ExtensionsTest, ARangeHoldsBothEndsAndRefusesReversedOnes) {
    EXPECT_THROW(RangeFloat(2, 1), std::out_of_range);
    const RangeFloat range(0.4f, 0.6f);
    EXPECT_TRUE(range.Contains(0.4f) && range.Contains(0.6f));
    EXPECT_FALSE(range.Contains(0.3999f));
    EXPECT_EQ(range.Clamp(9), 0.6f);
}

TEST_F(ExtensionsTest, SequencesAreSampledShuffledAndWalked) {
    using namespace IEnumerableExtensions;
    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8}, hits(numbers.size());
    EXPECT_THAT(Shuffle(numbers), testing::AllOf(testing::UnorderedElementsAreArray(numbers), testing::Ne(numbers)));
    // Number n is counted at index n - 1. With even chances, 200 draws miss a given number with a
    // probability of (7/8)^200, about 2.5e-12.
    for (int i = 0; i < 200; ++i)
        ++hits.at(Sample(numbers) - 1);
    EXPECT_THAT(hits, testing::Each(testing::Gt(0)));
    EXPECT_THROW(Sample(std::vector<int>()), std::out_of_range);
    // The number at index i is i + 1, so taking the index away leaves 1 everywhere.
    EXPECT_THAT(ForEach(numbers, [](int& number, int index) { number -= index; }), testing::Each(1));
}

TEST_F(ExtensionsTest, AVectorsComponentIsReplacedByValueOrByFunction) {
    using namespace VectorExtensions;
    // The inner call makes (1, 2, 9) of (1, 2, 3), then the outer one turns y from 2 to -2.
    EXPECT_EQ(Y(Z(Vector3(1, 2, 3), 9), [](float y) { return -y; }), Vector3(1, -2, 9));
}

TEST_F(ExtensionsTest, SyncEndsAtThePoseOfTheMomentItWasBuilt) {
    Transform& dest = SceneObject::Create("Dest", {.position = {1, 2, 3}}).GetTransform();
    dest.SetEulerAngles({0, 90, 0});
    TransformExtensions::DOSync(root.GetTransform(), dest, 0.5f);
    // Moves the destination after the tween is built; the root must still arrive at the earlier
    // pose.
    dest.Place({});
    Step(30);
    EXPECT_TRUE(IsNear(root.GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(root.GetTransform().Forward(), Vector3::Right));
}

TEST_F(ExtensionsTest, OnlyTheLastSubscriberHearsOfACompletionAndNobodyOfAKill) {
    const Tween tween = Tween::MoveY(root.GetTransform(), 1, 0.1f), killed = Tween::Scale(root.GetTransform(), 2, 0.1f);
    const Observable<> completion = TweenExtensions::OnCompleteAsObservable(tween);
    // The next subscription takes this one's place, so this callback must not run.
    completion.Subscribe(root, [] { ADD_FAILURE(); });
    completion.Subscribe(root, count);
    TweenExtensions::OnCompleteAsObservable(killed).Subscribe(root, [] { ADD_FAILURE(); });
    killed.Kill();
    Step(10);
    EXPECT_EQ(calls, 1);
    // The tween is over by now, so the subscriber is called at once, without a step.
    completion.Subscribe(root, count);
    EXPECT_EQ(calls, 2);

    const Tween first = Tween::MoveY(root.GetTransform(), 2, 0.1f);
    // The wait keeps the sequence running after `first` has ended, so the completion heard below
    // is that of the part, not of the whole.
    Sequence(root).Then(first).ThenWait(1);
    Step(10);
    TweenExtensions::OnCompleteAsObservable(first).Subscribe(root, count);
    EXPECT_EQ(calls, 3);
}

TEST_F(ExtensionsTest, AStreamCancelsItsTokenByItsFirstValueOrItsEndWhileItsOwnerLasts) {
    using IObservableExtensions::ToCancellationToken;
    Subject<> event;
    const CancellationToken byValue = ToCancellationToken(event.AsObservable(), true, root);
    const CancellationToken byEnd = ToCancellationToken(event.AsObservable(), false, root);
    event.Emit();
    EXPECT_TRUE(byValue.IsCancelled());
    EXPECT_FALSE(byEnd.IsCancelled());
    event.Complete();
    EXPECT_TRUE(byEnd.IsCancelled());
    EXPECT_TRUE(ToCancellationToken(ReactiveProperty<int>(1).AsObservable(), true, root).IsCancelled());

    Subject<> later;
    // The optional lets the owner's life end at reset(), before the value is emitted.
    std::optional<Lifetime> owner(std::in_place);
    const CancellationToken orphaned = ToCancellationToken(later.AsObservable(), true, *owner);
    owner.reset();
    later.Emit();
    EXPECT_FALSE(orphaned.IsCancelled());
}

class CameraExtensionsTest : public ExtensionsTest {
protected:
    // This body runs after the members below are initialised, so `to` exists already, and the
    // Camera joins the root after the brain.
    CameraExtensionsTest() {
        root.AddComponent<Camera>({});
        to.GetObject().SetActive(false);
        Step();
    }

    CameraBrain& brain = root.AddComponent<CameraBrain>({.customBlends = {{{"*", "To", {BlendStyle::Linear, 1}}}}});
    VirtualCamera& from = root.AddChild("From").AddComponent<VirtualCamera>({});
    VirtualCamera& to = root.AddChild("To").AddComponent<VirtualCamera>({});
};

TEST_F(CameraExtensionsTest, ASwitchEndsAfterTheBrainsOwnBlend) {
    VirtualCameraExtensions::BlendAsync(from, to).Subscribe(root, count);
    // The table's blend takes 1 second, or 60 frames: nothing is heard after 59, one call after
    // 62.
    Step(59);
    EXPECT_EQ(calls, 0);
    Step(3);
    EXPECT_EQ(calls, 1);
    brain.SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(brain);
    EXPECT_FALSE(to.GetObject().IsActiveSelf());
}

TEST_F(CameraExtensionsTest, ATimedSwitchOverridesTheTableAndLeavesItAsItWas) {
    const CameraBrain::BlendTable before = brain.CustomBlends();
    VirtualCameraExtensions::BlendAsync(from, to, 0, BlendStyle::Cut).Subscribe(root, count);
    CustomBlend found;
    // An entry under these exact names exists only while the switch lasts; afterwards the lookup
    // fails and `found` gets the default blend.
    EXPECT_TRUE(CameraBrainExtensions::TryGetCustomBlend(brain, "From", "To", found));
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CameraBrainExtensions::TryGetCustomBlend(brain, "From", "To", found));
    EXPECT_EQ(found.blend, brain.DefaultBlend());

    // Disposing the subscription cuts the switch short, and the table must be as before in that
    // case too.
    VirtualCameraExtensions::BlendAsync(to, from, 5, BlendStyle::Linear).Listen(count).Dispose();
    EXPECT_EQ(brain.CustomBlends(), before);
}

TEST_F(CameraExtensionsTest, ABlendIsLookedUpByExactNamesAndOneWithoutANameIsNotFoundButGiven) {
    const CustomBlend unnamed{"", "To", {BlendStyle::EaseIn, 2}};
    CameraBrainExtensions::InsertCustomBlend(brain, unnamed);
    CustomBlend found;
    EXPECT_FALSE(CameraBrainExtensions::TryGetCustomBlend(brain, "", "To", found));
    EXPECT_EQ(found, unnamed);
    // The table has a "*" entry for "To", yet the lookup wants the exact name and answers false.
    EXPECT_FALSE(CameraBrainExtensions::TryGetCustomBlend(brain, "Other", "To", found));
    EXPECT_EQ(found.blend, brain.DefaultBlend());
}

TEST_F(CameraExtensionsTest, ALevelMayBeDestroyedInMidSwitch) {
    const Subscription waiting = VirtualCameraExtensions::BlendAsync(from, to, 1, BlendStyle::Linear).Listen(count);
    // The switch would need 60 frames; the level goes after 5, and 90 more must pass without a
    // call.
    Step(5);
    Destroy(root);
    Step(90);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Keldor
