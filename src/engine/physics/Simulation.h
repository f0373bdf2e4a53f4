#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace Keldor {

class SimulatedBody;

/// Moves the bodies that are not kinematic, among the solid colliders.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    /// Runs one fixed step, and adds the solid colliders' touches. Gives whether it moved anything.
    bool Step(const std::vector<PlacedCollider>& colliders, std::vector<Touch>& touches);

private:
    struct Scene;

    void matchBodies();
    void matchColliders(const std::vector<PlacedCollider>& colliders);
    void wakeAround(const Bounds& bounds);
    int countSubsteps(const std::vector<PlacedCollider>& colliders) const;
    void collectTouches(float time, std::vector<Touch>& touches) const;
    void writeBack();

    /// Made for the first falling body, and dropped with the last.
    std::unique_ptr<Scene> _scene;
    std::vector<RigidBody*> _bodies;
};

} // namespace Keldor
