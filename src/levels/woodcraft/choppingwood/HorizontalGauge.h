#pragma once

#include "engine/widgets/Widget.h"
#include "framework/RangeFloat.h"

namespace Keldor::ChoppingWood {

/// The span of that width, as a part of the gauge, centred on it; both ends are inside.
constexpr RangeFloat CentredBand(float width) {
    const float low = (1 - width) * 0.5f;
    return {low, low + width};
}

/// A bar across the screen with a head that runs along it, over a good area and a narrower perfect one, both centred.
/// Widths and the head's place are fractions of the bar, from its left end.
class HorizontalGauge : public Component {
public:
    struct Definition {
        /// A vertical line.
        Ref<Widget> head;
        Ref<Widget> moveArea, goodArea, perfectArea;
        float moveAreaWidth = 1, goodAreaWidth = 0, perfectAreaWidth = 0;
        float normalizedHeadPosition = 0.5f;
    };

    explicit HorizontalGauge(Definition definition) : _parts(definition) {}

    float MoveAreaWidth() const { return _parts.moveAreaWidth; }
    void SetMoveAreaWidth(float width);
    float GoodAreaWidth() const { return _parts.goodAreaWidth; }
    void SetGoodAreaWidth(float width);
    float PerfectAreaWidth() const { return _parts.perfectAreaWidth; }
    void SetPerfectAreaWidth(float width);
    float NormalizedHeadPosition() const { return _parts.normalizedHeadPosition; }
    /// Kept between 0 and 1.
    void SetNormalizedHeadPosition(float position);

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    /// Lays out what the template set.
    void OnCreate() override;

private:
    Definition _parts;
};

} // namespace Keldor::ChoppingWood
