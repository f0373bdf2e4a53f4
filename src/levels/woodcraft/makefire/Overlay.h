#pragma once

#include "engine/widgets/Pointer.h"

namespace Keldor::MakeFire {

/// Shows the heat as the width of a bar.
class Gauge : public Component {
public:
    static constexpr float Min = 0.01f, Max = 1;

    struct Definition {
        Ref<Transform> graphic;
    };

    explicit Gauge(Definition definition) : _definition(definition) {}

    float Percentage() const { return _percentage; }
    /// Kept between Min and Max.
    void SetPercentage(float percentage);

private:
    Definition _definition;
    float _percentage = 0;
};

/// The tap surface.
class UIInput : public Component {
public:
    struct Definition {
        Ref<PointerTrigger> trigger;
    };

    explicit UIInput(Definition definition) : _definition(definition) {}

    Observable<> OnPointerClickAsObservable() const;

private:
    Definition _definition;
};

} // namespace Keldor::MakeFire
