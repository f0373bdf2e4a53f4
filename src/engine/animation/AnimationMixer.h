#pragma once

#include "engine/animation/Animator.h"

namespace Keldor {

/// A clip, and how the mixer starts it.
struct ClipTransition {
    ClipPtr clip;
    float fade = 0.2f; ///< Seconds.
    float speed = 1;
};

/// One run of a clip that the mixer started. Once another clip has replaced it, changing it does nothing.
class MixerState {
public:
    MixerState() = default;

    /// It shows, is not paused, and has not run out.
    bool IsPlaying() const;
    void SetSpeed(float speed) const;
    /// Holds the clip where it is; its fade goes on.
    void Pause() const;
    /// Single value: when the clip has played through once, or has been replaced.
    Observable<> OnEndAsObservable() const;

private:
    friend class AnimationMixer;
    MixerState(Animator& animator, int id) : _animator(animator), _id(id) {}
    Animator::Playback* playback() const;

    Ref<Animator> _animator;
    int _id = 0;
};

/// Plays clips that need no state, fading them in over whatever an animator shows. The clip stays until the next one,
/// or until the animator enters a state again.
class AnimationMixer : public Component {
public:
    struct Definition {
        Ref<Animator> animator;
    };

    explicit AnimationMixer(Definition definition) : _animator(definition.animator) {}

    /// The current clip plays on, so this may be called every frame.
    MixerState Play(const ClipTransition& transition);
    /// Without a fade.
    MixerState Play(const ClipPtr& clip) { return Play({.clip = clip, .fade = 0}); }
    MixerState PlayFromStart(const ClipTransition& transition);

private:
    Ref<Animator> _animator;
};

} // namespace Keldor
