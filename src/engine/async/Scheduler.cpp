/*
 * Keeps waits as bare pointers in one list per stage, plus one for woken waits. Each wait knows
 * its list and index, so it can leave at any moment by emptying its slot. Slots move only in
 * compact, after a pass, which keeps indexes valid while tasks run.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/Task.h"

namespace Keldor {

void Scheduler::Poll(Stage stage) {
    List& list = _polled[static_cast<int>(stage)];
    // Waits that begin during this pass are left for the next.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i])
            continue;
        try {
            if (!list[i]->_token.IsCancelled() && !list[i]->isOver())
                continue;
        } catch (...) {
            if (list[i])
                list[i]->_error = std::current_exception();
        }
        // Asked again, since the condition itself may have destroyed the wait.
        if (list[i])
            resume(*list[i]);
    }
    compact(list);
}

void Scheduler::ResumeWoken() {
    // Tasks that wake each other without end must not hold the frame up.
    constexpr std::size_t MostAtOnce = 10'000;
    // The size is read anew each turn, so waits woken meanwhile are resumed too; those beyond the
    // limit stay for the next call.
    for (std::size_t i = 0; i < _woken.size() && i < MostAtOnce; ++i)
        if (_woken[i])
            resume(*_woken[i]);
    compact(_woken);
}

void Scheduler::add(List& list, Wait& wait) {
    remove(wait);
    wait._list = &list;
    wait._index = list.size();
    list.push_back(&wait);
}

void Scheduler::remove(Wait& wait) {
    if (List* list = std::exchange(wait._list, nullptr))
        (*list)[wait._index] = nullptr;
}

void Scheduler::resume(Wait& wait) {
    // Must come first: the resumed task may destroy the wait.
    remove(wait);
    if (Detail::TaskState* task = std::exchange(wait._task, nullptr))
        task->Resume();
}

void Scheduler::compact(List& list) {
    std::size_t kept = 0;
    for (Wait* wait : list) {
        if (wait) {
            wait->_index = kept;
            list[kept++] = wait;
        }
    }
    list.resize(kept);
}

} // namespace Keldor
