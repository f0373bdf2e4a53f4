#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

enum class ForceMode {
    Force,          ///< Newtons, for one fixed step.
    Acceleration,   ///< The same whatever the mass.
    Impulse,        ///< Newton seconds.
    VelocityChange, ///< The same whatever the mass.
};

/// World axes along or about which a body cannot move.
struct FrozenAxes {
    bool x = false, y = false, z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
};

/// Lets physics move its object, with the solid colliders on it and below it; without any it just falls. Moving the
/// transform by code teleports it and keeps its velocity. It never tunnels, so there is nothing to switch on for that.
class RigidBody : public Component {
public:
    struct Definition {
        /// Moved by code alone: it pushes other bodies, and takes no forces.
        bool isKinematic = false;
        bool usesGravity = true;
        /// Kilograms.
        float mass = 1;
        /// The share of the velocity lost in a second, roughly.
        float drag = 0;
        float angularDrag = 0.05f;
        Vector3 velocity;
        /// Degrees a second about the world's axes.
        Vector3 angularVelocity;
        FrozenAxes frozenPosition, frozenRotation;
    };

    RigidBody();
    explicit RigidBody(Definition definition) : _state(definition) {}

    bool IsKinematic() const { return _state.isKinematic; }
    /// Becoming kinematic stops it. A velocity set afterwards waits for its release.
    void SetKinematic(bool isKinematic);
    void SetUsesGravity(bool usesGravity) { change().usesGravity = usesGravity; }
    /// Lets it fall: with gravity, and no longer kinematic.
    void Release();
    float Mass() const { return _state.mass; }
    void SetAngularDrag(float drag) { change().angularDrag = drag; }
    void Freeze(FrozenAxes position, FrozenAxes rotation);

    Vector3 Velocity() const { return _state.velocity; }
    void SetVelocity(Vector3 velocity) { change().velocity = velocity; }
    void SetAngularVelocity(Vector3 degreesPerSecond) { change().angularVelocity = degreesPerSecond; }

    /// Forces are in world space, and take effect in the next fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upwardsModifier` below `center`. The force fades to nothing at `radius` from `center`;
    /// with a radius of zero it does not fade.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    Vector3 Position() const { return GetTransform().Position(); }
    void MovePosition(Vector3 position) { GetTransform().SetPosition(position); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SimulatedBody;

    struct PlacedImpulse {
        Vector3 impulse, position;
    };
    /// What has been added since the last fixed step.
    struct Pushes {
        Vector3 impulse;
        std::vector<PlacedImpulse> placed;
    };

    Definition& change();
    Pushes& push();
    Vector3 toImpulse(Vector3 force, ForceMode mode) const;

    Definition _state;
    Pushes _pushes;
    bool _isChanged = true;
};

} // namespace Keldor
