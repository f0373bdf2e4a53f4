/*
 * Gives each test a run of its own, steps it by fixed frames and collects its log. Errors gather
 * until TakeErrors() hands them over; those left at the end fail the test. Both lists outlast a
 * Restart.
 */
#include "support/RuntimeTest.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <utility>

namespace Keldor {

RuntimeTest::RuntimeTest() {
    // The sink is set before the first run starts, so errors from starting up are caught as well.
    Log::SetSink([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Log::Level::Error)
            _errors.emplace_back(line);
    });
    Restart();
}

RuntimeTest::~RuntimeTest() {
    // The run ends while the sink still listens. The sink must then go, because it points to this
    // object.
    _runtime.reset();
    Log::SetSink({});
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged error: " << error;
}

Runtime::Definition RuntimeTest::DefaultDefinition() {
    return {.assetsFolder = KELDOR_PROGRAM_FOLDER "/assets", .fontsFolder = KELDOR_PROGRAM_FOLDER "/fonts"};
}

void RuntimeTest::Restart(Runtime::Definition definition) {
    // emplace destroys the old run before it builds the new one, so two never exist together.
    _runtime.emplace(std::move(definition));
}

void RuntimeTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _runtime->Step(Time::FixedDelta);
}

void RuntimeTest::StepSeconds(float seconds) {
    // Rounds to the nearest frame, as a division that falls just short of a whole number would
    // lose one: 1.9 seconds are 114 frames.
    Step(static_cast<int>(Round(seconds / Time::FixedDelta)));
}

bool RuntimeTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (const double end = Time::RealNow() + maxSeconds; !condition(); Step())
        if (Time::RealNow() >= end)
            return false;
    return true;
}

void RuntimeTest::Tap(Vector2 point) {
    Service<InputQueue>().Press(point);
    Service<InputQueue>().Release();
    Step(2);
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    return std::exchange(_errors, {});
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    // A distance that is not a number fails this comparison, and so the check.
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

// GoogleTest finds these overloads by the argument's namespace and uses them in its failure
// messages.
void PrintTo(Vector2 v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}
void PrintTo(Vector3 v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

} // namespace Keldor
