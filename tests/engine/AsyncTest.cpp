/*
 * Drives tasks, streams and routines frame by frame and checks what ran, in what order, and what
 * was dropped. The fixture's small coroutines write numbers to `seen` when they get past their
 * wait, so a missing number means that a task was cancelled or failed. `cleanUps` counts the
 * wrapping tasks that were unwound, however they ended. Tasks are detached to an owner, either a
 * Lifetime or a scene object, and end with it.
 */
#include "engine/async/Routine.h"
#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"
#include "support/RuntimeTest.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace Keldor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AsyncTest : public RuntimeTest {
public:
    Task<> NoteAfter(float seconds, int value, CancellationToken token = {}) {
        co_await Delay(seconds, token);
        seen.push_back(value);
    }
    Task<> NoteFirst(Observable<int> stream, CancellationToken token = {}) {
        seen.push_back(co_await stream.FirstAsync(token));
    }
    // Holds the first task by value, so dropping this one drops that one too. The Finally runs on
    // completion, cancellation and error alike, while the number is noted on completion alone.
    Task<> Then(Task<> first, int value) {
        const Finally cleanUp([this] { ++cleanUps; });
        co_await first;
        seen.push_back(value);
    }
    // Waits a frame first, so the caller can finish its setup before the action runs.
    Task<> Do(std::function<void()> action) {
        co_await NextFrame();
        action();
    }
    auto Note() {
        return [this](int value) { seen.push_back(value); };
    }

    std::vector<int> seen;
    int cleanUps = 0;
    Subject<int> subject;
    // Declared last and so destroyed first: tasks that go with it can still write to `seen` and
    // `cleanUps`.
    Lifetime owner;
};

