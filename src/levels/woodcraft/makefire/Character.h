#pragma once

#include "engine/animation/AnimationMixer.h"

namespace Keldor::MakeFire {

/// The castaway with his fire drill. He holds the first clip's pose until the first tap.
class Character : public Component {
public:
    struct Definition {
        Ref<AnimationMixer> animationMixer;
        /// The drill clips, played in turn.
        std::vector<ClipTransition> transitions;
        /// How he steps back, and how far, in metres.
        ClipTransition pullTransition;
        float pullDistance = 0;
    };

    explicit Character(Definition definition) : _definition(std::move(definition)) {}

    /// Each subscription plays the next drill clip, with a haptic pulse, and completes when that has ended.
    Observable<> PlayDrillAsync(float speed);
    /// A subscription steps back, and completes after `duration` seconds.
    Observable<> PullAsync(float duration);

    void OnFirstFrame() override;

private:
    Definition _definition;
    int _animationIndex = -1;
};

} // namespace Keldor::MakeFire
