#pragma once

#include "engine/animation/Timeline.h"

/// Gives a timeline director a play state and event streams, so that a level can start a cut scene and await its end.
class TimelinePlayer : public Keldor::Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    struct Definition {
        Keldor::Ref<Keldor::TimelineDirector> director;
        float initialTime = 0; ///< Seconds: where Play starts when stopped.
        float timeScale = 1;
    };

    explicit TimelinePlayer(Definition definition);
    /// Adds a director and its player to `object`.
    static TimelinePlayer& AddTo(Keldor::SceneObject& object, Keldor::TimelineDirector::Definition director);

    void Play();
    /// Plays on subscription, and emits once, at the end.
    Keldor::Observable<> PlayAsObservable();
    void Pause();
    /// With `complete`, a timeline that does not loop jumps to its last moment.
    void Kill(bool complete);
    /// Jumps to the end, unless the timeline loops.
    void Complete();

    float InitialTime() const { return _initialTime; }
    void SetInitialTime(float time);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    double Time() const { return _director->Time(); }
    /// Shows that moment; a stopped player becomes paused.
    void SetTime(double time);
    /// A timeline of no duration is always at 1.
    double NormalizedTime() const { return Duration() > 0 ? Time() / Duration() : 1; }
    void SetNormalizedTime(double share) { SetTime(Duration() * share); }
    double Duration() const { return _director->Duration(); }
    Keldor::WrapMode ExtrapolationMode() const { return _director->GetWrapMode(); }

    bool IsStopped() const { return _state == PlayState::Stopped; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    bool IsPaused() const { return _state == PlayState::Paused; }
    int CompletedLoops() const { return _completedLoops; }

    /// Play began from a stop.
    Keldor::Observable<> OnStartAsObservable() const { return _start.AsObservable(); }
    Keldor::Observable<> OnPlayAsObservable() const { return _play.AsObservable(); }
    Keldor::Observable<> OnPauseAsObservable() const { return _pause.AsObservable(); }
    /// A loop wrapped, or the end was reached.
    Keldor::Observable<> OnStepCompleteAsObservable() const { return _stepComplete.AsObservable(); }
    /// The end was reached or forced.
    Keldor::Observable<> OnCompleteAsObservable() const { return _complete.AsObservable(); }
    /// The play ended, for any reason.
    Keldor::Observable<> OnKillAsObservable() const { return _kill.AsObservable(); }

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Keldor::Task<> watchTask(Keldor::CancellationToken token);
    void reportEnd();
    void stopKeepingTime();
    bool loops() const { return ExtrapolationMode() == Keldor::WrapMode::Loop; }

    Keldor::Ref<Keldor::TimelineDirector> _director;
    float _initialTime = 0, _timeScale = 1;
    int _completedLoops = 0;
    PlayState _state = PlayState::Stopped;
    Keldor::Subject<> _start, _play, _pause, _stepComplete, _complete, _kill;
};
