#pragma once

#include <functional>
#include <memory>

namespace Keldor {

/// Holds something open (a subscription, a registration, a drag) until it is disposed or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Dispose();

private:
    std::function<void()> _dispose;
};

/// Tells whether its source has been cancelled. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;
    /// Calls `callback` on cancellation, or at once if that has happened, unless the result is disposed before.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled with any of these tokens.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;

private:
    CancellationToken _token;
};

/// Makes its holder an owner of tasks, tweens and subscriptions: they end when it does. Scene objects and components
/// have one; a plain class keeps one as its last field. A copy starts a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    CancellationToken Token() const;
    void End();

private:
    mutable std::unique_ptr<CancellationSource> _source;
    bool _hasEnded = false;
};

/// What a detached task, a tween or a subscription ends with: an object, a component, a Lifetime or a token.
class Owner {
public:
    Owner(CancellationToken token) : _token(std::move(token)) {}
    Owner(const Lifetime& lifetime) : _token(lifetime.Token()) {}
    template <class T>
        requires requires(const T& object) { object.DestroyToken(); }
    Owner(const T& object) : _token(object.DestroyToken()) {}

    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

} // namespace Keldor
