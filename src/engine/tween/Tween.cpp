/*
 * Plays timed changes, alone or nested in sequences. A Tween is a weak handle to a TweenState,
 * which the player keeps alive and moves on each frame by seeking to its elapsed time. Seek turns
 * that time into a loop and a fraction, shows the eased value and, for a sequence, seeks the
 * children to their own local times. Once a tween joins a sequence, the player lets go of it and
 * the parent alone drives it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <utility>

namespace Keldor {
namespace Detail {

struct TweenState {
    struct Child {
        double start;
        std::shared_ptr<TweenState> state;
    };

    /// Sums of frame times fall short of a round duration by about this much.
    static constexpr double Tolerance = 1e-5;

    // Works out the answer on each call, so that a cancelled owner or an ended parent stops a
    // tween with no notice sent to it.
    bool IsOver() const {
        if (isKilled || (parent && parent->IsOver()))
            return true;
        for (const CancellationToken& owner : owners)
            if (owner.IsCancelled())
                return true;
        return false;
    }
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5.
    double TotalTime() const { return loops == Tween::Endless ? Infinity : delay + duration * loops; }

    /// Shows the state `time` seconds after the tween was made.
    void Seek(double time) {
        if (IsOver() || time == shownTime || (time < delay - Tolerance && shownTime < 0))
            return;
        const bool isAtEnd = time >= TotalTime() - Tolerance;
        // True only when this call crosses the end going forward, so staying at the end does not
        // call back again.
        const bool completes = isAtEnd && shownTime < TotalTime() - Tolerance;
        shownTime = Max(time, 0);

        const double played = duration > 0 ? Max(time - delay, 0) / duration : 0;
        // With delay 0.5 and duration 2, time 5.5 gives 2.5 played: loop 2, fraction 0.5. The end
        // is a case of its own, because with 3 loops time 6.5 would give loop 3 at fraction 0 and
        // jump back to the start.
        const long long loop = isAtEnd ? loops - 1 : static_cast<long long>(played);
        // Must come before shownLoop changes, since show reads it to tell which way a yoyo is
        // going.
        if (loop > shownLoop && !children.empty())
            closeLoop();
        shownLoop = loop;
        show(isAtEnd ? 1 : static_cast<float>(played - loop));
        if (completes && !IsOver())
            complete();
    }

    Tween::Begin begin;
    Tween::Apply apply;
    std::function<void()> onComplete;
    std::vector<CancellationToken> owners;
    std::uint64_t targetId = 0;
    TweenState* parent = nullptr;
    std::vector<Child> children;
    // The player's clock is elapsed; shownTime is what was last shown, with -1 for not started or
    // rewound. Starting at 0 instead would keep a tween of zero length from ever crossing its end
    // and completing.
    double duration = 0, delay = 0, elapsed = 0, shownTime = -1, shownChildTime = -1;
    long long shownLoop = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    bool isYoyo = false, isRelative = false, isPaused = false, isKilled = false, isInSequence = false;

    // A child may outlive its sequence for a while, so its raw parent pointer is cleared, and it
    // is killed.
    ~TweenState() {
        for (const Child& child : children) {
            child.state->parent = nullptr;
            child.state->isKilled = true;
        }
    }

private:
    void show(float fraction) {
        const float progress = Eased(ease, isYoyo && shownLoop % 2 == 1 ? 1 - fraction : fraction);
        // Runs at the first show only, so later loops and rewinds keep the start value read then.
        // A sequence has neither function and just drives its children.
        if (begin)
            apply = std::exchange(begin, nullptr)(isRelative);
        if (apply && !IsOver())
            apply(progress);
        seekChildren(progress * duration, progress == 1);
    }

    /// A sequence plays each loop to its end, so that no callback is skipped.
    void closeLoop() {
        show(1);
        // Time -1 lies before children that start at 0 or later, so they are rewound and can
        // complete again in the next loop. A yoyo goes on from where it stands.
        if (!isYoyo)
            seekChildren(-1, false);
    }

    /// Going back, the later ones undo their changes first. By index, because a callback may add to the sequence.
    void seekChildren(double time, bool isAtEnd) {
        const bool isBackward = time < std::exchange(shownChildTime, time);
        for (std::size_t i = 0, count = children.size(); i < count; ++i) {
            const double start = children[isBackward ? count - 1 - i : i].start;
            TweenState& child = *children[isBackward ? count - 1 - i : i].state;
            // A child starting at 2 and lasting 1 is at 0.4 when the time is 2.4, stays at 1 from
            // time 3 on, and is rewound at 1.5. At the end its exact total is used, so that
            // rounding cannot leave it short.
            const double local = isAtEnd ? child.TotalTime() : Min(time - start, child.TotalTime());
            if (local >= -Tolerance)
                child.Seek(local);
            else
                child.rewind();
        }
    }

    void rewind() {
        if (shownTime < 0 || IsOver())
            return;
        shownLoop = 0;
        shownTime = -1;
        show(0);
        // Showing 0 leaves a child that starts at 0 merely at its beginning; this rewinds it too.
        seekChildren(-1, false);
    }

    void complete() {
        // One inside a sequence may play again; the callback may replace itself.
        isKilled = !isInSequence;
        if (const auto callback = onComplete)
            Guarded(callback);
    }
};

} // namespace Detail

namespace {

using Detail::TweenState;

class TweenPlayer {
public:
    TweenPlayer() {
        Runtime::Current().AddSystem(Stage::Tweens, [this] { step(); });
    }

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillAll(std::uint64_t targetId) const {
        for (const auto& tween : _tweens)
            killWithin(*tween, targetId);
    }

private:
    // Goes down through nested sequences, whose tweens are not in the player's own list. The flag
    // is only ever set here, so a tween killed earlier stays so.
    static void killWithin(TweenState& tween, std::uint64_t targetId) {
        tween.isKilled |= tween.targetId == targetId;
        for (const TweenState::Child& child : tween.children)
            killWithin(*child.state, targetId);
    }

    void step() {
        const float delta = Time::Delta();
        // Those that callbacks add wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            TweenState& tween = *_tweens[i];
            if (tween.isPaused || tween.isInSequence)
                continue;
            try {
                tween.Seek(tween.elapsed += delta);
            } catch (...) {
                // An exception ends just the tween that threw; the others still get their step.
                tween.isKilled = true;
                Log::Exception(std::current_exception());
            }
        }
        releaseEnded();
    }

    void releaseEnded() {
        // Destroyed last, because what their callbacks hold may start or kill tweens as it goes.
        std::vector<std::shared_ptr<TweenState>> ended;
        for (auto& tween : _tweens)
            if (tween->isInSequence || tween->IsOver())
                ended.push_back(std::move(tween));
        // Moving left null pointers behind. The list is whole again before `ended` is destroyed on
        // return.
        std::erase(_tweens, nullptr);
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace

// The player holds the state from here on and the handle only watches it, so dropping the handle
// does not stop the tween.
Tween Tween::start(const Owner& owner, float duration, Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->owners.push_back(owner.Token());
    state->duration = Max(0.0f, duration);
    state->begin = std::move(begin);
    Tween tween;
    tween._state = state;
    Service<TweenPlayer>().Add(std::move(state));
    return tween;
}

Tween Tween::Custom(const Object& target, float duration, Begin begin) {
    const Tween tween = start(target, duration, std::move(begin));
    // The id is what KillAll looks for; tweens made straight through start keep 0.
    tween._state.lock()->targetId = target.Id();
    return tween;
}

Tween Tween::Float(const Owner& owner, float from, float to, float duration, std::function<void(float)> set) {
    return start(owner, duration, [from, to, set = std::move(set)](bool isRelative) -> Apply {
        const float end = isRelative ? from + to : to;
        return [=](float progress) { set(progress == 1 ? end : LerpUnclamped(from, end, progress)); };
    });
}

Tween Tween::Int(const Owner& owner, int from, int to, float duration, std::function<void(int)> set) {
    return start(owner, duration, [from, to, set = std::move(set)](bool isRelative) -> Apply {
        // Taken in double, because the distance from -2000000000 to 2000000000 does not fit an
        // int.
        const double change = isRelative ? to : static_cast<double>(to) - from;
        return [=](float progress) { set(static_cast<int>(__builtin_round(from + change * progress))); };
    });
}

void Tween::KillAll(const Object& target) {
    Service<TweenPlayer>().KillAll(target.Id());
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock())
        state->delay = Max(0.0f, seconds);
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto state = _state.lock())
        state->isRelative = true;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (const auto state = _state.lock()) {
        // A count of 0 plays once; Endless is let through before the lower bound would turn it
        // into 1.
        state->loops = count == Endless ? Endless : Max(count, 1);
        state->isYoyo = mode == LoopMode::Yoyo;
    }
    return *this;
}

Tween Tween::LinkTo(const Owner& owner) const {
    if (const auto state = _state.lock())
        state->owners.push_back(owner.Token());
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock())
        state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

bool Tween::IsComplete() const {
    const auto state = _state.lock();
    return state && state->shownTime >= state->TotalTime() - TweenState::Tolerance;
}

void Tween::Pause() const {
    if (const auto state = _state.lock())
        state->isPaused = true;
}

void Tween::Resume() const {
    if (const auto state = _state.lock())
        state->isPaused = false;
}

void Tween::Kill() const {
    if (const auto state = _state.lock())
        state->isKilled = true;
}

// Has no length until At extends it. Left empty, it completes at its first step.
Sequence::Sequence(const Owner& owner) : Tween(start(owner, 0, nullptr).SetEase(Ease::Linear)) {}

Sequence Sequence::At(float seconds, const Tween& tween) const {
    const auto state = _state.lock(), child = tween._state.lock();
    if (!state || !child)
        return *this;
    // An endless tween has an infinite total, which would leave the sequence without an end.
    if (child == state || child->isInSequence || child->loops == Endless)
        throw std::invalid_argument("A sequence takes only another tween that ends and is in no sequence yet.");
    child->isInSequence = true;
    child->parent = state.get();
    state->children.push_back({seconds, child});
    // Covers the child's delay and loops as they are now: added at 2 with a total of 2.5, it
    // stretches a sequence of 3 to 4.5.
    state->duration = Max(state->duration, seconds + child->TotalTime());
    return *this;
}

Sequence Sequence::Then(const Tween& tween) const {
    const auto state = _state.lock();
    return At(state ? state->duration : 0, tween);
}

Sequence Sequence::With(const Tween& tween) const {
    const auto state = _state.lock();
    return At(state && !state->children.empty() ? state->children.back().start : 0, tween);
}

Sequence Sequence::ThenWait(float seconds) const {
    // A tween that changes nothing and only takes up time. It ends with the sequence, through its
    // parent.
    return Then(start(CancellationToken(), seconds, nullptr));
}

Sequence Sequence::ThenCall(std::function<void()> callback) const {
    // A tween of zero length whose completion is the call, so it fires when the sequence passes
    // this point going forward, and again in later loops once rewound.
    return Then(start(CancellationToken(), 0, nullptr).OnComplete(std::move(callback)));
}

} // namespace Keldor
