#pragma once

#include "engine/tween/Tween.h"
#include "levels/encounters/mosquito/Insect.h"

#include <utility>

namespace Keldor::Mosquito {

/// The castaway's two hands.
class Player : public Component {
public:
    struct Definition {
        Ref<Camera> camera;
        /// Under a parent that is not turned.
        Ref<Transform> leftTarget, rightTarget;
    };

    explicit Player(Definition definition) : _parts(definition) {}

    /// Answers taps for as long as it is advanced. The hands rest where they are now.
    Routine GetPlayLoop();
    void OnKill(Ref<IInsecter> insect);
    /// Those that were struck since the last call.
    std::vector<Ref<IInsecter>> GetKillInsecters() { return std::exchange(_kills, {}); }

private:
    struct Hand {
        Ref<Transform> target;
        /// 1 for the left hand, -1 for the right.
        float inwards;
        Vector3 startPosition = target->Position(), startAngles = target->EulerAngles();
        Sequence slap;
    };

    Routine playTask(Hand left, Hand right);
    void slap(Hand& hand, IInsecter& insect, Vector3 point);

    Definition _parts;
    std::vector<Ref<IInsecter>> _kills;
};

} // namespace Keldor::Mosquito
