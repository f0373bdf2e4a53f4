/*
 * Passes log lines to one replaceable sink, or to standard error while there is none, and turns
 * exceptions into such lines.
 */
#include "engine/core/Log.h"

#include "engine/core/Enum.h"

#include <cstdio>
#include <utility>

namespace Keldor::Log {
namespace {

Sink currentSink;

} // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (currentSink)
        currentSink(level, line);
    else
        std::fputs(fmt::format("[{}] {}\n", EnumName(level), line).c_str(), stderr);
}

void Exception(const std::exception_ptr& exception) {
    try {
        // Rethrowing gives the handlers the exception's type. Cancellation has to be caught first,
        // because it is a std::exception as well.
        std::rethrow_exception(exception);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    } catch (...) {
        Write(Level::Error, "An unknown exception was thrown.");
    }
}

} // namespace Keldor::Log
