#pragma once

#include "engine/async/Observable.h"

namespace Keldor {

/// An event: a stream that its holder emits into. Subscribers hear only what comes after them, and are completed when
/// the subject is destroyed. A copy has no subscribers.
template <class T = Unit>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) {}
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Complete(); }

    void Emit(const T& value = {}) const {
        if (!_state)
            return;
        // Handlers may subscribe, unsubscribe, or destroy this subject.
        const std::vector<Observer<T>> observers = _state->observers;
        for (const Observer<T>& observer : observers)
            observer.Emit(value);
    }

    void Complete() {
        if (!_state)
            return;
        _state->isCompleted = true;
        for (const Observer<T>& observer : std::exchange(_state->observers, {}))
            observer.Complete();
    }

    Observable<T> AsObservable() const {
        if (!_state)
            _state = std::make_shared<State>();
        return Observable<T>([state = _state](Observer<T> observer) {
            std::erase_if(state->observers, [](const Observer<T>& other) { return other.IsClosed(); });
            if (state->isCompleted)
                observer.Complete();
            else
                state->observers.push_back(std::move(observer));
        });
    }

    template <class Handler>
    void Subscribe(const Owner& owner, Handler handler) const {
        AsObservable().Subscribe(owner, std::move(handler));
    }

private:
    struct State {
        std::vector<Observer<T>> observers;
        bool isCompleted = false;
    };
    mutable std::shared_ptr<State> _state;
};

/// A value whose stream gives the current value to each new subscriber, and then every change.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty(T value = {}) : _value(std::make_shared<T>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}

    const T& Value() const { return *_value; }
    void SetValue(T value) {
        if (value == *_value)
            return;
        *_value = value;
        _changes.Emit(value);
    }

    Observable<T> AsObservable() const {
        return Observable<T>([value = _value, changes = _changes.AsObservable()](Observer<T> observer) {
            observer.Emit(T(*value));
            changes.Forward(observer);
        });
    }

    template <class Handler>
    void Subscribe(const Owner& owner, Handler handler) const {
        AsObservable().Subscribe(owner, std::move(handler));
    }

private:
    std::shared_ptr<T> _value;
    Subject<T> _changes;
};

} // namespace Keldor
