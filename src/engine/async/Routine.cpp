/*
 * Steps coroutines by hand, one frame's work at a time. StartRoutine wraps a routine in a detached
 * task, which calls Advance at once and then in each following frame. Advance waits out the rest,
 * runs a yielded routine to its end, and only then resumes the outer body.
 */
#include "engine/async/Routine.h"

#include "engine/async/Task.h"
#include "engine/async/Timeout.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
namespace {

using Handle = std::coroutine_handle<Routine::promise_type>;

Task<> advanceEveryFrame(Ref<SceneObject> object, Routine routine, CancellationToken stop) {
    // Remembered so that an object switched off and on again between two frames still ends the
    // routine.
    const int activation = object->ActivationCount();
    while (object->IsActiveInHierarchy() && object->ActivationCount() == activation && routine.Advance())
        co_await NextFrame(stop, Stage::Routines);
}

} // namespace

Rest Rest::Seconds(float seconds) {
    return {Timeout::Scaled(seconds)};
}

Routine::Routine(Routine&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Takes the old coroutine and destroys it on return, when this routine already holds the new
    // one.
    Routine replaced;
    replaced._promise = std::exchange(_promise, std::exchange(other._promise, nullptr));
    return *this;
}

Routine::~Routine() {
    if (_promise)
        Handle::from_promise(*_promise).destroy();
}

bool Routine::Advance() {
    if (!_promise)
        return false;
    // Held apart from this routine, which its own step may move (as by growing the list that it is in).
    promise_type& promise = *_promise;
    const Handle handle = Handle::from_promise(promise);
    if (promise.rest.isOver && !promise.rest.isOver())
        return true;
    promise.rest = {};
    while (!handle.done()) {
        if (promise.inner.Advance())
            return true;
        // The inner routine has ended, so the outer one goes on in this same call, without losing
        // a frame.
        promise.inner = {};
        handle.resume();
        if (promise.error)
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        // With no inner routine the body has rested or ended. A newly yielded one takes its first
        // step at once, in the next turn of the loop.
        if (!promise.inner._promise)
            break;
    }
    return !handle.done();
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine._promise = this;
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(Rest next) {
    rest = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine routine) {
    inner = std::move(routine);
    return {};
}

void StartRoutine(Component& owner, Routine routine, CancellationToken stop) {
    advanceEveryFrame(owner.GetObject(), std::move(routine), std::move(stop)).Detach(owner);
}

} // namespace Keldor
