/*
 * Keeps the list of scenes and at most one pending request in a State service. Load only records
 * the request; LoadRequested later carries it out by destroying the old scene, announcing its name
 * and building the new one. A newer request replaces one still pending.
 */
#include "engine/scene/Scenes.h"

#include "engine/async/Subject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Keldor::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct State {
    std::vector<Scene> scenes;
    std::string activeName;
    std::optional<int> requested;
    long long earliestFrame = 0;
    Subject<std::string> unloaded;
};

} // namespace

void Add(std::string name, std::function<void()> build) {
    Service<State>().scenes.push_back({std::move(name), std::move(build)});
}

void Load(const std::string& name) {
    const std::vector<Scene>& scenes = Service<State>().scenes;
    // When names are duplicated, the scene added first wins.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name)
            return Load(static_cast<int>(i));
    throw std::invalid_argument("Scene not found. name=" + name);
}

void Load(int index) {
    State& state = Service<State>();
    if (index < 0 || index >= static_cast<int>(state.scenes.size()))
        throw std::invalid_argument(fmt::format("Scene not found. index={}", index));
    state.requested = index;
    // Clears a delay left by an earlier LoadAsync whose request this one replaces.
    state.earliestFrame = 0;
}

Task<> LoadAsync(std::string name) {
    Load(name);
    // Must follow Load, which resets the frame to 0. Set in frame 10, this makes LoadRequested
    // pass over frame 11 and load in frame 12.
    Service<State>().earliestFrame = Time::Frame() + 2;
    co_await WaitUntil([] { return !Service<State>().requested; });
}

void LoadRequested() {
    State& state = Service<State>();
    if (!state.requested || Time::Frame() < state.earliestFrame)
        return;
    // The scene is copied because its build may call Add and reallocate the vector. The request is
    // cleared before building, so a Load made by the build stays pending for the next call.
    const Scene scene = state.scenes[*std::exchange(state.requested, std::nullopt)];
    if (!state.activeName.empty()) {
        Service<World>().DestroyScene();
        // Sent before activeName changes, so subscribers that call ActiveName still get the old
        // scene.
        state.unloaded.Emit(state.activeName);
    }
    state.activeName = scene.name;
    BuildTogether(scene.build);
}

const std::string& ActiveName() {
    return Service<State>().activeName;
}
Observable<std::string> OnUnloadedAsObservable() {
    return Service<State>().unloaded.AsObservable();
}

} // namespace Keldor::Scenes
