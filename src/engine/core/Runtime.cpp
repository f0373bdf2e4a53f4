/*
 * Owns the services and drives the frame: clock, input and requested scenes first, then the stages
 * in order, with the fixed ones repeated as time demands. In each stage the scheduler, the added
 * systems and the world take their turns. Teardown destroys the world's objects, then the services
 * from newest to oldest.
 */
#include "engine/core/Runtime.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Keldor {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(Definition definition) : _definition(std::move(definition)) {
    if (current)
        throw std::logic_error("A runtime exists already.");
    // Set before the services are made, so that their constructors can call Current().
    current = this;
    Memory::KeepLargeBlocksApart();
    // Made first, so that they outlast every service that uses them.
    GetService<Clock>();
    GetService<Scheduler>();
    GetService<World>();
}

Runtime::~Runtime() {
    // The objects go while every service that they might still use exists.
    GetService<World>().DestroyAll();
    // Takes the last entry anew each time, so a service added during the teardown is destroyed
    // too.
    while (!_creationOrder.empty()) {
        const OwnedService last = _creationOrder.back();
        _creationOrder.pop_back();
        last.destroy(_services[last.index]);
        _services[last.index] = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("No runtime exists.");
    return *current;
}

void Runtime::Step(float realSeconds) {
    Clock& clock = GetService<Clock>();
    clock.Advance(realSeconds);
    GetService<InputQueue>().Sample();
    // Not guarded: without its scene a run could only go on showing nothing.
    Scenes::LoadRequested();
    runStages(Stage::FirstFrame, Stage::FirstFrame);
    // A long frame can owe several fixed steps and a short one none, so these stages run any
    // number of times.
    while (clock.BeginFixedStep())
        runStages(Stage::FixedStep, Stage::Physics);
    runStages(Stage::PointerEvents, Stage::EndOfFrame);
    GetService<World>().DestroyDoomed();
}

void Runtime::AddSystem(Stage stage, std::function<void()> step) {
    // Held by pointer, so a step that adds another system stays where it is while the vector grows
    // under it.
    _systems[static_cast<int>(stage)].push_back(std::make_shared<std::function<void()>>(std::move(step)));
}

std::size_t Runtime::nextServiceIndex() {
    // Counts on across runtimes, so no index is given out twice in a process.
    static std::size_t count = 0;
    return count++;
}

void Runtime::addService(std::size_t index, void* service, void (*destroy)(void*)) {
    // Indexes can arrive out of order: 5 in a table of 3 grows it to 6, with empty places between.
    if (index >= _services.size())
        _services.resize(index + 1);
    _services[index] = service;
    _creationOrder.push_back({index, destroy});
}

void Runtime::runStages(Stage first, Stage last) {
    Scheduler& scheduler = GetService<Scheduler>();
    World& world = GetService<World>();
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
        const auto stage = static_cast<Stage>(index);
        scheduler.Poll(stage);
        // Asks for the size in each round, so a system added to this stage by a running one still
        // gets its turn in the same pass.
        for (std::size_t i = 0; i < _systems[index].size(); ++i)
            Guarded(*_systems[index][i]);
        world.Step(stage);
        scheduler.ResumeWoken();
    }
}

} // namespace Keldor
