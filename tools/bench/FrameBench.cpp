/*
 * Times one Runtime::Step under a steady load of components, tweens and coroutines, all set up
 * before the timing starts.
 */
#include "engine/async/Task.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace Keldor {
namespace {

struct Spinner : Component {
    void OnUpdate() override { GetTransform().Rotate({0, 1, 0}); }
};

// Has no exit of its own: it ends only when the token cancels the delay.
Task<> waitOverAndOver(CancellationToken token) {
    for (;;)
        co_await Delay(1, token);
}

/// A thousand objects that each turn, with 200 tweens and 200 waiting tasks. The aim is 0.2 ms a frame.
void stepBusyFrame(benchmark::State& state) {
    Runtime runtime({});
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = SceneObject::Create("Object");
        object.AddComponent<Spinner>();
        // Every fifth object gives 200 of each. Endless tweens and waits keep the load from
        // shrinking as iterations add up.
        if (i % 5 == 0) {
            Tween::Move(object.GetTransform(), Vector3::One, 1).SetLoops(Tween::Endless, LoopMode::Yoyo);
            waitOverAndOver(object.DestroyToken()).Detach(object);
        }
    }
    for ([[maybe_unused]] auto iteration : state)
        runtime.Step(Time::FixedDelta);
}
BENCHMARK(stepBusyFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Keldor
