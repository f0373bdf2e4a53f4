/*
 * Scales a bar to the heat it is given and reduces pointer clicks to bare tap signals.
 */
#include "levels/woodcraft/makefire/Overlay.h"

#include "framework/Extensions.h"

namespace Keldor::MakeFire {

void Gauge::SetPercentage(float percentage) {
    // A ratio of 0 becomes 0.01, so the bar's scale never collapses to zero.
    _percentage = Clamp(percentage, Min, Max);
    _definition.graphic->SetLocalScale(VectorExtensions::X(_definition.graphic->LocalScale(), _percentage));
}

Observable<> UIInput::OnPointerClickAsObservable() const {
    return _definition.trigger->OnClick().Select([](const PointerEvent&) { return Unit{}; });
}

} // namespace Keldor::MakeFire
