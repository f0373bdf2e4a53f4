#pragma once

#include "engine/async/Cancellation.h"

#include <coroutine>
#include <exception>

namespace Keldor {

class Component;

/// What a routine yields: how long it rests before its next step.
struct Rest {
    /// Until the next step.
    static Rest Frame() { return {}; }
    static Rest Seconds(float seconds);
    static Rest Until(std::function<bool()> condition) { return {std::move(condition)}; }

    std::function<bool()> isOver;
};

/// A coroutine that does one frame's work each time it is advanced, and nothing before the first. It yields a Rest, or
/// another routine, which then runs to its end first. Advance it yourself, or hand it to StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Whether the routine goes on. It throws what the routine threw.
    bool Advance();

private:
    promise_type* _promise = nullptr;
};

struct Routine::promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Rest next);
    std::suspend_always yield_value(Routine routine);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Rest rest;
    Routine inner;
    std::exception_ptr error;
};

/// Advances the routine now and then once a frame, until it ends, `owner` is destroyed or its object is switched off,
/// or `stop` is cancelled.
void StartRoutine(Component& owner, Routine routine, CancellationToken stop = {});

} // namespace Keldor
