/*
 * Runs the wasps' attack as a timed sequence: the idle swarm vanishes, the hive drops, and wasps
 * emerge from wherever it is by then.
 */
#include "levels/woodcraft/cuttingdown/WaspGroup.h"

#include "engine/physics/RigidBody.h"
#include "framework/Extensions.h"
#include "levels/Swarm.h"

namespace Keldor::CuttingDown {

Beehive::Beehive(RigidBody& rigidbody) : _rigidbody(rigidbody) {}

void Beehive::Fall() {
    _rigidbody->Release();
}

Task<> Wasp::AssaultLoopTask(Ref<Transform> target, CancellationToken token) {
    Transform& transform = GetTransform();
    co_await TweenExtensions::OnCompleteAsObservable(Swarm::FanOut(transform, target->Position())).FirstAsync(token);
    // The direction is worked out once, after the fanning out, so the wasp does not follow a
    // target that moves later.
    const Vector3 velocity = (target->Position() - transform.Position()).Normalized() * Swarm::DrawChaseSpeed();
    for (;;) {
        transform.Translate(velocity * Time::Delta());
        co_await WaitUntil([this] { return IsActiveAndEnabled(); }, token);
    }
}

Wasp& WaspGroup::SpawnWasp(Vector3 position) {
    return Instantiate(_parts.waspTemplate, position, {}, &GetTransform());
}

Task<> WaspGroup::AssaultLoopTask(CancellationToken token) {
    _parts.flyingAroundWasps->SetActive(false);
    co_await Delay(_parts.fallDelay, token);
    _parts.beehive->Fall();
    co_await Delay(_parts.spawnDelay, token);
    for (int i = 0; i < _parts.spawnCount; ++i) {
        Wasp& wasp = SpawnWasp(_parts.beehive->GetTransform().Position());
        // A wasp's flight has no end of its own, so it is detached and tied to the wasp; awaiting
        // it would hold up the next spawn.
        wasp.AssaultLoopTask(_parts.chaseTarget, token).Detach(wasp);
        co_await Delay(_parts.spawnSpan, token);
    }
    co_await Delay(_parts.afterAssaultDelay, token);
}

} // namespace Keldor::CuttingDown
