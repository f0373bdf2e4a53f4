#include "content/shapes/Shape.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "meshcut/Cutter.h"
#include "meshcut/MeshCut.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Keldor {
namespace {

using namespace MeshCutter;

const CutterPlane Blade({0.013f, 0.021f, 0}, {1, 0.4f, 0.2f});

/// A ball of at least that many triangles, with every attribute that a piece has.
Mesh ballOf(int triangles) {
    Mesh mesh;
    for (int sides = static_cast<int>(Sqrt(triangles)) / 2; mesh.TriangleCount() < triangles; ++sides)
        mesh = Shapes::Sphere(1, sides).ToMeshData();
    mesh.uvs.resize(mesh.positions.size());
    return mesh;
}

/// Otherwise whichever figure is taken first mostly measures the system's handing out of fresh pages.
void keepFreedMemory() {
    constexpr int Bytes = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, Bytes);
    mallopt(M_TRIM_THRESHOLD, Bytes);
}

/// The yardstick for a cut, which should take no more than three times as long.
void copyMeshUnshared(benchmark::State& state) {
    keepFreedMemory();
    const Mesh mesh = ballOf(10'000);
    const std::vector<std::uint32_t>& indices = mesh.submeshes[0];
    const auto unshared = [&]<class T>(const std::vector<T>& attribute) {
        std::vector<T> copy;
        copy.reserve(indices.size());
        for (const std::uint32_t index : indices)
            copy.push_back(attribute[index]);
        return copy;
    };
    for (auto _ : state) {
        Mesh copy{.positions = unshared(mesh.positions),
                  .normals = unshared(mesh.normals),
                  .colors = unshared(mesh.colors),
                  .uvs = unshared(mesh.uvs)};
        copy.submeshes.push_back(indices);
        benchmark::DoNotOptimize(copy);
    }
    state.counters["triangles"] = mesh.TriangleCount();
}

void cutMesh(benchmark::State& state) {
    keepFreedMemory();
    const Mesh mesh = ballOf(10'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(MeshCut::Cut(mesh, Blade));
    state.counters["triangles"] = mesh.TriangleCount();
}

/// From the request to the finished pieces. The CPU column is the main thread's share, which should be under 1 ms.
void cutObject(benchmark::State& state) {
    Runtime runtime({});
    SceneObject& fruit = SceneObject::Create("Fruit");
    const MeshPtr mesh = fruit.AddComponent<MeshRenderer>({.mesh = Share(ballOf(2'000))}).GetMesh();
    auto& target = fruit.AddComponent<CutterTarget>();
    auto& cutter = fruit.AddComponent<Cutter>({.autoDestroyTarget = false});
    cutter.OnCutted.Subscribe(cutter, [](const Cutter::Result& result) {
        for (const Ref<SceneObject>& piece : result.pieces)
            Destroy(*piece->Parent());
    });
    for (auto _ : state) {
        cutter.Cut(target, Blade.Position(), Blade.Normal());
        runtime.Step(Time::FixedDelta);
    }
    state.counters["triangles"] = mesh->TriangleCount();
}

BENCHMARK(copyMeshUnshared)->Unit(benchmark::kMicrosecond);
BENCHMARK(cutMesh)->Unit(benchmark::kMicrosecond);
BENCHMARK(cutObject)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace Keldor
