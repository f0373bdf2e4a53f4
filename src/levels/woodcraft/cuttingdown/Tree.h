#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class ParticleSystem;
class RigidBody;
} // namespace Keldor

namespace Keldor::CuttingDown {

/// A piece of the trunk that one stroke knocks out, backwards.
class WoodChip : public Component {
public:
    struct Definition {
        Ref<RigidBody> rigidbody;
        Ref<Collider> collider;
        float force = 0; ///< An impulse, in newton seconds.
    };

    explicit WoodChip(Definition definition) : _parts(definition) {}

    void BlowAway();

private:
    Definition _parts;
};

class Tree : public Component {
public:
    struct Definition {
        /// In the order in which they are knocked out.
        std::vector<Ref<WoodChip>> woodChips;
        Ref<ParticleSystem> cutEffect;
        /// Of the upper part: kinematic until it falls.
        Ref<RigidBody> rigidbody;
        /// The felling push acts here, towards the tree's own position.
        Ref<Transform> forcePosition;
        /// By how much a stroke makes the tree swell.
        float cutImpactScale = 0;
        float force = 0; ///< Newtons, for one fixed step.
    };

    explicit Tree(Definition definition) : _parts(std::move(definition)) {}

    /// What one stroke does: a chip flies, and the tree shudders.
    Task<> ProceedCutTask(CancellationToken token);
    void HideAllChips();
    void LayDownUpperPart();
    int ChipsKnockedOut() const { return _targetChipIndex; }

private:
    Definition _parts;
    int _targetChipIndex = 0;
};

} // namespace Keldor::CuttingDown
