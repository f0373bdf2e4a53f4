/*
 * Runs tasks and the waits that suspend them. A wait registers with the Scheduler, which later
 * calls Resume on the innermost task; as each task finishes, Finish passes control to the one
 * awaiting it. The running and dropped flags put off destruction until control has left the
 * coroutine.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Timeout.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Keldor {
namespace Detail {

TaskState& TaskState::Outermost() {
    return awaiting ? awaiting->Outermost() : *this;
}

std::coroutine_handle<> TaskState::Finish() noexcept {
    if (watcher)
        watcher->Wake();
    // If this task or one that awaits it was dropped while running, nothing further is resumed:
    // control returns to Resume, which destroys the dropped chain.
    for (const TaskState* task = this; task; task = task->awaiting)
        if (task->isDropped)
            return std::noop_coroutine();
    return awaiting ? awaiting->handle : std::noop_coroutine();
}

void TaskState::Resume() {
    // Found beforehand, because this task may be gone once the handle returns: its awaiting task
    // can go on in the same call and destroy it.
    TaskState& chain = Outermost();
    chain.isRunning = true;
    handle.resume();
    chain.isRunning = false;
    if (chain.isDropped || (chain.isDetached && chain.handle.done()))
        chain.Drop();
}

void TaskState::Drop() {
    isDropped = true;
    // A running coroutine cannot be destroyed; Resume calls Drop again when control comes back.
    if (isRunning)
        return;
    if (isDetached && error)
        Log::Exception(error);
    // Disposed first, so that a cancellation set off while the locals are destroyed does not drop
    // the task again.
    ownership.Dispose();
    handle.destroy();
}

void TaskState::Detach(const Owner& owner) {
    isDetached = true;
    if (handle.done() || owner.Token().IsCancelled())
        Drop();
    else
        ownership = owner.Token().Register([this] { Drop(); });
}

} // namespace Detail

Wait::Wait(std::optional<Stage> stage, CancellationToken token) : _stage(stage), _token(std::move(token)) {}
Wait::~Wait() {
    Scheduler::remove(*this);
}

void Wait::await_resume() const {
    _token.ThrowIfCancelled();
    if (_error)
        std::rethrow_exception(_error);
}

void Wait::Wake() {
    if (_task)
        Scheduler::add(Service<Scheduler>()._woken, *this);
}

void Wait::begin(Detail::TaskState& task) {
    _task = &task;
    // A staged wait has its token checked at each poll. One without a stage is never polled, so
    // cancellation has to wake it.
    if (_stage)
        Scheduler::add(Service<Scheduler>()._polled[static_cast<int>(*_stage)], *this);
    else
        _onCancel = _token.Register([this] { Wake(); });
}

WaitUntil::WaitUntil(std::function<bool()> condition, CancellationToken token, Stage stage)
    : Wait(stage, std::move(token)), _condition(std::move(condition)) {}

WaitUntil WaitWhile(std::function<bool()> condition, CancellationToken token, Stage stage) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token), stage);
}

WaitUntil Yield(Stage stage, CancellationToken token) {
    return WaitUntil([] { return true; }, std::move(token), stage);
}

WaitUntil NextFrame(CancellationToken token, Stage stage) {
    return WaitUntil([frame = Time::Frame()] { return Time::Frame() > frame; }, std::move(token), stage);
}

WaitUntil DelayFrames(int frames, CancellationToken token) {
    // Counted from the call, not from the co_await: with 3 frames asked for in frame 100, the wait
    // ends in frame 103.
    return WaitUntil([end = Time::Frame() + frames] { return Time::Frame() >= end; }, std::move(token));
}

WaitUntil Delay(float seconds, CancellationToken token) {
    return WaitUntil(Timeout::Scaled(seconds), std::move(token));
}
WaitUntil DelayReal(float seconds, CancellationToken token) {
    return WaitUntil(Timeout::Real(seconds), std::move(token));
}

AnyWait::AnyWait(std::vector<Task<>>& tasks) : Wait(std::nullopt, {}), _tasks(tasks) {
    for (Task<>& task : _tasks)
        if (task._state)
            task._state->watcher = this;
}

AnyWait::~AnyWait() {
    for (Task<>& task : _tasks)
        if (task._state)
            task._state->watcher = nullptr;
}

bool AnyWait::await_ready() const {
    for (const Task<>& task : _tasks)
        if (task.IsDone())
            return true;
    return _tasks.empty();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    while (!tasks.empty()) {
        // The temporary wait dies with this statement and clears the watchers before the list is
        // changed.
        co_await AnyWait(tasks);
        std::erase_if(tasks, [](Task<>& task) {
            // Called for its exception, which ends WhenAll at the first failure found.
            if (task.IsDone())
                task.await_resume();
            return task.IsDone();
        });
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    co_await AnyWait(tasks);
    // Clears the list as the body is left, by result or exception, so the others are dropped
    // before the awaiting task goes on.
    const Finally dropOthers([&] { tasks.clear(); });
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsDone()) {
            tasks[i].await_resume();
            co_return static_cast<int>(i);
        }
    }
    // Reached with an empty list, for which AnyWait is ready at once.
    co_return -1;
}

} // namespace Keldor
