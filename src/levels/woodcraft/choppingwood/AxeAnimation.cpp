/*
 * Plays the axe's swings, republishes the timeline's cut signal with its marker, and cuts a log's
 * mesh along the plane that the marker gives. The signal comes while a swing is still playing, so
 * a caller has to listen for the cut before it starts the swing.
 */
#include "levels/woodcraft/choppingwood/AxeAnimation.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/TimelinePlayer.h"
#include "meshcut/Cutter.h"

namespace Keldor::ChoppingWood {

void AxeAnimation::OnFirstFrame() {
    _parts.signalReceiver->OnSignalAsObservable(_parts.signal).Subscribe(*this, [this](const Signal& signal) {
        OnCutSignal(signal.marker);
    });
}

Observable<> AxeAnimation::PerfectCutAsync() const {
    return _parts.perfectPlayer->PlayAsObservable();
}

Observable<> AxeAnimation::GoodCutLeftAsync() const {
    return _parts.goodLeftPlayer->PlayAsObservable();
}

Observable<> AxeAnimation::GoodCutRightAsync() const {
    return _parts.goodRightPlayer->PlayAsObservable();
}

Observable<> AxeAnimation::FailedCutLeftAsync() const {
    return _parts.failedLeftPlayer->PlayAsObservable();
}

Observable<> AxeAnimation::FailedCutRightAsync() const {
    return _parts.failedRightPlayer->PlayAsObservable();
}

// The effect starts before the cut is tried, so it plays even when the plane misses the log.
Task<> AxeCutter::CutAsyncTask(Ref<MeshCutter::CutterTarget> target, Ref<Transform> cutPlane, CancellationToken token) {
    _parts.cutEffect->Play();
    co_await CutterExtensions::CutAsync(_parts.cutter, target, cutPlane->Position(), cutPlane->Right())
        .FirstAsync(token);
}

} // namespace Keldor::ChoppingWood
