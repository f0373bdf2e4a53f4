#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class RigidBody;
}

namespace Keldor::CuttingDown {

class Beehive : public Component {
public:
    explicit Beehive(RigidBody& rigidbody);

    void Fall();

private:
    Ref<RigidBody> _rigidbody;
};

class Wasp : public Component {
public:
    /// Fans out, and then flies straight on through where the target is by then, until it is destroyed.
    Task<> AssaultLoopTask(Ref<Transform> target, CancellationToken token);
};

/// The hive in the tree, and the swarm that bursts out of it when the tree falls.
class WaspGroup : public Component {
public:
    /// Times are seconds.
    struct Definition {
        Ref<Beehive> beehive;
        /// The idle swarm around the hive.
        Ref<SceneObject> flyingAroundWasps;
        Template<Wasp> waspTemplate;
        float fallDelay = 0, spawnDelay = 0;
        int spawnCount = 0;
        float spawnSpan = 0;
        Ref<Transform> chaseTarget;
        float afterAssaultDelay = 0;
    };

    explicit WaspGroup(Definition definition) : _parts(std::move(definition)) {}

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    Wasp& SpawnWasp(Vector3 position);
    Task<> AssaultLoopTask(CancellationToken token);

private:
    Definition _parts;
};

} // namespace Keldor::CuttingDown
