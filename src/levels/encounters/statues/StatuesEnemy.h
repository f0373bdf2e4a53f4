#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "levels/encounters/statues/StatuesData.h"

namespace Keldor::Statues {

/// A watcher's sight: a trigger volume in which a moving castaway is caught. It knows only whether he stands in it.
class StatuesEnemySight : public Component {
public:
    bool IsPlayerInSight() const { return _isPlayerInSight; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A sight that is put away sees nobody.
    void OnDisable() override { _isPlayerInSight = false; }

private:
    bool _isPlayerInSight = false;
};

/// The goal's trigger volume. Once the castaway has reached it, it stays reached.
class StatuesSuccessDetection : public Component {
public:
    bool IsDetected() const { return _isDetected; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool _isDetected = false;
};

/// A watcher, as the level drives it.
class IStatuesEnemy {
public:
    virtual ~IStatuesEnemy() = default;

    virtual void Setup(StatuesEnemyType type) = 0;
    /// It starts watching.
    virtual void OnStart() = 0;
    /// It goes for the castaway at `position`; done when the strike lands.
    virtual Task<> AttackAsync(Vector3 position) = 0;
    /// The castaway has taken the egg.
    virtual void CalmDown() = 0;
    /// Done when it has left.
    virtual Task<> PlayExitAsync() = 0;
    virtual StatuesEnemySight& Sight() const = 0;
    /// What moves when it strikes or leaves.
    virtual Transform& EnemyTransform() const = 0;
};

} // namespace Keldor::Statues
