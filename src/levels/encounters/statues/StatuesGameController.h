#pragma once

#include "framework/LevelControllerBase.h"
#include "framework/SimpleStateMachine.h"
#include "levels/encounters/statues/StatuesData.h"

#include <optional>

namespace Keldor {
class ParticleSystem;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::Statues {

class IStatuesEnemy;
class StatuesCameraController;
class StatuesEnemyBirdController;
class StatuesEnemyCrocodileController;
class StatuesPlayerController;
class StatuesSuccessDetection;

/// Creeping up on a watcher's egg: the castaway walks while the finger is down, and must stand still while the watcher
/// can see him. A crocodile that has lost its egg walks off and waits there for a slap fight.
class StatuesGameController : public LevelControllerBase {
public:
    enum class State { None, Title, Game, Failure, Success };

    struct Definition {
        Ref<StatuesPlayerController> player;
        Ref<StatuesCameraController> camera;
        Ref<StatuesSuccessDetection> successDetection;
        /// Played where a bird strikes.
        Ref<ParticleSystem> attackParticle;
        Ref<UITutorialControllerV2> tutorial;
        Ref<StatuesEnemyBirdController> enemyRed, enemyBlue;
        Ref<StatuesEnemyCrocodileController> enemyCrocodile;
        /// The root of the playing field, which the data places.
        Ref<Transform> position;
    };

    explicit StatuesGameController(Definition definition) : _parts(definition) {}
    StatuesGameController(const StatuesGameController&) = delete;

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return _isFailed; }
    Camera& GetMainCamera() const override;
    void OnUpdate() override;

    const Definition& Parts() const { return _parts; }
    /// The watcher on guard; null before OnAwake.
    const IStatuesEnemy* Enemy() const { return _enemy; }
    State CurrentState() const { return _state; }

private:
    Task<> enterTitle(CancellationToken token);
    void updateGame();
    Task<> enterFailure(CancellationToken token);
    Task<> enterSuccess(CancellationToken token);

    Definition _parts;
    IStatuesEnemy* _enemy = nullptr;
    const StatuesData* _data = nullptr;
    bool _isCompleted = false, _isFailed = false;
    State _state = State::None;
    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
};

} // namespace Keldor::Statues
