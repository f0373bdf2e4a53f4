/*
 * Times the drawing of whole frames through a hidden window. Each benchmark pairs a way of
 * drawing, either a plain draw or a capture, with a scene to build, and drawShadowedTriangles runs
 * them in a fixed order: window, runtime, renderer, scene, one untimed draw, then the timed ones.
 */
#include "app/Game.h"
#include "content/island/Island.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

namespace Keldor {
namespace {

constexpr int Width = 540, Height = 960;

/// A square of 2 × cells² triangles, two metres wide, with a mound in its middle.
MeshPtr mound(unsigned cells, float height) {
    Mesh mesh{.submeshes = {{}}};
    for (unsigned row = 0; row <= cells; ++row) {
        for (unsigned column = 0; column <= cells; ++column) {
            // Runs from -1 to 1: with 20 cells, columns 0, 10 and 20 lie at -1, 0 and 1. The
            // height is full in the middle and zero one metre out.
            const Vector3 place{2.0f * column / cells - 1, 0, 2.0f * row / cells - 1};
            mesh.positions.push_back(place + Vector3::Up * (height * SmoothStep(1, 0, place.Length())));
            // A row holds cells + 1 points. With 20 cells, row 2 and column 3 give 45, and 66
            // behind it. The last row and column add points but start no square.
            const unsigned here = row * (cells + 1) + column, behind = here + cells + 1;
            if (row < cells && column < cells)
                mesh.submeshes[0].insert(mesh.submeshes[0].end(),
                                         {here, behind, here + 1, here + 1, behind, behind + 1});
        }
    }
    mesh.RecalculateNormals();
    return Share(std::move(mesh));
}

/// Ground that fills the picture, and fifty mounds of 800 triangles: all in view, and all throwing shadows.
void buildScene() {
    SceneObject::Create("Camera", {.position = {0, 9, -7}, .rotation = {55, 0, 0}}).AddComponent<Camera>({});
    SceneObject::Create("Ground", {.scale = Vector3::All(20)}).AddComponent<MeshRenderer>({.mesh = mound(1, 0)});
    const MeshPtr mesh = mound(20, 3);
    for (int i = 0; i < 50; ++i) {
        const int row = i / 5, column = i % 5;
        // Entry 7 is row 1, column 2, at x 0 and z -3.5. The small lift keeps the flat rims from
        // lying in the ground's own plane.
        SceneObject::Create("Mound",
                            {.position = {column * 1.2f - 2.4f, 0.01f, row - 4.5f}, .scale = Vector3::All(0.4f)})
            .AddComponent<MeshRenderer>({.mesh = mesh});
    }
}

/// From the site that has the most of the island before it.
void buildIslandView() {
    Instantiate(BuildIsland);
    SceneObject::Create("Camera", {.position = Sites::Arena.At({0, 3.2f, -7}), .rotation = {19, 0, 0}})
        .AddComponent<Camera>({});
}

void drawShadowedTriangles(benchmark::State& state, void (*draw)(Renderer&), void (*build)() = buildScene) {
    const auto window = Window::OpenHidden();
    const Runtime runtime(Game::FoldersOfProgram());
    Renderer renderer;
    build();
    // Keeps the one-off work of a first frame out of the timing.
    draw(renderer);
    for ([[maybe_unused]] auto frame : state)
        draw(renderer);
    state.counters["triangles"] = renderer.Stats().triangles;
}

void asPlayed(Renderer& renderer) {
    renderer.Draw(Width, Height);
}
void asCaptured(Renderer& renderer) {
    benchmark::DoNotOptimize(renderer.Capture(Width, Height));
}

// Wall time is measured because time spent waiting outside this thread would not show as its CPU
// time.
BENCHMARK_CAPTURE(drawShadowedTriangles, asPlayed, asPlayed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawShadowedTriangles, island, asPlayed, buildIslandView)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(drawShadowedTriangles, asCaptured, asCaptured)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Keldor
