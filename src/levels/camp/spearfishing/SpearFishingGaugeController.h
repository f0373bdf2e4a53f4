#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class Image;
}

namespace Keldor::SpearFishing {

/// How far the whittling has come: a bar that slides to each new value in a fifth of a second of real time.
class SpearFishingGaugeController : public Component {
public:
    /// How many times a second the bar covers the way to its new value.
    static constexpr float LerpRate = 5;

    explicit SpearFishingGaugeController(Ref<Image> gaugeImage) : _gaugeImage(gaugeImage) {}

    /// The value it is going to.
    float CurrentValue() const { return _gaugeEndValue; }
    void SetGaugeValue(float value);

    void OnLateUpdate() override;

private:
    Ref<Image> _gaugeImage;
    float _gaugeStartValue = 0, _gaugeEndValue = 0, _lerpTimer = 0;
};

} // namespace Keldor::SpearFishing
