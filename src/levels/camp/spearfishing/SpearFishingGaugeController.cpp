/*
 * Slides a bar in a straight line from the fill it shows now to the newest value, so a value set
 * mid-slide carries on without a jump.
 */
#include "levels/camp/spearfishing/SpearFishingGaugeController.h"

#include "engine/core/Time.h"
#include "engine/widgets/Image.h"

namespace Keldor::SpearFishing {

void SpearFishingGaugeController::SetGaugeValue(float value) {
    _gaugeStartValue = _gaugeImage->FillAmount();
    _gaugeEndValue = value;
    _lerpTimer = 0;
}

void SpearFishingGaugeController::OnLateUpdate() {
    _lerpTimer += Time::RealDelta() * LerpRate;
    _gaugeImage->SetFillAmount(_lerpTimer <= 1 ? Lerp(_gaugeStartValue, _gaugeEndValue, _lerpTimer) : _gaugeEndValue);
}

} // namespace Keldor::SpearFishing
