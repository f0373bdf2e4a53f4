#pragma once

#include "engine/async/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"

#include <coroutine>
#include <optional>
#include <utility>
#include <vector>

namespace Keldor {

class Wait;
template <class T = void>
class Task;

namespace Detail {

/// What every task's coroutine carries. Tasks that await each other form a chain, which its outermost one owns.
struct TaskState {
    struct FinalAwaiter : std::suspend_always {
        TaskState& state;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return state.Finish(); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    TaskState& Outermost();
    std::coroutine_handle<> Finish() noexcept;
    void Resume();
    /// Destroys the coroutine; one that is running right now goes at its next wait.
    void Drop();
    void Detach(const Owner& owner);

    std::coroutine_handle<> handle;
    TaskState* awaiting = nullptr;
    Wait* watcher = nullptr;
    std::exception_ptr error;
    Subscription ownership;
    bool isRunning = false, isDropped = false, isDetached = false;
};

template <class T>
struct TaskResult : TaskState {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() {}
    void Take() {}
};

} // namespace Detail

/// A coroutine that starts at once and runs to its first real wait. Await it, keep it, or detach it to an owner: a
/// task that is destroyed runs no more of its code, though its locals are destroyed (see Finally).
///
/// Take parameters by value, and never make a capturing lambda a task: a reference or a capture dangles at the
/// first wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// No task; it counts as done.
    Task() = default;
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        const Task replaced(std::exchange(_state, std::exchange(other._state, nullptr)));
        return *this;
    }
    ~Task() {
        if (_state)
            _state->Drop();
    }

    bool IsDone() const { return !_state || _state->handle.done(); }

    /// Lets the task run on by itself until it ends or `owner` is gone. What it throws is logged.
    void Detach(const Owner& owner) && {
        if (_state)
            std::exchange(_state, nullptr)->Detach(owner);
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> outer) {
        _state->awaiting = &outer.promise();
    }
    /// The result of a task that is done, or what it threw.
    T await_resume() {
        if (_state && _state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return _state->Take();
    }

private:
    friend class AnyWait;
    explicit Task(promise_type* state) : _state(state) {}

    promise_type* _state = nullptr;
};

/// The base of everything a task can wait for. It lives in the waiting coroutine, and leaves the scheduler with it.
class [[nodiscard]] Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    virtual ~Wait();

    bool await_ready() const { return _token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        begin(task.promise());
    }
    void await_resume() const;

    /// Ends the wait later in this frame, after the stage that is running.
    void Wake();

protected:
    /// With a stage, `isOver` is asked there each frame; without, the wait lasts until Wake.
    Wait(std::optional<Stage> stage, CancellationToken token);
    virtual bool isOver() { return false; }

private:
    friend class Scheduler;
    void begin(Detail::TaskState& task);

    std::optional<Stage> _stage;
    CancellationToken _token;
    Subscription _onCancel;
    Detail::TaskState* _task = nullptr;
    std::exception_ptr _error;
    std::vector<Wait*>* _list = nullptr;
    std::size_t _index = 0;
};

/// Waits until the condition holds. It is first tested at the next `stage`, never at once.
class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {}, Stage stage = Stage::Update);

private:
    bool isOver() override { return _condition(); }
    std::function<bool()> _condition;
};

WaitUntil WaitWhile(std::function<bool()> condition, CancellationToken token = {}, Stage stage = Stage::Update);
/// Until the next time `stage` comes round, which may be later in this frame.
WaitUntil Yield(Stage stage = Stage::Update, CancellationToken token = {});
/// Until `stage` of the next frame.
WaitUntil NextFrame(CancellationToken token = {}, Stage stage = Stage::Update);
WaitUntil DelayFrames(int frames, CancellationToken token = {});
/// Seconds of scaled time. Even a delay of zero lasts until the next frame.
WaitUntil Delay(float seconds, CancellationToken token = {});
WaitUntil DelayReal(float seconds, CancellationToken token = {});

/// The wait behind WhenAny.
class AnyWait : public Wait {
public:
    explicit AnyWait(std::vector<Task<>>& tasks);
    ~AnyWait() override;
    bool await_ready() const;

private:
    std::vector<Task<>>& _tasks;
};

Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends as the first of the tasks ends, with its index or its exception. The others are dropped.
Task<int> WhenAny(std::vector<Task<>> tasks);

namespace Detail {
template <class... Tasks>
std::vector<Task<>> ListOf(Tasks... tasks) {
    std::vector<Task<>> list;
    (list.push_back(std::move(tasks)), ...);
    return list;
}
} // namespace Detail

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
    return WhenAll(Detail::ListOf(std::move(first), std::move(rest)...));
}
template <class... Rest>
Task<int> WhenAny(Task<> first, Rest... rest) {
    return WhenAny(Detail::ListOf(std::move(first), std::move(rest)...));
}

/// Awaits a task and gives true, instead of throwing, if it was cancelled.
template <class T>
Task<bool> WasCancelled(Task<T> task) {
    try {
        co_await task;
    } catch (const OperationCancelled&) {
        co_return true;
    }
    co_return false;
}

/// Runs `job` on a worker thread; the task goes on in a later frame, on the main thread, and throws what the job
/// threw. The job may outlast the task, so it must share ownership of all it touches, and never touch the scene.
Task<> RunOnWorker(std::function<void()> job);

/// Starts `job` on a worker thread and waits for nothing, so that something built once is ready before it is asked
/// for. The job must touch no scene and no service, only what guards itself, such as a function's `static const`.
void RunAhead(std::function<void()> job);

/// A run-long service: under a deterministic runtime, the frames that work handed to the thread pool takes to come
/// back. A test raises it to see how the game bears a slow worker.
struct WorkerPacing {
    int frames = 1;
};

} // namespace Keldor
