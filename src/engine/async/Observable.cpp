/*
 * Closes subscriptions, whichever side ends first, and drives two timed streams. A Channel closes
 * on completion, by its holder's Subscription or by its owner's token, and then releases all it
 * kept. That release cancels the EndToken to which the coroutines below are detached.
 */
#include "engine/async/Observable.h"

namespace Keldor {

template class Observer<Unit>;

namespace Detail {

Channel::~Channel() = default;

void Channel::Keep(Subscription subscription) {
    if (!_isClosed)
        _kept.push_back(std::move(subscription));
}

void Channel::Complete() {
    // Read before the flag is set, so that a channel already closed, or whose owner is cancelled,
    // does not call onCompleted.
    const bool wasClosed = IsClosed();
    _isClosed = true;
    if (!wasClosed && onCompleted)
        Guarded(onCompleted);
    Close();
}

void Channel::Close() {
    _isClosed = true;
    const std::vector<Subscription> released = std::exchange(_kept, {});
}

Subscription Channel::Hold(std::shared_ptr<Channel> channel) {
    return Subscription([channel = std::move(channel)] { channel->Close(); });
}

void Channel::GiveTo(const Owner& owner, const std::shared_ptr<Channel>& channel) {
    channel->_owner = owner.Token();
    // The callback and the channel hold each other until Close; the copy keeps the channel alive
    // while Close disposes this very registration.
    channel->Keep(owner.Token().Register([channel] { std::shared_ptr(channel)->Close(); }));
}

} // namespace Detail

namespace {

Task<> emitEveryFrame(Observer<> observer, Stage stage) {
    for (;;) {
        co_await Yield(stage);
        observer.Emit();
    }
}

Task<> emitAfter(Observer<> observer, float seconds) {
    co_await Delay(seconds);
    observer.EmitLast();
}

} // namespace

Observable<> EveryFrame(Stage stage) {
    return Observable<>([stage](Observer<> observer) { emitEveryFrame(observer, stage).Detach(observer.EndToken()); });
}

Observable<> Timer(float seconds) {
    return Observable<>([seconds](Observer<> observer) { emitAfter(observer, seconds).Detach(observer.EndToken()); });
}

} // namespace Keldor
