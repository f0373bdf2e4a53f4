/*
 * Drives the engine's scene layer frame by frame and checks life-cycle order, references,
 * transforms, cloning, scene loading, resource paths and input. Tracer components and subscribers
 * append words to one shared trace, which a test compares as a whole, so a missing, extra or
 * misplaced call fails it. Destruction and queued input take effect during a step, so the number
 * of steps before an expectation is part of what is tested. The step counts rely on a test frame
 * of 1/60 second.
 */
#include "engine/async/Routine.h"
#include "engine/async/Subject.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Entries start with the object's name: "b." yields "b.create", an empty name plain "create".
// OnStage writes a fixed word, which fits only while stepAt names that one stage.
struct Tracer : Component {
    explicit Tracer(Trace& trace) : trace(trace) { stepAt(Stage::Animation); }
    void OnCreate() override {
        note("create");
        if (onCreate)
            onCreate();
    }
    void OnEnable() override { note("enable"); }
    void OnFirstFrame() override { note("first"); }
    void OnFixedStep() override { note("fixed"); }
    void OnUpdate() override { note("update"); }
    void OnStage(Stage) override { note("animation"); }
    void OnLateUpdate() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void note(const char* what) { trace.push_back(Name() + what); }

    Trace& trace;
    std::function<void()> onCreate;
};

struct Linker : Component {
    std::vector<Ref<Transform>> targets;
    Ref<Linker> peer;
    Subject<> pinged;
};

/// A base of its own, so that the trace outlasts the run.
struct TraceHolder {
    Trace trace;
};
// TraceHolder has to stay the first base: bases are destroyed in reverse order, so RuntimeTest
// goes while the trace still exists.
class SceneTest : protected TraceHolder, public RuntimeTest {};

Routine noteEachStep(Trace& trace) {
    for (;;) {
        trace.emplace_back("routine");
        co_yield Rest::Frame();
    }
}

TEST_F(SceneTest, AFrameRunsInOrderAndDestroysLast) {
    auto& tracer = SceneObject::Create("").AddComponent<Tracer>(trace);
    EveryFrame().Subscribe(tracer, [&] { trace.emplace_back("task"); });
    EveryFrame(Stage::EndOfFrame).Subscribe(tracer, [&] { trace.emplace_back("end"); });
    // The routine runs to its first co_yield right here, which puts one "routine" ahead of
    // "first"; the next comes after "update".
    StartRoutine(tracer, noteEachStep(trace));
    // Destruction waits for the end of the frame, so the object still lives through the first of
    // the two steps. The second step adds nothing to the trace.
    Destroy(tracer.GetObject());
    Step(2);
    EXPECT_THAT(trace, ElementsAre("create", "enable", "routine", "first", "fixed", "task", "update", "routine",
                                   "animation", "late", "end", "disable", "destroy"));
}

TEST_F(SceneTest, LongFramesAreCappedAndCatchUpInFixedSteps) {
    SceneObject::Create("").AddComponent<Tracer>(trace);
    // One frame of 3 seconds: real time takes all of it, while the game's delta stops at MaxDelta.
    Runtime::Current().Step(3);
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
    EXPECT_EQ(Time::RealNow(), 3);
    EXPECT_THAT(trace, testing::Contains("fixed").Times(6));
}

TEST_F(SceneTest, CreationRunsForAllThatWasActiveWhenBuilt) {
    SceneObject& root = Instantiate([&]() -> SceneObject& {
        SceneObject& built = SceneObject::Create("a.");
        // The hook is set after AddComponent and still runs, because Instantiate holds creation
        // back until the builder returns. Switching the root off in it stops both enables, but not
        // the creation of "b.".
        built.AddComponent<Tracer>(trace).onCreate = [&built] { built.SetActive(false); };
        built.AddChild("b.").AddComponent<Tracer>(trace);
        built.AddChild("c.").AddComponent<Tracer>(trace).GetObject().SetActive(false);
        return built;
    });
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a.create", "b.create"));
    root.SetActive(true);
    // "c." was switched off itself, so activating the root is not enough; its creation has been
    // waiting for this call.
    root.GetTransform().Find("c.")->GetObject().SetActive(true);
    EXPECT_THAT(trace, ElementsAre("a.enable", "b.enable", "c.create", "c.enable"));
}