TEST_F(AsyncTest, DelaysFollowTheirClocks) {
    NoteAfter(0.5f, 1).Detach(owner);
    Step(29);
    EXPECT_THAT(seen, IsEmpty());
    Time::SetScale(0);
    // The lambda captures nothing, because the closure dies with this statement while its
    // coroutine still runs.
    const Task<> real = []() -> Task<> { co_await DelayReal(1); }();
    Step(60);
    EXPECT_TRUE(real.IsDone() && seen.empty());
    Time::SetScale(1);
    // The thirtieth scaled frame completes the half second; the 60 frames at scale 0 did not
    // count.
    Step();
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(AsyncTest, CancellationIsSilentButErrorsAreLogged) {
    const CancellationSource source;
    const auto linked = CancellationSource::Linked({source.Token(), CancellationToken{}});
    Then(NoteAfter(1, 1, linked.Token()), 2).Detach(owner);
    Then(NoteFirst(subject.AsObservable(), source.Token()), 3).Detach(owner);
    Then(Do([] { throw std::runtime_error("broken"); }), 4).Detach(owner);
    source.Cancel();
    Step();
    EXPECT_EQ(cleanUps, 3);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(AsyncTest, NothingOutlivesItsOwner) {
    SceneObject& object = SceneObject::Create("Level");
    Then(NoteAfter(0.1f, 1), 2).Detach(object);
    Then(NoteFirst(subject.AsObservable()), 3).Detach(object);
    Timer(0.1f).Subscribe(object, [this] { seen.push_back(4); });
    subject.Subscribe(object, Note());
    Destroy(object);
    Step();
    // The job is still asleep when its owner ends. It shares ownership of the result, so it can
    // write there after the task is gone.
    const auto slowJob = [result = std::make_shared<int>(0)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        *result = 1;
    };
    Then(RunOnWorker(slowJob), 5).Detach(owner);
    owner.End();
    subject.Emit(6);
    StepSeconds(1);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(cleanUps, 3);
}

TEST_F(AsyncTest, ATaskMayEndItsOwnOwner) {
    Then(Do([this] { owner.End(); }), 1).Detach(owner);
    Step(2);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(AsyncTest, WorkerJobsComeBackInTheNextFrame) {
    // Starts as the test's own thread, so the check below fails unless the job really wrote
    // another one.
    const auto thread = std::make_shared<std::thread::id>(std::this_thread::get_id());
    Then(RunOnWorker([thread] { *thread = std::this_thread::get_id(); }), 1).Detach(owner);
    EXPECT_THAT(seen, IsEmpty());
    Step();
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_NE(*thread, std::this_thread::get_id());

    // A finished job is now held back until the third frame.
    Service<WorkerPacing>().frames = 3;
    Then(RunOnWorker([] {}), 2).Detach(owner);
    Step(2);
    EXPECT_THAT(seen, ElementsAre(1));
    Step();
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(AsyncTest, WorkRunAheadGoesOnAWorkerAndSwallowsWhatItThrows) {
    std::promise<std::thread::id> ran;
    std::future<std::thread::id> thread = ran.get_future();
    RunAhead([] { throw std::runtime_error("Nobody hears this."); });
    RunAhead([&ran] { ran.set_value(std::this_thread::get_id()); });
    // The time limit makes a lost job fail the test instead of hanging it.
    ASSERT_EQ(thread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
}

TEST_F(AsyncTest, WhenAnyDropsTheLosersAndWhenAllWaitsForAll) {
    Task<int> race = WhenAny(NoteAfter(0.3f, 1), NoteAfter(0.1f, 2));
    Then(WhenAll(NoteAfter(0.4f, 3), NoteAfter(0.2f, 4)), 5).Detach(owner);
    // Long enough for the loser of the race to note its 1 at 0.3 if it were still running. The
    // result is the winner's index, counted from 0.
    StepSeconds(0.4f);
    EXPECT_THAT(seen, ElementsAre(2, 4, 3, 5));
    EXPECT_EQ(race.await_resume(), 1);
}

TEST_F(AsyncTest, AStreamWakesATaskLaterInTheSameFrame) {
    NoteFirst(subject.AsObservable()).Detach(owner);
    // The waiting task takes the first value, 1, but resumes after this action has returned, so 0
    // is noted before it.
    Do([this] {
        subject.Emit(1);
        subject.Emit(2);
        seen.push_back(0);
    }).Detach(owner);
    Step();
    EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST_F(AsyncTest, AHandlerMayDestroyTheSubjectOrOtherSubscriptions) {
    auto doomed = std::make_unique<Subject<int>>();
    Subscription second;
    // Runs first and removes both the next handler and the subject in the middle of its own Emit.
    // The handler behind it must stay silent, and the task waiting on the stream is cancelled, not
    // left hanging.
    doomed->Subscribe(owner, [&] {
        second.Dispose();
        doomed.reset();
    });
    second = doomed->AsObservable().Listen(Note());
    Then(NoteFirst(doomed->AsObservable()), 9).Detach(owner);
    doomed->Emit(1);
    Step();
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(AsyncTest, OperatorsKeepStateForEachSubscriber) {
    ReactiveProperty<int> health(3);
    // A new subscriber gets the current value at once, and Skip drops it. Both subscriptions below
    // start from `changes`, and each needs a skip count of its own.
    const auto changes = health.AsObservable().Skip(1).Select([](int value) { return value * 10; });
    Merge(changes, subject.AsObservable().ThrottleFirst(0.5f)).Subscribe(owner, Note());
    changes.Where([](int value) { return value < 20; }).First().Subscribe(owner, Note());
    // Setting 3 again is no change. 2 gives 20; 1 gives 10 to both subscribers; 0 reaches the
    // merged one alone, as First has had its value.
    for (const int value : {3, 2, 1, 0})
        health.SetValue(value);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre(20, 10, 10, 0));
    for (const int value : {1, 2, 3}) {
        subject.Emit(value);
        // The values come at 0, 0.25 and 0.5 seconds, so the half-second throttle drops the 2.
        StepSeconds(0.25f);
    }
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

Routine count(std::vector<int>& seen, int from) {
    seen.push_back(from);
    co_yield Rest::Seconds(0.5f);
    seen.push_back(from + 1);
}

Routine countTwice(std::vector<int>& seen) {
    co_yield count(seen, 0);
    co_yield count(seen, 10);
}

TEST_F(AsyncTest, RoutinesNestAndStopWithTheirObjectWhileTasksGoOn) {
    SceneObject& object = SceneObject::Create("Level");
    StartRoutine(object.GetTransform(), countTwice(seen));
    NoteAfter(2, 99).Detach(object);
    StepSeconds(0.5f);
    // Switching off ends the routine for good: 11 was due half a second later and never comes,
    // although the object is active again. The task is bound to the object's life, not its
    // activity.
    object.SetActive(false);
    object.SetActive(true);
    StepSeconds(2);
    EXPECT_THAT(seen, ElementsAre(0, 1, 10, 99));
}

} // namespace
} // namespace Keldor
