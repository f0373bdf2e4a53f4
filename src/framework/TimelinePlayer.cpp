/*
 * Wraps a timeline director in a three-state play machine and turns its progress into event
 * streams. The methods that stop a running director leave the Playing state first, so the stop
 * handler set up on the first frame takes only other stops for a natural end. A per-frame task
 * watches the clock for what that handler does not report: the wraps of a looping timeline and the
 * end of a held one.
 */
#include "framework/TimelinePlayer.h"

using namespace Keldor;

TimelinePlayer::TimelinePlayer(Definition definition) : _director(definition.director) {
    SetInitialTime(definition.initialTime);
    SetTimeScale(definition.timeScale);
}

TimelinePlayer& TimelinePlayer::AddTo(SceneObject& object, TimelineDirector::Definition director) {
    return object.AddComponent<TimelinePlayer>(
        {.director = object.AddComponent<TimelineDirector>(std::move(director))});
}

void TimelinePlayer::Play() {
    if (IsPlaying())
        return;
    // Only a start from Stopped rewinds and clears the loop count; a resume from Paused goes on
    // from the director's present time.
    const bool wasStopped = IsStopped();
    if (wasStopped) {
        _completedLoops = 0;
        _director->SetTime(_initialTime);
    }
    _director->Evaluate();
    _state = PlayState::Playing;
    _director->Play();
    _director->SetSpeed(_timeScale);
    if (wasStopped)
        _start.Emit();
    _play.Emit();
}

Observable<> TimelinePlayer::PlayAsObservable() {
    return Observable<>([player = Ref(this)](Observer<> observer) {
        // Subscribed before Play, so that an end reported at once is not missed. If the player is
        // playing already, Play does nothing and the observer gets the end of the current run.
        player->OnCompleteAsObservable().First().Forward(observer);
        player->Play();
    });
}

void TimelinePlayer::Pause() {
    if (!IsPlaying())
        return;
    _state = PlayState::Paused;
    stopKeepingTime();
    _pause.Emit();
}

void TimelinePlayer::Kill(bool complete) {
    if (IsStopped())
        return;
    // A looping timeline has no end to jump to, so there `complete` is ignored and the play is
    // merely killed.
    if (complete && !loops())
        return Complete();
    _state = PlayState::Stopped;
    stopKeepingTime();
    _kill.Emit();
}

void TimelinePlayer::Complete() {
    if (loops() || IsStopped())
        return;
    _state = PlayState::Stopped;
    _director->Stop();
    _director->SetTime(Duration());
    _director->Evaluate();
    _completedLoops = 1;
    _complete.Emit();
    _kill.Emit();
}

void TimelinePlayer::SetInitialTime(float time) {
    _initialTime = Max(time, 0);
    _director->SetInitialTime(_initialTime);
}

void TimelinePlayer::SetTimeScale(float scale) {
    // Never negative: the watch task takes time that runs backwards for a wrap.
    _timeScale = Max(scale, 0);
    _director->SetSpeed(_timeScale);
}

void TimelinePlayer::SetTime(double time) {
    if (loops() && Duration() > 0) {
        // With a duration of 4, a time of 10 gives 2 completed loops and leaves 2 seconds into the
        // third.
        _completedLoops = static_cast<int>(time / Duration());
        time -= Duration() * _completedLoops;
    } else {
        time = Clamp(time, 0, Duration());
    }
    _director->SetTime(time);
    _director->Evaluate();
    if (!IsStopped())
        return;
    if (ExtrapolationMode() == WrapMode::Hold)
        stopKeepingTime();
    // Paused rather than Stopped, so that the next Play resumes here instead of rewinding to the
    // initial time.
    _state = PlayState::Paused;
}

void TimelinePlayer::OnFirstFrame() {
    // A Play before the first frame has announced itself already.
    if (_director->IsPlaying() && !IsPlaying()) {
        _state = PlayState::Playing;
        _director->SetSpeed(_timeScale);
        _start.Emit();
        _play.Emit();
    }
    _director->OnStoppedAsObservable().Subscribe(*this, [this] {
        if (GetObject().IsActiveInHierarchy() && IsPlaying())
            reportEnd();
    });
    watchTask(DestroyToken()).Detach(*this);
}

void TimelinePlayer::OnDestroy() {
    for (Subject<>* stream : {&_start, &_play, &_pause, &_stepComplete, &_complete, &_kill})
        stream->Complete();
}

Task<> TimelinePlayer::watchTask(CancellationToken token) {
    for (;;) {
        // Just before the director moves, so that a restart earlier in the frame is not taken for a wrap.
        co_await Yield(Stage::Timelines, token);
        const double before = Time();
        co_await Yield(Stage::LastUpdate, token);
        // With a duration of 4, going from 3.9 to 0.1 within the frame counts as one wrap.
        if (loops() && Time() < before) {
            ++_completedLoops;
            _stepComplete.Emit();
        }
        if (ExtrapolationMode() == WrapMode::Hold && _director->IsGraphValid() && Time() >= Duration() && !IsStopped())
            reportEnd();
    }
}

void TimelinePlayer::reportEnd() {
    // The state is settled before the streams emit, so subscribers already see a stopped player.
    _completedLoops = 1;
    _state = PlayState::Stopped;
    _stepComplete.Emit();
    _complete.Emit();
    _kill.Emit();
}

void TimelinePlayer::stopKeepingTime() {
    // Read before the stop and written back after it, so that the position does not depend on what
    // stopping does to the clock.
    const double time = Time();
    _director->Stop();
    _director->SetTime(time);
}
