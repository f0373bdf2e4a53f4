#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace Keldor {

/// A fresh run for each test, at 60 frames a second. An error in the log fails the test unless the test takes it.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// The real assets and fonts, a fixed seed and a simulated wall clock.
    static Runtime::Definition DefaultDefinition();
    /// Ends the run and starts another.
    void Restart(Runtime::Definition definition = DefaultDefinition());

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Whether the condition came true within the time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// A press frame and a release frame.
    void Tap(Vector2 point);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Every line logged so far, of any level.
    const std::vector<std::string>& LogLines() const { return _lines; }

private:
    std::vector<std::string> _errors, _lines;
    std::optional<Runtime> _runtime;
};

/// For EXPECT_TRUE.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);

void PrintTo(Vector2 v, std::ostream* out);
void PrintTo(Vector3 v, std::ostream* out);

} // namespace Keldor
