#pragma once

#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

class TimelinePlayer;

namespace Keldor {
class ParticleSystem;
class SignalReceiver;
namespace MeshCutter {
class Cutter;
class CutterTarget;
} // namespace MeshCutter
} // namespace Keldor

namespace Keldor::ChoppingWood {

/// The five swings of the axe. Those that split the log raise the cut signal once, with the marker of the cut plane.
class AxeAnimation : public Component {
public:
    struct Definition {
        Ref<TimelinePlayer> perfectPlayer, goodLeftPlayer, goodRightPlayer, failedLeftPlayer, failedRightPlayer;
        Ref<SignalReceiver> signalReceiver;
        /// The signal of the moment the blade bites.
        std::string signal;
    };

    explicit AxeAnimation(Definition definition) : _parts(std::move(definition)) {}

    /// Gives the marker of each cut plane: it passes through the marker, normal to the marker's x axis.
    Observable<Ref<Transform>> OnCutAsObservable() const { return _onCut.AsObservable(); }
    void OnCutSignal(Ref<Transform> cutPlane) { _onCut.Emit(cutPlane); }

    // Each swings on subscription, and emits once when the swing has finished.
    Observable<> PerfectCutAsync() const;
    Observable<> GoodCutLeftAsync() const;
    Observable<> GoodCutRightAsync() const;
    Observable<> FailedCutLeftAsync() const;
    Observable<> FailedCutRightAsync() const;

    void OnFirstFrame() override;

private:
    Definition _parts;
    Subject<Ref<Transform>> _onCut;
};

/// Splits a log where the swing says.
class AxeCutter : public Component {
public:
    struct Definition {
        Ref<MeshCutter::Cutter> cutter;
        Ref<ParticleSystem> cutEffect;
    };

    explicit AxeCutter(Definition definition) : _parts(definition) {}

    /// Ends when the log is in two; a cut that misses leaves it waiting until the token ends.
    Task<> CutAsyncTask(Ref<MeshCutter::CutterTarget> target, Ref<Transform> cutPlane, CancellationToken token);

private:
    Definition _parts;
};

} // namespace Keldor::ChoppingWood
