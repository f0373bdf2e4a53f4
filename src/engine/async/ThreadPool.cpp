/*
 * Runs jobs on two background threads and lets a task on the frame loop wait for one by looking at
 * its future once a frame. Jobs travel through one queue under one mutex. RunOnWorker passes on
 * what its job throws, while RunAhead swallows it.
 */
#include "engine/async/Task.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Keldor {
namespace {

class ThreadPool {
public:
    ThreadPool() {
        for (std::jthread& worker : _workers)
            worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }

    std::future<void> Submit(std::function<void()> job) {
        const std::scoped_lock lock(_mutex);
        std::future<void> result = _jobs.emplace_back(std::move(job)).get_future();
        _hasJob.notify_one();
        return result;
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // Even after a stop request the wait returns true while a job is queued, so a worker ends
        // only once the queue is empty.
        while (_hasJob.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            std::packaged_task<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            // The job runs unlocked, or it would hold up both Submit and the other worker.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _hasJob;
    std::deque<std::packaged_task<void()>> _jobs;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
    // the queue still exist.
    std::jthread _workers[2];
};

} // namespace

Task<> RunOnWorker(std::function<void()> job) {
    std::future<void> result = Service<ThreadPool>().Submit(std::move(job));
    co_await NextFrame();
    // A deterministic run resumes after a set number of frames, however fast the thread was: with
    // 3, the wait above is the first and this loop adds two.
    if (Runtime::Current().GetDefinition().isDeterministic)
        for (int frame = 1; frame < Service<WorkerPacing>().frames; ++frame)
            co_await NextFrame();
    while (!Runtime::Current().GetDefinition().isDeterministic &&
           result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    // Blocks if the job is still running, which only a deterministic run can meet, and rethrows
    // what it threw.
    result.get();
}

// Returns at once, as dropping the future of a packaged task does not wait for it.
void RunAhead(std::function<void()> job) {
    // No one waits for the result, so nothing hears what the job throws: what it prepares is built again on demand.
    Service<ThreadPool>().Submit([job = std::move(job)] {
        try {
            job();
        } catch (...) {
        }
    });
}

} // namespace Keldor
