#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/PoseBlender.h"
#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

enum class HandSide { Left, Right };

/// Plays clips on its object's descendants, through a controller's states. It keeps its state while it is disabled.
class Animator : public Component {
public:
    struct Definition {
        ControllerPtr controller;
        /// The bones that inverse kinematics moves; optional.
        Ref<Transform> leftHand, rightHand, head;
    };

    explicit Animator(Definition definition = {});

    const ControllerPtr& Controller() const { return _definition.controller; }
    /// Starts over in the new controller's first state.
    void SetController(ControllerPtr controller);
    /// Adds states and transitions for this animator alone. A state replaces one of its name, and the new transitions
    /// come first.
    void Extend(const AnimatorController& addition);
    bool HasState(std::string_view name) const { return findState(name) != nullptr; }
    /// Takes over the controller, rest pose, state and time of an animator whose bones have the same names.
    void Imitate(const Animator& original);

    /// Cuts to a state. An unknown name is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades to a state over `seconds`, unless it is the current one.
    void CrossFade(std::string_view state, float seconds = 0.2f);
    /// The state last entered; empty while a mixer or a timeline has taken over.
    const std::string& StateName() const { return _current.name; }
    /// 1 at the end of the current clip; it goes on rising from there.
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name, float ifUnset = 0) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    /// Poses the bones now, without waiting for the frame's animation stage.
    void Evaluate();
    /// For timelines: poses the bones with these clips now. In a frame without such a call they run on by themselves.
    void Direct(const std::vector<ClipSample>& samples);

    /// The events of the clips that play or are fading out, after the bones have been posed.
    Observable<ClipEvent> OnEventAsObservable() const { return _events.AsObservable(); }
    Observable<ClipEvent> OnEventAsObservable(std::string name) const;

    /// Each frame, between posing the bones and bending them to the goals. Goals last until they are changed.
    Observable<> OnIKPassAsObservable() const { return _ikPass.AsObservable(); }
    HandGoal& GetHandGoal(HandSide hand) { return _handGoals[static_cast<int>(hand)]; }
    LookGoal& GetLookGoal() { return _lookGoal; }

    void OnStage(Stage stage) override;

private:
    friend class AnimationMixer;
    friend class MixerState;

    /// One run of a clip. The last in the list is the current one; those before it are fading out.
    struct Playback {
        int id = 0;
        ClipPtr clip;
        float time = 0, speed = 1, weight = 1, fade = 0;
        std::string speedParameter;
        bool isPaused = false, hasEnded = false;

        float NormalizedTime() const { return clip->duration > 0 ? time / clip->duration : 1; }
    };
    struct Parameter {
        std::string name;
        float value = 0;
    };

    const AnimatorState* findState(std::string_view name) const;
    void enter(std::string_view name, float fade, float normalizedTime);
    Playback& start(AnimatorState state, float fade);
    Playback* findPlayback(int id);
    bool holds(const When& condition) const;
    bool isOpen(const AnimatorTransition& transition) const;
    void takeTransition();
    void animate(float seconds);
    void advance(Playback& playback, float seconds, std::vector<ClipEvent>& due) const;
    void bendToGoals();

    Definition _definition;
    AnimatorState _current;
    std::vector<Playback> _playbacks;
    std::vector<Parameter> _parameters;
    PoseBlender _blender;
    float _speed = 1;
    int _lastId = 0;
    long long _directedFrame = -1;

    HandGoal _handGoals[2];
    LookGoal _lookGoal;
    BoneBender _bender;

    Subject<ClipEvent> _events;
    Subject<> _posed, _ikPass;
};

} // namespace Keldor
