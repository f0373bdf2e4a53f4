/*
 * Tells running work to stop through callbacks whose registration lasts as long as a Subscription.
 * A source and its tokens share one state that holds the flag and the callbacks. Register adds to
 * it, disposing of the subscription takes the callback out, and Cancel sets the flag and drains
 * what is left. Lifetime wraps a source that it creates on demand.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Log.h"

#include <map>
#include <utility>
#include <vector>

namespace Keldor {

Subscription::Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
Subscription::Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
Subscription::~Subscription() {
    Dispose();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old action runs when `replaced` goes out of scope, after the new one is in place. Moving
    // a subscription to itself leaves it as it was.
    const Subscription replaced(std::exchange(_dispose, std::exchange(other._dispose, nullptr)));
    return *this;
}

void Subscription::Dispose() {
    // Emptied before the call, so a repeated or nested Dispose does nothing.
    if (const auto dispose = std::exchange(_dispose, nullptr))
        Guarded(dispose);
}

struct CancellationToken::State {
    bool isCancelled = false;
    long long nextKey = 0;
    std::map<long long, std::function<void()>> callbacks;
    std::vector<Subscription> links;
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->isCancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    // A late callback runs at once, before Register returns, and leaves nothing to dispose of.
    if (IsCancelled()) {
        Guarded(callback);
        return {};
    }
    // The default token never calls back, but still keeps alive what the callback holds.
    const auto state = _state ? _state : std::make_shared<State>();
    // Keys rise and the map is sorted, so callbacks run in the order of their registration.
    const long long key = state->nextKey++;
    state->callbacks.emplace(key, std::move(callback));
    // Extracting takes the entry out of the map before the callback is destroyed, so whatever its
    // destruction triggers finds the map whole.
    return Subscription([state, key] { const auto removed = state->callbacks.extract(key); });
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    // Held weakly, so that a long-lived parent token does not keep the linked state alive. Once
    // that state is gone, the callback does nothing.
    const auto cancel = [weak = std::weak_ptr(linked._token._state)] {
        CancellationSource source;
        if ((source._token._state = weak.lock()))
            source.Cancel();
    };
    // If a token is already cancelled, Register calls back here and the linked source starts out
    // cancelled.
    for (const CancellationToken& token : tokens)
        linked._token._state->links.push_back(token.Register(cancel));
    return linked;
}

void CancellationSource::Cancel() const {
    // A callback may destroy this source, and dispose of other callbacks.
    const auto state = _token._state;
    // Set first, so a callback registered during the loop runs immediately instead of joining the
    // map.
    state->isCancelled = true;
    while (!state->callbacks.empty()) {
        // Each callback leaves the map before it runs, so it may dispose of others, and a second
        // Cancel does not repeat it.
        const auto next = state->callbacks.extract(state->callbacks.begin());
        Guarded(next.mapped());
    }
}

CancellationToken Lifetime::Token() const {
    if (!_source) {
        _source = std::make_unique<CancellationSource>();
        // A token first asked for after the end must already be cancelled.
        if (_hasEnded)
            _source->Cancel();
    }
    return _source->Token();
}

void Lifetime::End() {
    _hasEnded = true;
    if (_source)
        _source->Cancel();
}

} // namespace Keldor
