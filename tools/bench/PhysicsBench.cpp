/*
 * Times a physics step with resting bodies, and a single ray, over the same scenery of a flat
 * terrain and stones.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

namespace Keldor {
namespace {

/// A terrain of 32,768 triangles, with 200 colliders standing on it; every fourth is a trigger.
void buildScenery() {
    // 129 points a side make 128 × 128 squares of two triangles each, which is 32,768.
    constexpr int Points = 129;
    const std::vector<float> heights(Points * Points);
    SceneObject::Create("Terrain").AddComponent<Collider>(
        {.shape = ColliderShape::Terrain::FromHeights(heights, Points, 0.5f)});
    for (int i = 0; i < 200; ++i) {
        // Ten rows of twenty, three metres apart; the crates stand clear of them at z 50.
        const int row = i / 20, column = i % 20;
        SceneObject::Create("Stone", {.position = Vector3(column * 3 + 2, 0.4f, row * 3 + 2)})
            .AddComponent<Collider>({.isTrigger = i % 4 == 0});
    }
}

/// A frame in which nothing moves, with that many bodies asleep.
void stepIdlePhysics(benchmark::State& state) {
    Runtime runtime({});
    buildScenery();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& crate = SceneObject::Create("Crate", {.position = Vector3(i * 2 + 2, 1, 50)});
        crate.AddComponent<Collider>({});
        crate.AddComponent<RigidBody>();
    }
    // Untimed steps that let the crates settle and fall asleep; without them the first iterations
    // would measure the landing.
    for (int frame = 0; frame < 300; ++frame)
        runtime.Step(Time::FixedDelta);
    for (auto _ : state)
        runtime.Step(Time::FixedDelta);
}

void castRay(benchmark::State& state) {
    Runtime runtime({});
    buildScenery();
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({{10, 8, 0}, {0.3f, -0.4f, 1}}));
}

BENCHMARK(stepIdlePhysics)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(castRay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Keldor
