/*
 * Lays out the gauge through anchors, which are fractions of the parent, so the proportions hold
 * at any size. Each setter stores its value and applies it at once.
 */
#include "levels/woodcraft/choppingwood/HorizontalGauge.h"

namespace Keldor::ChoppingWood {
namespace {

/// Over the full height, centred.
void spanCentred(Widget& area, float width) {
    // A width of 0.4 spans 0.3 to 0.7. Taps are judged with the same function, so the drawn band
    // is the one that counts.
    const RangeFloat span = CentredBand(width);
    area.SetAnchors({span.Min(), 0}, {span.Max(), 1});
}

} // namespace

void HorizontalGauge::SetMoveAreaWidth(float width) {
    _parts.moveAreaWidth = width;
    spanCentred(*_parts.moveArea, width);
}

void HorizontalGauge::SetGoodAreaWidth(float width) {
    _parts.goodAreaWidth = width;
    spanCentred(*_parts.goodArea, width);
}

void HorizontalGauge::SetPerfectAreaWidth(float width) {
    _parts.perfectAreaWidth = width;
    spanCentred(*_parts.perfectArea, width);
}

void HorizontalGauge::SetNormalizedHeadPosition(float position) {
    _parts.normalizedHeadPosition = Clamp01(position);
    // Equal left and right anchors pin the line to one point without stretching it.
    _parts.head->SetAnchors({_parts.normalizedHeadPosition, 0}, {_parts.normalizedHeadPosition, 1});
}

void HorizontalGauge::OnCreate() {
    SetMoveAreaWidth(_parts.moveAreaWidth);
    SetGoodAreaWidth(_parts.goodAreaWidth);
    SetPerfectAreaWidth(_parts.perfectAreaWidth);
    SetNormalizedHeadPosition(_parts.normalizedHeadPosition);
}

} // namespace Keldor::ChoppingWood
