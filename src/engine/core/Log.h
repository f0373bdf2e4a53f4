#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace Keldor {

/// Ends a wait whose token was cancelled. Detached tasks drop it silently.
struct OperationCancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// The game's log; main thread only.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines somewhere else than standard error (an empty sink restores that), and returns the sink before.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs an exception as an error, unless it is a cancellation.
void Exception(const std::exception_ptr& exception);

} // namespace Log

/// Runs somebody else's callback: what it throws is logged, and the frame goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

/// Runs an action when its scope is left, however that happens: also when a task is dropped with its owner.
class Finally {
public:
    explicit Finally(std::function<void()> action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { Guarded(_action); }

private:
    std::function<void()> _action;
};

} // namespace Keldor
