#pragma once

#include "engine/async/Task.h"
#include "engine/core/Enum.h"

#include <map>

namespace Keldor {
namespace Detail {

/// A state's enumeration value, whatever the enumeration, so that the machines' code is compiled once.
struct StateKey {
    StateKey() = default;
    template <class T>
        requires std::is_enum_v<T>
    StateKey(T state) : number(static_cast<int>(state)), name(EnumName(state)) {}

    int number = 0;
    std::string_view name;
};

class StateMachine {
public:
    using EnterAction = std::function<void()>;
    using UpdateAction = std::function<void(float)>;
    using ExitAction = std::function<void()>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;

    /// Performs a booked change, and then updates the state in force.
    void Update(float dt);

protected:
    void add(StateKey state, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit);
    void book(StateKey state) { _reservedState = state; }

private:
    struct ActionState {
        EnterAction onEnter;
        UpdateAction onUpdate;
        ExitAction onExit;
    };
    void changeTo(StateKey state);

    std::map<int, ActionState> _states;
    const ActionState* _currentState = nullptr;
    std::optional<StateKey> _reservedState;
};

class StateMachineAsync {
public:
    using EnterAction = std::function<Task<>(CancellationToken)>;
    using UpdateAction = std::function<void(float)>;
    using ExitAction = EnterAction;
    using TransitAction = EnterAction;

    /// Every action is given the token. Once it is cancelled the machine starts no change and updates no state.
    explicit StateMachineAsync(CancellationToken token) : _cancellationToken(std::move(token)) {}
    StateMachineAsync(const StateMachineAsync&) = delete;

    /// Starts a booked change unless one is running, and then updates the state in force: none during a change.
    void Update(float dt);

protected:
    void add(StateKey state, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit);
    void addTransition(StateKey from, StateKey to, TransitAction onTransit);
    void book(StateKey state);

private:
    struct ActionState {
        EnterAction onEnter;
        UpdateAction onUpdate;
        ExitAction onExit;
    };
    Task<> changeTask(StateKey to);

    std::map<int, ActionState> _states;
    std::map<std::pair<int, int>, TransitAction> _transitions;
    const ActionState* _currentState = nullptr;
    std::optional<StateKey> _reservedState;
    int _state = 0;
    bool _isChanging = false;
    CancellationToken _cancellationToken;
    Lifetime _lifetime;
};

} // namespace Detail

/// States keyed by an enumeration, with plain actions. Its owner calls Update every frame.
template <class T>
class SimpleStateMachine : public Detail::StateMachine {
public:
    /// Any action may be null. A state that exists already throws.
    void RegisterAction(T state, EnterAction onEnter, UpdateAction onUpdate = {}, ExitAction onExit = {}) {
        add(state, std::move(onEnter), std::move(onUpdate), std::move(onExit));
    }
    /// Only books the change, for the next Update. The last booking wins.
    void ChangeState(T state) { book(state); }
};

/// States whose enter and exit actions, and the transitions between them, are awaited. A change that fails is logged
/// and stops the machine for good; one in flight is dropped with the machine.
template <class T>
class SimpleStateMachineAsync : public Detail::StateMachineAsync {
public:
    using StateMachineAsync::StateMachineAsync;

    /// Any action may be null. A state that exists already throws.
    void RegisterAction(T state, EnterAction onEnter, UpdateAction onUpdate = {}, ExitAction onExit = {}) {
        add(state, std::move(onEnter), std::move(onUpdate), std::move(onExit));
    }
    /// Runs between the exit of `from` and the entry of `to`, in that direction only.
    void RegisterTransitionAction(T from, T to, TransitAction onTransit) {
        addTransition(from, to, std::move(onTransit));
    }
    /// Only books the change, which an enter action may do. Throws when one is booked, or the token is cancelled.
    void ChangeState(T state) { book(state); }
};

} // namespace Keldor
