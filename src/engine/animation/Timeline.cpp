/*
 * Gathers tracks, clips and signals into a timeline, shows any moment of it, and lets a director
 * run it. Evaluate works out what to show from the time alone, so moments can be shown in any
 * order. Signals are kept apart from that: the director raises those that lie between the time
 * before a step and the time after it.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Time.h"

namespace Keldor {

Timeline& Timeline::Move(SceneObject& object, VectorKeys positions) {
    return add(object, Track::Position({}, std::move(positions)));
}
Timeline& Timeline::Turn(SceneObject& object, VectorKeys eulerAngles) {
    return add(object, Track::Rotation({}, std::move(eulerAngles)));
}
Timeline& Timeline::Resize(SceneObject& object, VectorKeys scales) {
    return add(object, Track::Scale({}, std::move(scales)));
}
Timeline& Timeline::Drive(SceneObject& object, FloatSetter setter, const FloatKeys& values) {
    return add(object, Track::Float({}, setter, values));
}

// An object's spans share one track, because a second one would overwrite the first in Evaluate.
// The track begins with an inactive key at 0, so a span from 2 to 5 reads off, on at 2, off at 5.
// Spans must come in rising time, as Sample expects of keys.
Timeline& Timeline::Show(SceneObject& object, float from, float until) {
    Track* spans = nullptr;
    for (ObjectTrack& other : _tracks)
        if (other.object.Get() == &object && other.track.property == Track::Property::Active)
            spans = &other.track;
    if (!spans)
        spans = &_tracks.emplace_back(ObjectTrack{object, Track::Active({}, {{0, false}})}).track;
    spans->keys.push_back({from, Vector3::One});
    // An endless span gets no closing key, which also keeps the duration finite.
    if (IsFinite(until))
        spans->keys.push_back({until, Vector3::Zero});
    return LastUntil(spans->EndTime());
}

Timeline& Timeline::Play(Animator& animator, float start, ClipPtr clip, float fade, float speed) {
    // Must read the clip before it is moved into the take below. A clip of 4 seconds at speed 2
    // that starts at 1 ends at 3; a looping one counts only up to its start.
    LastUntil(clip->isLooping ? start : start + clip->duration / speed);
    Actor* actor = nullptr;
    // All clips of an animator belong to one actor, so that direct can blend them with each other.
    for (Actor& other : _actors)
        if (other.animator.Get() == &animator)
            actor = &other;
    if (!actor)
        actor = &_actors.emplace_back(Actor{animator});
    actor->takes.push_back({start, std::move(clip), fade, speed});
    return *this;
}

Timeline& Timeline::Raise(float time, std::string signal, Ref<Transform> marker) {
    _signals.push_back({time, std::move(signal), marker});
    return LastUntil(time);
}

Timeline& Timeline::LastUntil(float time) {
    _duration = Max(_duration, time);
    return *this;
}

void Timeline::Evaluate(float time) const {
    for (const auto& [object, track] : _tracks)
        if (object)
            track.Write(*object, track.Sample(time));
    for (const Actor& actor : _actors)
        if (actor.animator)
            direct(actor, time);
}

Timeline& Timeline::add(SceneObject& object, Track track) {
    // Reads the keys before the next line moves them away.
    LastUntil(track.EndTime());
    _tracks.push_back({object, std::move(track)});
    return *this;
}

void Timeline::direct(const Actor& actor, float time) {
    std::vector<ClipSample> samples;
    for (const Take& take : actor.takes) {
        const float elapsed = time - take.start;
        // Takes are in rising time, so none after this one has started either.
        if (elapsed < 0)
            break;
        // A take that has faded in drops those below it, and the first has nothing to fade from.
        // With takes at 0 and 3 and a fade of 0.2, the second has weight 0.25 at 3.05. A fade of 0
        // lands here too and never reaches the division.
        const bool coversAll = samples.empty() || elapsed >= take.fade;
        if (coversAll)
            samples.clear();
        samples.push_back({take.clip, elapsed * take.speed, coversAll ? 1 : elapsed / take.fade});
    }
    if (!samples.empty())
        actor.animator->Direct(samples);
}

Observable<Signal> SignalReceiver::OnSignalAsObservable(std::string name) const {
    return _signals.AsObservable().Where(
        [name = std::move(name)](const Signal& signal) { return signal.name == name; });
}

TimelineDirector::TimelineDirector(Definition definition)
    : _definition(std::move(definition)), _isPlaying(_definition.playsOnCreate), _hasGraph(_isPlaying) {
    stepAt(Stage::Timelines);
}

// The state is settled before the event goes out, so a handler that calls Play is not overruled.
void TimelineDirector::Stop() {
    SetTime(_initialTime);
    _hasGraph = false;
    if (std::exchange(_isPlaying, false))
        _stopped.Emit();
}

void TimelineDirector::SetTime(double time) {
    _time = time;
    // Lets a timeline that was held at its end run on from the new time.
    _isHolding = false;
}

void TimelineDirector::OnStage(Stage) {
    if (!_isPlaying || _isHolding)
        return;
    const double before = _time, after = _time + Time::Delta() * _speed;
    const bool reachesEnd = after >= Duration();
    // With a duration of 5, a step of 0.3 from 4.9 wraps to 0.2. The test for a positive duration
    // avoids a remainder by zero.
    const bool wraps = reachesEnd && GetWrapMode() == WrapMode::Loop && Duration() > 0;
    const double reached = wraps ? __builtin_fmod(after, Duration()) : Min(after, Duration());
    _time = reached;
    _isHolding = reachesEnd && !wraps;
    // The moment is shown before its signals are raised, so handlers find the objects in place.
    Evaluate();

    // The range excludes its end, so a signal exactly at `after` waits for the next step and is
    // not raised twice. At the end of the timeline the range is open, or a signal at the duration
    // itself would be lost.
    raiseSignals(before, reachesEnd ? Infinity : after);
    if (wraps)
        raiseSignals(0, reached);
    // Unless a signal's handler has rewound it meanwhile.
    if (_isHolding && GetWrapMode() == WrapMode::None)
        Stop();
}

void TimelineDirector::raiseSignals(double from, double to) const {
    // The receiver is checked for each signal, as a handler may have destroyed it.
    for (const Signal& signal : _definition.timeline.Signals())
        if (_definition.receiver && signal.time >= from && signal.time < to)
            _definition.receiver->Receive(signal);
}

} // namespace Keldor
