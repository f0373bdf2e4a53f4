#pragma once

#include "engine/scene/Transform.h"

namespace Keldor {

/// Where a hand should be, in world space. A weight of 0 leaves it to the clip.
struct HandGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0, rotationWeight = 0;
};

/// What a head should look at, in world space.
struct LookGoal {
    Vector3 position;
    float weight = 0;
};

/// Bends bones away from their animated pose, and remembers that pose so that bends never add up over frames.
class BoneBender {
public:
    /// Bends the hand's parent (the forearm) and grandparent (the upper arm), with the elbow towards a world direction.
    /// A goal out of reach gets a straight arm.
    void Reach(Transform& hand, const HandGoal& goal, Vector3 elbowDirection);
    /// Turns the head's +z towards the goal, as far as a neck allows.
    void Look(Transform& head, const LookGoal& goal);
    /// Turns a bone by a world-space rotation.
    void Turn(Transform& bone, Quaternion turn);
    void Undo();

private:
    struct Bend {
        Ref<Transform> bone;
        Quaternion before;
    };
    std::vector<Bend> _bends;
};

/// Keeps a weapon hand on a control point, whatever clip plays. The body leans after a point beyond the arm's reach.
class WeaponArmIK : public Component {
public:
    struct Definition {
        Ref<Transform> hand;
        Ref<Transform> target;
        Ref<Transform> spine; ///< The bone that leans; optional.
        float positionWeight = 1;
        /// At 1 the hand also takes the target's rotation, as far as the position weight lets it.
        float rotationWeight = 0;
        Vector3 elbowDirection{0.4f, -1, -0.3f}; ///< In this object's space.
        float maxLean = 25;                      ///< Degrees.
    };

    explicit WeaponArmIK(Definition definition);

    void SetPositionWeight(float weight) { _definition.positionWeight = Clamp01(weight); }

    void OnStage(Stage stage) override;
    void OnDisable() override { _bender.Undo(); }

private:
    void lean(Vector3 goal);

    Definition _definition;
    BoneBender _bender;
};

} // namespace Keldor
