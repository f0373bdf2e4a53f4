#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/Volume.h"

namespace Keldor {

class Simulation;

/// An enabled collider as physics last saw it.
struct PlacedCollider {
    Collider* collider = nullptr;
    /// Counts up as colliders are enabled. Everything that needs an order goes by it.
    std::uint64_t serial = 0;
    /// Null while it is scaled to zero.
    std::shared_ptr<const Volume> volume;
    RigidPose pose;
    Bounds bounds;
    Ref<RigidBody> body;
    /// How far it has come since the last fixed step; zero after a teleport.
    Vector3 travel;

    Vector3 scale;
    std::optional<unsigned> transformVersion;
    std::optional<Vector3> positionAtLastStep;
    /// Since the last fixed step.
    bool isChanged = true;
    bool isTrigger = false;
};

/// Two colliders in touch, by their serials, the lower first.
struct Touch {
    std::uint64_t first = 0, second = 0;
    bool isTrigger = false;
    /// For solid colliders; the normal points from the second to the first.
    Vector3 point, normal;
    /// When in the step they met, from 0 to 1.
    float time = 1;
    /// One went right through the other, and they are apart again.
    bool isPassing = false;
    Ref<Collider> firstCollider, secondCollider;
};

/// Keeps track of the run's colliders, steps the simulation and reports what touches. Only this module uses it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    /// As they stand now, by serial.
    const std::vector<PlacedCollider>& Colliders();

private:
    void step();
    void place(PlacedCollider& placed);
    const PlacedCollider* find(std::uint64_t serial) const;
    void findOverlaps(std::vector<Touch>& touches) const;
    void report(std::vector<Touch> touches);

    std::vector<PlacedCollider> _colliders;
    /// Those of the last step, by their serials.
    std::vector<Touch> _touches;
    std::unique_ptr<Simulation> _simulation;
    std::uint64_t _lastSerial = 0;
    bool _haveBodiesChanged = false;
};

} // namespace Keldor
