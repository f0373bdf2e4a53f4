/*
 * Runs two kinds of state machine over states keyed by number. In both, a reserved state waits
 * until `Update` takes it up; the plain machine then changes within that call, while the
 * asynchronous one awaits the exit, transition and enter actions in a detached task.
 */
#include "framework/SimpleStateMachine.h"

#include <stdexcept>

namespace Keldor::Detail {
namespace {

template <class State>
void addState(std::map<int, State>& states, StateKey key, State state) {
    // The number alone decides whether two keys are the same state; the name serves the error
    // text.
    if (!states.try_emplace(key.number, std::move(state)).second)
        throw std::logic_error(fmt::format("State is already exists. state={}", key.name));
}

template <class State>
const State& findState(const std::map<int, State>& states, StateKey key) {
    const auto found = states.find(key.number);
    if (found == states.end())
        throw std::logic_error(fmt::format("State not found. state={}", key.name));
    return found->second;
}

} // namespace

void StateMachine::add(StateKey state, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit) {
    addState(_states, state, {std::move(onEnter), std::move(onUpdate), std::move(onExit)});
}

void StateMachine::Update(float dt) {
    // The reservation is emptied before the change runs, so a state reserved by an exit or enter
    // action is kept for the next update. The state just entered gets its first `onUpdate` in this
    // same call.
    if (_reservedState)
        changeTo(*std::exchange(_reservedState, std::nullopt));
    if (_currentState && _currentState->onUpdate)
        _currentState->onUpdate(dt);
}

void StateMachine::changeTo(StateKey state) {
    if (_currentState && _currentState->onExit)
        _currentState->onExit();
    // Cleared first: an unknown state leaves the machine in none.
    _currentState = nullptr;
    _currentState = &findState(_states, state);
    if (_currentState->onEnter)
        _currentState->onEnter();
}

void StateMachineAsync::add(StateKey state, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit) {
    addState(_states, state, {std::move(onEnter), std::move(onUpdate), std::move(onExit)});
}

void StateMachineAsync::addTransition(StateKey from, StateKey to, TransitAction onTransit) {
    if (!_transitions.try_emplace({from.number, to.number}, std::move(onTransit)).second)
        throw std::logic_error(
            fmt::format("Transition is already exists. fromState={}, toState={}", from.name, to.name));
}

void StateMachineAsync::book(StateKey state) {
    if (_cancellationToken.IsCancelled())
        throw std::logic_error("Already cancelled");
    // One reservation can wait at a time. The slot is emptied when a change begins, so one more
    // state can be booked during it and waits until it ends.
    if (_reservedState)
        throw std::logic_error(fmt::format("Can not Change State. Duplicate request. state={}", state.name));
    _reservedState = state;
}

void StateMachineAsync::Update(float dt) {
    if (_cancellationToken.IsCancelled())
        return;
    if (_reservedState && !_isChanging)
        changeTask(*std::exchange(_reservedState, std::nullopt)).Detach(_lifetime);
    if (_currentState && _currentState->onUpdate)
        _currentState->onUpdate(dt);
}

Task<> StateMachineAsync::changeTask(StateKey to) {
    _isChanging = true;
    // With no current state, `Update` calls no `onUpdate` while the change is under way. The very
    // first change has no previous state and skips both exit and transition.
    if (const ActionState* previous = std::exchange(_currentState, nullptr)) {
        if (previous->onExit)
            co_await previous->onExit(_cancellationToken);
        // `_state` still holds the old number here: going from 1 to 2 looks up {1, 2}. A pair
        // without a transition goes straight on to the enter action.
        if (const auto transition = _transitions.find({_state, to.number}); transition != _transitions.end())
            co_await transition->second(_cancellationToken);
    }
    const ActionState& next = findState(_states, to);
    if (next.onEnter)
        co_await next.onEnter(_cancellationToken);
    // Set only after the enter action has finished, so the new state is not updated before then.
    _state = to.number;
    _currentState = &next;
    _isChanging = false;
}

} // namespace Keldor::Detail
