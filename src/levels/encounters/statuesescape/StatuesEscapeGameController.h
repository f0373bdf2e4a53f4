#pragma once

#include "framework/LevelControllerBase.h"
#include "framework/SimpleStateMachine.h"

namespace Keldor {
class ParticleSystem;
struct StatuesEscapeData;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::StatuesEscape {

class StatuesEscapeCameraController;
class StatuesEscapeEnemyController;
class StatuesEscapePlayerController;

/// Dodging: birds come down their lanes towards the camera, one pass each, and the castaway is dragged sideways out of
/// their way. The level is won when every pass is over, and lost at the first touch.
class StatuesEscapeGameController : public LevelControllerBase {
public:
    enum class State { None, Tutorial, Game, Success, Failure };

    struct Definition {
        Ref<StatuesEscapeCameraController> camera;
        Template<StatuesEscapeEnemyController> enemyTemplateRed, enemyTemplateBlue;
        /// Where the birds are made.
        Ref<Transform> instanceParent;
        Ref<UITutorialControllerV2> uiTutorial;
        Ref<StatuesEscapePlayerController> player;
        Ref<ParticleSystem> attackParticle;
        /// The root of the playing field, which the data places.
        Ref<Transform> position;
    };

    /// Real seconds for which the tutorial stays up at least.
    static constexpr float TutorialLockSeconds = 3;

    explicit StatuesEscapeGameController(Definition definition) : _parts(std::move(definition)) {}
    StatuesEscapeGameController(const StatuesEscapeGameController&) = delete;

    void OnAwake() override;
    void OnStart() override { _stateMachine.ChangeState(State::Tutorial); }
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return _isFailed; }
    Camera& GetMainCamera() const override;
    void OnUpdate() override;

    const Definition& Parts() const { return _parts; }
    const std::vector<Ref<StatuesEscapeEnemyController>>& Enemies() const { return _enemies; }
    State CurrentState() const { return _state; }

private:
    void enterTutorial();
    void updateTutorial();
    void enterGame();
    void updateGame();
    void exitGame();
    Task<> enterSuccess();
    Task<> enterFailure();

    Definition _parts;
    bool _isCompleted = false, _isFailed = false;
    Ref<StatuesEscapeEnemyController> _attacker;
    std::vector<Ref<StatuesEscapeEnemyController>> _enemies;
    SimpleStateMachine<State> _stateMachine;
    State _state = State::None;
};

} // namespace Keldor::StatuesEscape
