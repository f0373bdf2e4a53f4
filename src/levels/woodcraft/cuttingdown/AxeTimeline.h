#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class TimelinePlayer;

namespace Keldor {
class SignalReceiver;
}

namespace Keldor::CuttingDown {

/// The axe and its swing.
class AxeTimeline : public Component {
public:
    struct Definition {
        Ref<Transform> axe;
        /// The pose that the axe takes before the first swing.
        Ref<Transform> swingTransform;
        Ref<TimelinePlayer> timeline;
        Ref<SignalReceiver> signalReceiver;
        /// The swing's signal at the moment of impact.
        std::string signal;
        float swingBackDuration = 0; ///< Seconds.
    };

    explicit AxeTimeline(Definition definition) : _parts(std::move(definition)) {}

    Observable<> OnCutAsObservable() const { return _onCut.AsObservable(); }
    Tween MoveSwingPositionTween();
    /// Swings on subscription, and emits when the swing has finished.
    Observable<> CutAsync() const;

    void OnFirstFrame() override;

private:
    Definition _parts;
    Subject<> _onCut;
};

} // namespace Keldor::CuttingDown
