/*
 * Advances a list of clip runs each frame, blends them into one pose and then bends head and hands
 * towards their goals. The last playback is the current one, and those before it are dropped once
 * a later one has full weight. States, mixer clips and timeline samples all enter through start,
 * which never leaves the list empty; the calls to back() rely on that. The animation stage takes
 * at most one transition, advances, poses, and only then emits events; the inverse kinematics
 * stage works on that pose.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Keldor {
namespace {

/// Clips that are started faster than they fade in would otherwise pile up.
constexpr std::size_t MaxPlaybacks = 6;
// For the right arm, in the object's own space. bendToGoals flips x for the left arm, which gives
// (-0.6, -1, -0.4).
constexpr Vector3 RightElbowDirection{0.6f, -1, -0.4f};

// Stands in for a missing clip, so that code reading a playback's clip needs no null check.
const ClipPtr& restClip() {
    static const ClipPtr clip = MakeClip({});
    return clip;
}

/// The events from `from` up to, but without, `to`.
void collectEvents(const Clip& clip, float from, float to, std::vector<ClipEvent>& due) {
    const bool repeats = clip.isLooping && clip.duration > 0;
    // Playback time is not wrapped, so it tells the cycle too. In a looping clip of 2 seconds, a
    // step from 1.9 to 2.6 reaches cycle 1 and finds an event at 0.5 there, at time 2.5. A step
    // backwards finds none, because no time is both at or after `from` and before `to`.
    const int lastCycle = repeats ? static_cast<int>(to / clip.duration) : 0;
    // From the cycle before, whose event at the very end falls on this one's start.
    const int firstCycle = repeats ? Max(static_cast<int>(from / clip.duration) - 1, 0) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const ClipEvent& event : clip.events)
            if (const float time = cycle * clip.duration + event.time; time >= from && time < to)
                due.push_back(event);
}

} // namespace

Animator::Animator(Definition definition) : _definition(std::move(definition)) {
    stepAt(Stage::Animation);
    stepAt(Stage::InverseKinematics);
    // Replaces a null controller with an empty one and starts the first playback.
    SetController(Controller());
}

void Animator::SetController(ControllerPtr controller) {
    _definition.controller = controller ? std::move(controller) : MakeController({});
    start(Controller()->states.empty() ? AnimatorState{} : Controller()->states.front(), 0);
}

void Animator::Extend(const AnimatorController& addition) {
    // Works on a copy, because the controller may be shared with other animators.
    AnimatorController merged = *Controller();
    const bool wasEmpty = merged.states.empty();
    bool replacesCurrent = false;
    for (const AnimatorState& state : addition.states) {
        std::size_t index = 0;
        while (index < merged.states.size() && merged.states[index].name != state.name)
            ++index;
        // The index equals the size when the name is new, and the list then grows by one;
        // otherwise the size stays and the state of that name is overwritten.
        merged.states.resize(Max(merged.states.size(), index + 1));
        merged.states[index] = state;
        replacesCurrent |= state.name == StateName();
    }
    // In front, because takeTransition takes the first open one.
    merged.transitions.insert(merged.transitions.begin(), addition.transitions.begin(), addition.transitions.end());
    _definition.controller = MakeController(std::move(merged));
    // A running playback still holds the old clip and speed, so a replaced current state is
    // entered again from its start.
    if (wasEmpty)
        SetController(Controller());
    else if (replacesCurrent)
        Play(StateName());
}

void Animator::Imitate(const Animator& original) {
    _definition.controller = original.Controller();
    _blender = original._blender.Unbound();
    _current = original._current;
    _playbacks = original._playbacks;
    _parameters = original._parameters;
    _speed = original._speed;
    // Copied with the playbacks, so that the next id does not repeat one of theirs.
    _lastId = original._lastId;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    enter(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (state != StateName())
        enter(state, seconds, 0);
}

float Animator::NormalizedTime() const {
    return _playbacks.back().NormalizedTime();
}

void Animator::SetFloat(std::string_view name, float value) {
    for (Parameter& parameter : _parameters) {
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    }
    _parameters.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name, float ifUnset) const {
    for (const Parameter& parameter : _parameters)
        if (parameter.name == name)
            return parameter.value;
    return ifUnset;
}

void Animator::Evaluate() {
    std::vector<ClipSample> samples;
    samples.reserve(_playbacks.size());
    // Only the blend sees the smoothed weight; the stored one rises evenly. A weight of 0.25 is
    // blended as about 0.16.
    for (const Playback& playback : _playbacks)
        samples.push_back({playback.clip, playback.time, SmoothStep(0, 1, playback.weight)});
    // The bends of the last inverse kinematics stage come off first, so they do not add up from
    // frame to frame.
    _bender.Undo();
    _blender.Apply(GetTransform(), samples);
}

void Animator::Direct(const std::vector<ClipSample>& samples) {
    constexpr float RemainingFade = 0.2f;
    for (const ClipSample& sample : samples) {
        // The first sample has no fade and so clears the list; the others are added on top. Their
        // fade matters once the timeline stops calling: a sample left at weight 0.4 then needs
        // another 0.12 seconds to reach 1.
        Playback& playback = start({.clip = sample.clip}, &sample == &samples.front() ? 0 : RemainingFade);
        playback.time = sample.time;
        playback.weight = sample.weight;
    }
    // Must follow the loop, since start resets it. It keeps the animation stage from advancing the
    // clips again in this frame.
    _directedFrame = Time::Frame();
    Evaluate();
}

Observable<ClipEvent> Animator::OnEventAsObservable(std::string name) const {
    return OnEventAsObservable().Where([name = std::move(name)](const ClipEvent& event) { return event.name == name; });
}

void Animator::OnStage(Stage stage) {
    if (stage == Stage::InverseKinematics)
        bendToGoals();
    else if (_directedFrame != Time::Frame())
        animate(Time::Delta() * _speed);
}

const AnimatorState* Animator::findState(std::string_view name) const {
    for (const AnimatorState& state : Controller()->states)
        if (state.name == name)
            return &state;
    return nullptr;
}

void Animator::enter(std::string_view name, float fade, float normalizedTime) {
    const AnimatorState* state = findState(name);
    if (!state)
        return Log::Error("The animator has no such state. object={} state={}", Name(), name);
    Playback& playback = start(*state, fade);
    // Half of a 3 second clip starts at 1.5 seconds, and events before that point are not raised.
    playback.time = normalizedTime * playback.clip->duration;
}

Animator::Playback& Animator::start(AnimatorState state, float fade) {
    _current = std::move(state);
    _directedFrame = -1;
    if (fade <= 0)
        _playbacks.clear();
    // At the limit the oldest run goes, and the next one takes full weight so that the blend still
    // has a solid base.
    if (_playbacks.size() == MaxPlaybacks) {
        _playbacks.erase(_playbacks.begin());
        _playbacks.front().weight = 1;
    }
    return _playbacks.emplace_back(Playback{.id = ++_lastId,
                                            .clip = _current.clip ? _current.clip : restClip(),
                                            .speed = _current.speed,
                                            .weight = fade > 0 ? 0.0f : 1.0f,
                                            .fade = fade,
                                            .speedParameter = _current.speedParameter});
}

Animator::Playback* Animator::findPlayback(int id) {
    for (Playback& playback : _playbacks)
        if (playback.id == id)
            return &playback;
    return nullptr;
}

bool Animator::holds(const When& condition) const {
    // A parameter that was never set reads as 0, so a test for below 1 holds for it.
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
    case When::Test::Trigger: return value != 0;
    case When::Test::Equals: return value == condition.value;
    case When::Test::Differs: return value != condition.value;
    case When::Test::Above: return value > condition.value;
    case When::Test::Below: return value < condition.value;
    }
    return false;
}

bool Animator::isOpen(const AnimatorTransition& transition) const {
    const bool isFromAny = transition.from == AnyState;
    if (!isFromAny && transition.from != StateName())
        return false;
    // Beyond, and not at, the exit time: only then has an event at that very moment been raised.
    const bool hasExitTime = transition.exitTime || transition.conditions.empty();
    // A transition without conditions and without an exit time waits for the clip's end. A clip of
    // no length has no end to wait for, so the check is skipped.
    if (hasExitTime && _playbacks.back().clip->duration > 0 && NormalizedTime() <= transition.exitTime.value_or(1))
        return false;
    bool hasTrigger = false;
    for (const When& condition : transition.conditions) {
        if (!holds(condition))
            return false;
        hasTrigger |= condition.test == When::Test::Trigger;
    }
    // A transition from any state into the current one needs a trigger. With a lasting condition
    // alone, it would restart the state every frame.
    return hasTrigger || !isFromAny || transition.to != StateName();
}

void Animator::takeTransition() {
    for (const AnimatorTransition& transition : Controller()->transitions) {
        if (!isOpen(transition))
            continue;
        // Only the triggers of the transition taken are used up; others stay set until a
        // transition takes them or they are reset.
        for (const When& condition : transition.conditions)
            if (condition.test == When::Test::Trigger)
                ResetTrigger(condition.parameter);
        return enter(transition.to, transition.fade, 0);
    }
}

void Animator::animate(float seconds) {
    takeTransition();
    std::vector<ClipEvent> due;
    std::size_t lowestVisible = 0;
    for (std::size_t i = 0; i < _playbacks.size(); ++i) {
        advance(_playbacks[i], seconds, due);
        // Ends as the last playback with full weight, which hides those before it. With weights 1,
        // 0.4 and 1 it is index 2, and the first two are erased after their events have been
        // collected.
        if (_playbacks[i].weight >= 1)
            lowestVisible = i;
    }
    _playbacks.erase(_playbacks.begin(), _playbacks.begin() + static_cast<std::ptrdiff_t>(lowestVisible));
    Evaluate();
    // The events were gathered in a list of their own, so a handler sees the finished pose and may
    // enter another state without disturbing the loop over the playbacks.
    for (const ClipEvent& event : due)
        _events.Emit(event);
    _posed.Emit();
}

void Animator::advance(Playback& playback, float seconds, std::vector<ClipEvent>& due) const {
    // Comes before the pause check, so a paused clip still fades in, and uses the absolute time,
    // so it does so at negative speed too. With a fade of 0.2 seconds, a frame of 0.05 adds 0.25.
    if (playback.weight < 1)
        playback.weight = Min(playback.weight + Abs(seconds) / playback.fade, 1);
    if (playback.isPaused)
        return;
    const float before = playback.time;
    playback.time += seconds * playback.speed * GetFloat(playback.speedParameter, 1);
    // Stays set once the end has been passed, for looping clips as well, whose first full cycle
    // counts as the end.
    playback.hasEnded |= playback.time > playback.clip->duration;
    collectEvents(*playback.clip, before, playback.time, due);
}

void Animator::bendToGoals() {
    // Listeners can still set this frame's goals here, as they are read only afterwards.
    _ikPass.Emit();
    if (_definition.head)
        _bender.Look(*_definition.head, _lookGoal);
    const auto reach = [this](const Ref<Transform>& bone, HandSide hand, float side) {
        if (bone)
            _bender.Reach(*bone, GetHandGoal(hand),
                          GetTransform().Rotation() * Scale(RightElbowDirection, {side, 1, 1}));
    };
    reach(_definition.leftHand, HandSide::Left, -1);
    reach(_definition.rightHand, HandSide::Right, 1);
}

} // namespace Keldor
