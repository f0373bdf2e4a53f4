#pragma once

#include "engine/tween/Tween.h"
#include "levels/encounters/statues/StatuesEnemy.h"

namespace Keldor {
class Animator;
}

namespace Keldor::Statues {

/// A bird on a perch that turns its head to and fro on a fixed timetable; its sight turns with it. When it sees the
/// castaway move it flies down on him.
class StatuesEnemyBirdController : public Component, public IStatuesEnemy {
public:
    enum class State { None, Rotation, Idle, Attack };

    /// One entry of a timetable: turn the head to `angle` (yaw, degrees) over `rotationDuration` seconds, then stay for
    /// `idleDuration` seconds.
    struct MovementPattern {
        float angle, rotationDuration, idleDuration;
    };

    struct Definition {
        /// What turns and flies: the bird with its sight.
        Ref<Transform> birdTransform;
        Ref<Animator> animator;
        Ref<StatuesEnemySight> sight;
        /// The alarm mark, shown while it strikes.
        Ref<SceneObject> exclamation;
        Ref<SceneObject> egg;
    };

    /// The red bird's timetable turns slowly and rests long, the blue one's is quick; both loop.
    static const std::vector<MovementPattern>& RedPatterns();
    static const std::vector<MovementPattern>& BluePatterns();
    /// How far above the point it is sent to the strike lands.
    static constexpr float AttackHeight = 1.7f;

    explicit StatuesEnemyBirdController(Definition definition) : _parts(definition) {}

    void Setup(StatuesEnemyType type) override;
    void OnStart() override;
    Task<> AttackAsync(Vector3 position) override;
    void CalmDown() override;
    Task<> PlayExitAsync() override { co_return; }
    StatuesEnemySight& Sight() const override { return *_parts.sight; }
    Transform& EnemyTransform() const override { return *_parts.birdTransform; }

    State CurrentState() const { return _state; }
    /// The entry of the timetable in use that it is turning to, or resting at.
    const MovementPattern& CurrentPattern() const { return (*_movementPatterns)[_movementPattenrsIndex]; }

    void OnUpdate() override;

private:
    void changeState(State state);
    void enterRotation();
    Task<> attackTask();

    Definition _parts;
    State _state = State::None;
    Vector3 _attackPosition;
    Tween _rotationTween;
    bool _isAttacked = false;
    const std::vector<MovementPattern>* _movementPatterns = &RedPatterns();
    int _movementPattenrsIndex = 0;
    float _waitSec = 0;
};

} // namespace Keldor::Statues
