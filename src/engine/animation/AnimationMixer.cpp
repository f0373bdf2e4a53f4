/*
 * Starts clips in the animator's own list of playbacks and hands out handles that look theirs up
 * by id at each call, so a handle whose playback has left the list changes nothing.
 */
#include "engine/animation/AnimationMixer.h"

namespace Keldor {

bool MixerState::IsPlaying() const {
    const Animator::Playback* own = playback();
    return own && !own->isPaused && (own->clip->isLooping || !own->hasEnded);
}

void MixerState::SetSpeed(float speed) const {
    if (Animator::Playback* own = playback())
        own->speed = speed;
}

void MixerState::Pause() const {
    if (Animator::Playback* own = playback())
        own->isPaused = true;
}

Observable<> MixerState::OnEndAsObservable() const {
    return Observable<>([state = *this](Observer<> observer) {
        const auto emitIfOver = [state, observer] {
            if (!state.playback() || state.playback()->hasEnded)
                observer.EmitLast();
        };
        if (state._animator)
            observer.Keep(
                state._animator->_posed.AsObservable().Listen(emitIfOver, [observer] { observer.Complete(); }));
        // Reports a run that was already over at subscription, which would otherwise wait for the
        // next posing.
        emitIfOver();
    });
}

Animator::Playback* MixerState::playback() const {
    return _animator ? _animator->findPlayback(_id) : nullptr;
}

MixerState AnimationMixer::Play(const ClipTransition& transition) {
    Animator::Playback& current = _animator->_playbacks.back();
    // A state may be playing the same clip, so the state name must be empty too. A clip that plays
    // on keeps its time and speed; the transition's values count only for a fresh start.
    if (current.clip != transition.clip || !_animator->StateName().empty())
        return PlayFromStart(transition);
    current.isPaused = false;
    return {*_animator, current.id};
}

MixerState AnimationMixer::PlayFromStart(const ClipTransition& transition) {
    return {*_animator, _animator->start({.clip = transition.clip, .speed = transition.speed}, transition.fade).id};
}

} // namespace Keldor