TEST_F(SceneTest, ExceptionsAreLoggedAndAFailedTemplateLeavesNothing) {
    Instantiate([&]() -> Tracer& {
        auto& tracer = SceneObject::Create("").AddComponent<Tracer>(trace);
        tracer.onCreate = [] { throw std::runtime_error("broken"); };
        return tracer;
    });
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    // Unlike an exception in OnCreate, one from the builder reaches the caller, and both objects
    // made so far are dropped.
    const auto failing = []() -> SceneObject& {
        SceneObject::Create("Half").AddChild("Built");
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(Instantiate(failing), std::runtime_error);
    Step();
    // The one left is the tracer's object, which outlives its failed OnCreate.
    EXPECT_EQ(AllObjects().size(), 1u);
}

TEST_F(SceneTest, ARefDiesWithItsObjectAndStaysDead) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<Transform> child = parent->AddChild("Child").GetTransform();
    Destroy(*parent, 0.5f);
    // Half a second is 30 frames: alive after 29, gone after the next.
    Step(29);
    EXPECT_TRUE(child);
    Step();
    // New objects must not bring the old references back to life, even if they take over the freed
    // places.
    SceneObject::Create("Tenant").AddChild("Tenant");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Position(), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Transform& parent = SceneObject::Create("", {{1, 2, 3}, {0, 90, 0}, Vector3::All(2)}).GetTransform();
    Transform& child = SceneObject::Create("", {{1, 2, 7}, {30, 0, 0}}).GetTransform();
    // The child is 4 ahead of the parent in world space. Undoing the 90 degree turn gives (-4, 0,
    // 0), and undoing the scale of 2 gives (-2, 0, 0).
    child.SetParent(parent);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(IsNear(child.Forward(), Quaternion::Euler(30, 0, 0) * Vector3::Forward));
    EXPECT_TRUE(IsNear(child.WorldScale(), Vector3::One));
    parent.Translate(Vector3::Up);
    EXPECT_TRUE(IsNear(child.Position(), {1, 3, 7}));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, CloneRepointsInnerReferencesAndCopiesNoSubscription) {
    Transform& outside = SceneObject::Create("Outside").GetTransform();
    auto& original = SceneObject::Create("Spear").AddComponent<Linker>();
    auto& tip = original.GetObject().AddChild("Tip").AddComponent<Linker>();
    original.targets = {tip.GetTransform(), outside};
    original.peer = tip;
    // The subscriber is an object that survives, so a copied subscription would show up as "ping".
    original.pinged.Subscribe(outside, [&] { trace.emplace_back("ping"); });

    Linker& copy = Clone(original);
    Destroy(original.GetObject());
    copy.pinged.Emit();
    Step();
    EXPECT_EQ(copy.Name(), "Spear(Clone)");
    EXPECT_EQ(copy.targets[0].Get(), copy.GetTransform().Find("Tip"));
    EXPECT_EQ(copy.targets[1].Get(), &outside);
    EXPECT_EQ(copy.peer->GetTransform().Parent(), &copy.GetTransform());
    EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatPersists) {
    Scenes::Add("First", [] { SceneObject::Create("Gone"); });
    Scenes::Add("Second", [] { SceneObject::Create("New"); });
    SceneObject& kept = SceneObject::Create("Kept");
    kept.Persist();
    Scenes::OnUnloadedAsObservable().Subscribe(kept, [&](const std::string& name) { trace.push_back(name); });
    Scenes::Load(0);
    // Only leaving "First" is reported; the load that brought it in adds no name to the trace.
    Step();
    const Task<> load = Scenes::LoadAsync("Second");
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    for (const SceneObject* object : AllObjects())
        trace.push_back(object->Name());
    EXPECT_THAT(trace, ElementsAre("First", "Kept", "New"));
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

TEST_F(SceneTest, ResourcePathsStayInsideTheAssets) {
    for (const char* path : {"../README.md", "Days/../../README.md", "/etc/passwd"})
        EXPECT_THROW(Resources::ReadFile(path), std::invalid_argument) << path;
    EXPECT_FALSE(Resources::ReadFile("Missing.json"));
}

TEST_F(SceneTest, AShortTapTakesTwoFramesAndASwallowedTouchStaysHidden) {
    auto& queue = Service<InputQueue>();
    queue.Press({5, 6});
    queue.Release();
    // Press and release were queued before the same frame, yet they show up in two successive
    // ones, so a quick tap is not lost.
    Step();
    EXPECT_TRUE(Input::IsPressed() && Input::IsHeld() && !Input::IsReleased());
    Step();
    EXPECT_TRUE(!Input::IsPressed() && !Input::IsHeld() && Input::IsReleased());

    Subscription card = queue.Swallow();
    queue.Press({7, 8});
    Step();
    EXPECT_TRUE(queue.Pointer().isPressed && !Input::IsPressed());
    // The touch began while swallowed, so its release stays hidden although the card is gone by
    // then.
    card.Dispose();
    queue.Release();
    Step();
    EXPECT_FALSE(Input::IsReleased());
}

} // namespace
} // namespace Keldor
