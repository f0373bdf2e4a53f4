/*
 * Moves the axe to its swing pose, plays the swing and passes on its impact signal, which a
 * listener must be subscribed to before the swing starts.
 */
#include "levels/woodcraft/cuttingdown/AxeTimeline.h"

#include "framework/Extensions.h"
#include "framework/TimelinePlayer.h"

namespace Keldor::CuttingDown {

void AxeTimeline::OnFirstFrame() {
    _parts.signalReceiver->OnSignalAsObservable(_parts.signal).Subscribe(*this, [this] { _onCut.Emit(); });
}

Tween AxeTimeline::MoveSwingPositionTween() {
    return TransformExtensions::DOSync(*_parts.axe, *_parts.swingTransform, _parts.swingBackDuration).LinkTo(*this);
}

Observable<> AxeTimeline::CutAsync() const {
    return _parts.timeline->PlayAsObservable();
}

} // namespace Keldor::CuttingDown
