#pragma once

#include "engine/core/Stage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Keldor {

/// One run of the game: its objects, clocks and all other run-long state. One exists at a time, on the main thread.
class Runtime {
public:
    struct Definition {
        std::string assetsFolder;
        std::string fontsFolder;
        std::uint64_t seed = 1;
        /// Seconds since 1970. Without it the wall clock starts on 1 January 2026 and follows the frames.
        std::function<double()> utcClock;
        /// Work handed to the thread pool comes back in the very next frame, however long that frame has to wait.
        bool isDeterministic = true;
    };

    explicit Runtime(Definition definition);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys every object, then the services, the latest first.
    ~Runtime();

    static Runtime& Current();
    const Definition& GetDefinition() const { return _definition; }

    /// Runs one frame, `realSeconds` after the one before. It never draws.
    void Step(float realSeconds);

    /// Calls `step` at that stage of every frame, for the rest of the run. For the services of engine modules.
    void AddSystem(Stage stage, std::function<void()> step);

    template <class T>
    T& GetService() {
        static const std::size_t index = nextServiceIndex();
        if (index >= _services.size() || !_services[index])
            addService(index, new T(), [](void* service) { delete static_cast<T*>(service); });
        return *static_cast<T*>(_services[index]);
    }

private:
    struct OwnedService {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t nextServiceIndex();
    void addService(std::size_t index, void* service, void (*destroy)(void*));
    void runStages(Stage first, Stage last);

    Definition _definition;
    std::vector<void*> _services;
    std::vector<OwnedService> _creationOrder;
    std::vector<std::shared_ptr<std::function<void()>>> _systems[StageCount];
};

/// The run's one T, made on first use. Singletons, caches and whatever else lasts for the run live here.
template <class T>
T& Service() {
    return Runtime::Current().GetService<T>();
}

} // namespace Keldor
