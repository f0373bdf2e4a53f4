#pragma once

#include "engine/async/Routine.h"
#include "framework/LevelControllerBase.h"
#include "levels/encounters/slap/SlapData.h"

#include <array>
#include <optional>

namespace Keldor {
class Camera;
class CameraBrain;
class UITutorialControllerV2;
class VirtualCamera;
} // namespace Keldor

namespace Keldor::Slap {

class BattleGauge;
class Enemy;
class Player;

/// What outlives a lost fight and its rebuilt level: where the fight stands and how often it has been lost since the
/// last win.
struct SlapMemory {
    std::optional<Vector3> targetPosition;
    int failedCount = 0;
};

/// The slap fight: the castaway and an animal take turns slapping each other, the player first. In the player's turn
/// a swinging gauge runs, and a tap stops it; the nearer the middle, the heavier the slap. A fighter left at 0 health
/// or less has lost.
class SlapGameController : public LevelControllerBase {
public:
    static constexpr int Win = 1, Loss = -1;
    /// Slap numbers run from 1 to this; the last is never drawn.
    static constexpr int AttackCount = 15;

    enum class State { None = 0, PlayerTurn = 1, EnemyTurn = 2, Success = 4, Failed = 8 };

    /// Where a slap number stands in its group's cycle.
    struct AttackOrder {
        /// Its place in the current cycle, 0 when it has not been drawn.
        int order = 0;
        bool used = false;
    };

    struct Cameras {
        Ref<Camera> camera;
        Ref<CameraBrain> brain;
        /// Frames the fight from the start; `playerVCam` is enabled during both turns; `dashVCam` and `winVCam` frame
        /// the win, `lossVCam` the loss. `enemyVCam` is only ever switched off.
        Ref<VirtualCamera> defaultVCam, playerVCam, enemyVCam, winVCam, dashVCam, lossVCam;
    };

    struct Definition {
        Cameras cameras;
        Ref<Player> player;
        Ref<Enemy> enemy;
        Ref<BattleGauge> battleGauge;
        /// Holds both health bars.
        Ref<SceneObject> battleHeader;
        Ref<UITutorialControllerV2> tutorialTap;
        /// When set, the fight stands here and the registry is not read.
        Ref<Transform> debugTarget;
    };

    explicit SlapGameController(Definition definition) : _parts(definition) {}

    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }
    bool IsLevelCompleted() const override { return _progress > 0; }
    bool IsLevelFailed() const override { return _progress < 0; }
    Camera& GetMainCamera() const override;

    void Initialize();
    void GameStart();
    void OnUpdate() override;

    /// The slap number for a kind of slap: every number of the kind's group once, in a random order, before any comes
    /// again.
    int RandAttackNum(AttackKind kind);

    const std::array<AttackOrder, AttackCount>& AttackMap() const { return _attackMap; }
    int PlayerTurnCount() const { return _playerTurnCount; }
    State CurrentState() const { return _currentState; }
    int Progress() const { return _progress; }
    const Player& GetPlayer() const { return *_parts.player; }
    const Enemy& GetEnemy() const { return *_parts.enemy; }
    const BattleGauge& GetBattleGauge() const { return *_parts.battleGauge; }
    Ref<SceneObject> SubItem() const { return _subItem; }

    /// Run-long: the fight's remembered place and its losses since the last win.
    static SlapMemory& Memory();

private:
    void placeFight(Vector3 target);
    void setupFighters();
    void checkCurrentState();
    void checkNextState();
    /// Steps a routine, and drops it when it has ended. True once it has.
    static bool step(std::optional<Routine>& routine);
    void cameraRigOff();

    Routine PlayerTurn();
    Routine EnemyTurn();
    Routine GameEndWin();
    Routine GameEndLoss();

    Definition _parts;
    std::array<AttackOrder, AttackCount> _attackMap{};
    int _playerTurnCount = 0;
    Ref<SceneObject> _subItem;
    State _currentState = State::None, _nextState = State::None;
    std::optional<Routine> _battle, _gameEnd;
    bool _isTurnOver = false;
    int _progress = 0;
    BattleGaugeSettings _gaugeSettings;
};

} // namespace Keldor::Slap
