#pragma once

#include "engine/animation/Animator.h"

namespace Keldor {

/// A moment of a timeline that the game hears of. It may point at something: the plane of a cut, say.
struct Signal {
    float time = 0;
    std::string name;
    Ref<Transform> marker;
};

/// A cut scene: what happens to which objects, and when. Times are seconds and poses are local.
///
///     Timeline scene;
///     scene.Move(ship, {{0, far}, {3, near}}).Show(flag, 2).Play(captain, 0, idle).Play(captain, 3, roar);
///     scene.Raise(3.2f, "Roar").LastUntil(5);
///     root.AddComponent<TimelineDirector>({.timeline = scene});
class Timeline {
public:
    /// A property has one track, which holds its first and last values before and after its keys.
    Timeline& Move(SceneObject& object, VectorKeys positions);
    Timeline& Turn(SceneObject& object, VectorKeys eulerAngles);
    Timeline& Resize(SceneObject& object, VectorKeys scales);
    Timeline& Drive(SceneObject& object, FloatSetter setter, const FloatKeys& values);
    /// Active from `from` until `until`, and inactive otherwise. Further calls add further spans.
    Timeline& Show(SceneObject& object, float from, float until = Infinity);
    /// Plays a clip from `start` until the animator's next one has faded in. Give an animator's clips in rising time.
    /// Their events are not raised: use signals.
    Timeline& Play(Animator& animator, float start, ClipPtr clip, float fade = 0.2f, float speed = 1);
    /// In rising time.
    Timeline& Raise(float time, std::string signal, Ref<Transform> marker = {});
    /// Otherwise it ends with its last key, span, signal or clip that does not loop.
    Timeline& LastUntil(float time);

    float Duration() const { return _duration; }
    const std::vector<Signal>& Signals() const { return _signals; }
    /// Shows that moment. Objects that are gone are passed over.
    void Evaluate(float time) const;

private:
    struct ObjectTrack {
        Ref<SceneObject> object;
        Track track;
    };
    struct Take {
        float start = 0;
        ClipPtr clip;
        float fade = 0, speed = 1;
    };
    struct Actor {
        Ref<Animator> animator;
        std::vector<Take> takes;
    };

    Timeline& add(SceneObject& object, Track track);
    static void direct(const Actor& actor, float time);

    std::vector<ObjectTrack> _tracks;
    std::vector<Actor> _actors;
    std::vector<Signal> _signals;
    float _duration = 0;
};

/// Hands a timeline's signals to the game.
class SignalReceiver : public Component {
public:
    Observable<Signal> OnSignalAsObservable(std::string name) const;
    void Receive(const Signal& signal) const { _signals.Emit(signal); }

private:
    Subject<Signal> _signals;
};

/// What a timeline does at its end.
enum class WrapMode {
    Hold, ///< It stays at its last moment, and counts as playing.
    Loop,
    None, ///< It shows its last moment and stops.
};

/// Plays a timeline in scaled time, while its object is active.
class TimelineDirector : public Component {
public:
    struct Definition {
        Timeline timeline;
        WrapMode wrapMode = WrapMode::Hold;
        Ref<SignalReceiver> receiver;
        bool playsOnCreate = false;
    };

    explicit TimelineDirector(Definition definition);

    /// Plays on from the current time.
    void Play() { _isPlaying = _hasGraph = true; }
    /// Goes back to the initial time without showing it, and raises the stopped event if it was playing.
    void Stop();
    /// Shows the current time. It raises no signal.
    void Evaluate() const {
        _hasGraph = true;
        _definition.timeline.Evaluate(static_cast<float>(_time));
    }
    bool IsPlaying() const { return _isPlaying; }
    /// Whether the director has its graph: built when it plays or shows a moment, dropped when it stops.
    bool IsGraphValid() const { return _hasGraph; }

    double Time() const { return _time; }
    void SetTime(double time);
    double Duration() const { return _definition.timeline.Duration(); }
    void SetInitialTime(double time) { _initialTime = time; }
    void SetSpeed(float speed) { _speed = Max(speed, 0); }
    WrapMode GetWrapMode() const { return _definition.wrapMode; }

    Observable<> OnStoppedAsObservable() const { return _stopped.AsObservable(); }

    void OnStage(Stage stage) override;

private:
    void raiseSignals(double from, double to) const;

    Definition _definition;
    double _time = 0, _initialTime = 0;
    float _speed = 1;
    bool _isPlaying = false, _isHolding = false;
    mutable bool _hasGraph = false;
    Subject<> _stopped;
};

} // namespace Keldor
