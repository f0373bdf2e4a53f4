#pragma once

#include "engine/async/Task.h"
#include "engine/async/Timeout.h"

#include <type_traits>

namespace Keldor {

/// The value of a stream that only tells that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace Detail {

/// One subscription's end of a stream, apart from the type of its values.
class Channel {
public:
    virtual ~Channel();
    bool IsClosed() const { return _isClosed || _owner.IsCancelled(); }
    void Keep(Subscription subscription);
    void Complete();
    void Close();
    static Subscription Hold(std::shared_ptr<Channel> channel);
    static void GiveTo(const Owner& owner, const std::shared_ptr<Channel>& channel);

    std::function<void()> onCompleted;

private:
    std::vector<Subscription> _kept;
    CancellationToken _owner;
    bool _isClosed = false;
};

template <class T>
struct ChannelOf : Channel {
    std::function<void(const T&)> onNext;
};

/// A handler may leave the value out.
template <class T, class Handler>
std::function<void(const T&)> AsHandler(Handler handler) {
    if constexpr (std::is_invocable_v<Handler&, const T&>)
        return handler;
    else
        return [handler = std::move(handler)](const T&) mutable { handler(); };
}

} // namespace Detail

/// Where a stream's source puts its values, for one subscriber. After the subscription has ended it takes none.
template <class T = Unit>
class Observer {
public:
    explicit Observer(std::shared_ptr<Detail::ChannelOf<T>> channel) : _channel(std::move(channel)) {}

    void Emit(const T& value = {}) const {
        // The handler may end the subscription and destroy this observer.
        if (const auto channel = _channel; !channel->IsClosed())
            Guarded([&] { channel->onNext(value); });
    }
    void Complete() const { std::shared_ptr(_channel)->Complete(); }
    /// Emits the only value of a single-value stream.
    void EmitLast(const T& value = {}) const {
        const Observer self = *this;
        self.Emit(value);
        self.Complete();
    }
    bool IsClosed() const { return _channel->IsClosed(); }
    /// Holds `subscription` until this subscription ends, for whatever reason.
    void Keep(Subscription subscription) const { _channel->Keep(std::move(subscription)); }
    /// A token that is cancelled when this subscription ends.
    CancellationToken EndToken() const {
        const CancellationSource source;
        Keep(Subscription([source] { source.Cancel(); }));
        return source.Token();
    }

private:
    std::shared_ptr<Detail::ChannelOf<T>> _channel;
};

template <class T>
class FirstValueWait;

/// A stream of values. It does its work anew for each subscriber; `co_await stream` gives its first value.
template <class T = Unit>
class [[nodiscard]] Observable {
public:
    explicit Observable(std::function<void(Observer<T>)> onSubscribe) : _onSubscribe(std::move(onSubscribe)) {}

    /// Calls `handler`, with the value or without, until the stream completes or `owner` is gone.
    template <class Handler>
    void Subscribe(const Owner& owner, Handler handler, std::function<void()> onCompleted = {}) const {
        const auto channel = open(Detail::AsHandler<T>(std::move(handler)), std::move(onCompleted));
        Detail::Channel::GiveTo(owner, channel);
        if (!channel->IsClosed())
            _onSubscribe(Observer<T>(channel));
    }

    /// Calls `handler` for as long as the result is kept.
    template <class Handler>
    Subscription Listen(Handler handler, std::function<void()> onCompleted = {}) const {
        const auto channel = open(Detail::AsHandler<T>(std::move(handler)), std::move(onCompleted));
        Subscription subscription = Detail::Channel::Hold(channel);
        _onSubscribe(Observer<T>(channel));
        return subscription;
    }

    /// Waits for the first value. A stream that completes without one ends the wait as a cancellation.
    FirstValueWait<T> FirstAsync(CancellationToken token = {}) const {
        return FirstValueWait<T>(*this, std::move(token));
    }
    FirstValueWait<T> operator co_await() const { return FirstAsync(); }

    /// Passes the values and the completion on to `observer`, for as long as it is subscribed.
    void Forward(Observer<T> observer) const {
        observer.Keep(
            Listen([observer](const T& value) { observer.Emit(value); }, [observer] { observer.Complete(); }));
    }

    /// The general operator: each subscriber gets its own copy of `step`, called with each value and the observer.
    template <class U, class Step>
    Observable<U> Pipe(Step step) const {
        return Observable<U>([source = *this, step](Observer<U> observer) {
            observer.Keep(source.Listen([observer, step = step](const T& value) mutable { step(value, observer); },
                                        [observer] { observer.Complete(); }));
        });
    }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Pipe<T>([predicate](const T& value, const Observer<T>& out) {
            if (predicate(value))
                out.Emit(value);
        });
    }
    template <class Map>
    auto Select(Map map) const {
        using U = std::decay_t<std::invoke_result_t<Map, const T&>>;
        return Pipe<U>([map](const T& value, const Observer<U>& out) { out.Emit(map(value)); });
    }
    Observable First() const {
        return Pipe<T>([isTaken = false](const T& value, const Observer<T>& out) mutable {
            if (!std::exchange(isTaken, true))
                out.EmitLast(value);
        });
    }
    Observable Skip(int count) const {
        return Pipe<T>([count](const T& value, const Observer<T>& out) mutable {
            if (count > 0)
                --count;
            else
                out.Emit(value);
        });
    }
    /// Passes a value, and then none for `seconds` of scaled time.
    Observable ThrottleFirst(float seconds) const {
        return Pipe<T>([seconds, pause = std::optional<Timeout>()](const T& value, const Observer<T>& out) mutable {
            if (pause && !(*pause)())
                return;
            pause = Timeout::Scaled(seconds);
            out.Emit(value);
        });
    }

private:
    static auto open(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        auto channel = std::make_shared<Detail::ChannelOf<T>>();
        channel->onNext = std::move(onNext);
        channel->onCompleted = std::move(onCompleted);
        return channel;
    }

    std::function<void(Observer<T>)> _onSubscribe;
};

template <class T>
class FirstValueWait : public Wait {
public:
    FirstValueWait(Observable<T> stream, CancellationToken token)
        : Wait(std::nullopt, std::move(token)), _stream(std::move(stream)) {}

    bool await_ready() {
        if (Wait::await_ready())
            return true;
        _subscription = _stream.First().Listen([this](const T& value) { _value = value; },
                                               [this] {
                                                   _hasEnded = true;
                                                   Wake();
                                               });
        return _hasEnded;
    }
    T await_resume() {
        Wait::await_resume();
        if (!_value)
            throw OperationCancelled();
        return std::move(*_value);
    }

private:
    Observable<T> _stream;
    std::optional<T> _value;
    bool _hasEnded = false;
    Subscription _subscription;
};

/// The values of all the streams; it completes when they all have.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> streams) {
    return Observable<T>([streams = std::move(streams)](Observer<T> observer) {
        const auto open = std::make_shared<std::size_t>(streams.size());
        for (const Observable<T>& stream : streams)
            observer.Keep(stream.Listen([observer](const T& value) { observer.Emit(value); },
                                        [observer, open] {
                                            if (--*open == 0)
                                                observer.Complete();
                                        }));
    });
}
template <class T>
Observable<T> Merge(Observable<T> a, Observable<T> b) {
    return Merge(std::vector{std::move(a), std::move(b)});
}

/// Emits at that stage of every frame.
Observable<> EveryFrame(Stage stage = Stage::Update);
/// Emits once, `seconds` of scaled time after the subscription.
Observable<> Timer(float seconds);

extern template class Observer<Unit>;

} // namespace Keldor
