#pragma once

#include "framework/SimpleStateMachine.h"
#include "levels/encounters/statues/StatuesEnemy.h"

#include <optional>

namespace Keldor {
class Animator;
}

namespace Keldor::Statues {

/// A crocodile that never turns of itself. When it sees the castaway move it slides up to him; after a lost egg it
/// walks off, ahead along its facing.
class StatuesEnemyCrocodileController : public Component, public IStatuesEnemy {
public:
    enum class State { None, Attack };

    struct Definition {
        /// The crocodile's body, which slides.
        Ref<Transform> transform;
        Ref<Animator> animator;
        Ref<StatuesEnemySight> sight;
        Ref<SceneObject> exclamation;
        Ref<SceneObject> egg;
    };

    /// Units a second of its slide.
    static constexpr float MoveSpeed = 4;
    /// How far short of the castaway the strike stops.
    static constexpr float AttackReach = 2.5f;
    /// How far it walks off, and in how many seconds.
    static constexpr float ExitDistance = 10, ExitSeconds = 2;

    explicit StatuesEnemyCrocodileController(Definition definition) : _parts(definition) {}
    StatuesEnemyCrocodileController(const StatuesEnemyCrocodileController&) = delete;

    void Setup(StatuesEnemyType type) override;
    void OnStart() override;
    Task<> AttackAsync(Vector3 position) override;
    void CalmDown() override;
    Task<> PlayExitAsync() override;
    StatuesEnemySight& Sight() const override { return *_parts.sight; }
    Transform& EnemyTransform() const override { return *_parts.transform; }

    void OnUpdate() override;

private:
    Task<> enterAttack(CancellationToken token);
    /// Moves along the line from `start` to `end`, keeping to the ground ahead of it.
    void slide(Vector3 start, Vector3 end, float seconds);
    float calcGroundY() const;

    Definition _parts;
    Vector3 _attackPosition;
    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
    bool _isAttacked = false;
};

} // namespace Keldor::Statues
