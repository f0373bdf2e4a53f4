#pragma once

#include "levels/camp/spearfishing/FishType.h"

namespace Keldor {
class Animator;
class Collider;
class SplineFollower;
} // namespace Keldor

namespace Keldor::SpearFishing {

/// A fish of the school: it rides its path until speared, then slows to a halt, wriggling less and less.
class FishController : public Component {
public:
    enum class State { Swimming, Speared, Dead };

    /// Animator speed a spear or a squirm gives, and how fast it falls again, a second.
    static constexpr float SquirmSpeed = 6, SquirmDecay = 2.5f;
    /// How fast the fish's follow speed falls while it squirms, a second.
    static constexpr float DriftDecay = 0.35f;
    /// Where it comes to rest: the animator's speed and the follow speed.
    static constexpr float DeadAnimatorSpeed = 0.15f, DeadFollowSpeed = 0.1f;

    struct Definition {
        Ref<FishTag> fishTag;
        /// The one that the spear hits.
        Ref<Collider> collider;
    };

    explicit FishController(Definition definition) : _parts(definition) {}

    FishType GetFishType() const { return _parts.fishTag->GetFishType(); }
    Grill::GrillTargetType GetGrillTargetType() const { return _parts.fishTag->GetGrillTargetType(); }
    State CurrentState() const { return _currentState; }
    SplineFollower& GetSplineFollower() const;

    void OnSpeared();
    void Squirm();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void findParts();

    Definition _parts;
    Ref<Animator> _animator;
    Ref<SplineFollower> _splineFollower;
    State _currentState = State::Swimming;
};

} // namespace Keldor::SpearFishing
