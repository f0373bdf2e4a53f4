/*
 * Runs the slap fight as a state machine that OnUpdate advances once a frame. Initialize places
 * and sets up the fighters, and GameStart asks for the first player turn. From then on
 * checkCurrentState steps the running state's routine and, after a turn, picks the next state from
 * the struck fighter's health, while checkNextState switches the cameras and creates the new
 * routine. A turn signals its end through _isTurnOver, whereas an ending is over when its routine
 * is. SlapMemory carries the fight's place and the number of losses from one try to the next.
 */
#include "levels/encounters/slap/SlapGameController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/CameraExtensions.h"
#include "framework/GlobalObjectManager.h"
#include "levels/encounters/rockthrow/Targets.h"
#include "levels/encounters/slap/Fighters.h"
#include "levels/encounters/slap/Gauges.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::Slap {
namespace {

/// Where a rock-throw target brought along stands, from the opponent, in world axes.
constexpr Vector3 SubItemOffset{-1.2f, 0, 0.7f};
constexpr float BlendSeconds = 0.5f;
/// Real-time pauses of a turn, in seconds.
constexpr float BeforeSlap = 0.5f, AfterSlap = 0.5f, BeforeEnemySlap = 0.25f;
constexpr float BeforeWinCamera = 1.7f, BeforeVictory = 0.5f, BeforeEnemyVictory = 0.5f;

/// Used when the level has no data of its own.
constexpr int FallbackHealth = 100, FallbackStrength = 35;

/// The first number of each kind's group of five; Light and Middle share number 5.
constexpr int GroupStart(AttackKind kind) {
    // Light covers 1 to 5, Middle 5 to 9 and Heavy 10 to 14, so _attackMap needs at least 14
    // entries.
    switch (kind) {
    case AttackKind::Light: return 1;
    case AttackKind::Middle: return 5;
    case AttackKind::Heavy: return 10;
    }
    return 1;
}
constexpr int GroupSize = 5;
constexpr int MaxRandomDraw = 50;

/// The sea is at height 0. Ground this far above it is dry, and two fighters whose feet differ by less stand level.
constexpr float DryHeight = 0.1f, LevelTolerance = 0.02f;
/// A place handed over in the water moves towards the cameras, in these steps and at most this far, onto the beach.
constexpr float ShoreStep = 0.25f, MostShoreDistance = 8;

// The ray runs from height 20 down to -20 whatever the height of `point`, and ground outside that
// span counts as none.
std::optional<float> groundHeightAt(Vector3 point) {
    constexpr float ProbeHeight = 20;
    const auto hit =
        Physics::Raycast({{point.x, ProbeHeight, point.z}, Vector3::Down}, ProbeHeight * 2, Layer::Terrain);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

/// Where the opponent stands when handed `target`: on the ground under it, or, when that is under water or uneven, on
/// the first dry and level ground before it, so that the shark that came up to the beach fights on the sand.
Vector3 fightingGround(Vector3 target, Vector3 toOpponent) {
    for (float back = 0; back <= MostShoreDistance; back += ShoreStep) {
        const Vector3 opponent = target + Vector3::Back * back;
        const std::optional<float> opponentGround = groundHeightAt(opponent),
                                   castawayGround = groundHeightAt(opponent - toOpponent);
        if (opponentGround && castawayGround && Min(*opponentGround, *castawayGround) > DryHeight &&
            Abs(*opponentGround - *castawayGround) < LevelTolerance)
            return {opponent.x, *opponentGround, opponent.z};
    }
    // With no suitable ground within MostShoreDistance the fight stays at the place it was given,
    // height included.
    return target;
}

} // namespace

SlapMemory& SlapGameController::Memory() {
    return Service<SlapMemory>();
}

Camera& SlapGameController::GetMainCamera() const {
    return *_parts.cameras.camera;
}

void SlapGameController::Initialize() {
    SlapMemory& memory = Memory();
    if (_parts.debugTarget) {
        placeFight(_parts.debugTarget->Position());
        // A fight placed by hand leaves no place behind for the next one.
        memory.targetPosition.reset();
    } else {
        GlobalObjectManager& registry = GlobalObjectManager::Instance();
        // A registered transform takes precedence over the place remembered from an earlier try;
        // with neither, the fighters stay where they already stand.
        if (Transform* registered = registry.GetTransform(GlobalObjectName::Slap)) {
            if (registered->GetObject().GetComponent<RockThrow::FruitController>()) {
                _subItem = registered->GetObject();
                _subItem->SetActive(false);
            }
            memory.targetPosition = registered->Position();
        }
        if (memory.targetPosition) {
            placeFight(*memory.targetPosition);
            // The copy is made after placeFight because it stands relative to the opponent's new
            // position. The hidden original stays registered until a win.
            if (_subItem) {
                SceneObject& clone = Clone(*_subItem, _parts.enemy->GetTransform().Parent());
                clone.SetName("SubItem");
                clone.GetTransform().SetPosition(_parts.enemy->GetTransform().Position() + SubItemOffset);
                clone.SetActive(true);
            } else {
                registry.DestroyTransform(GlobalObjectName::Slap);
            }
        }
    }
    setupFighters();
    _parts.cameras.playerVCam->SetEnabled(false);
    _parts.cameras.enemyVCam->SetEnabled(false);
    _parts.battleHeader->SetActive(false);
}

void SlapGameController::placeFight(Vector3 target) {
    Transform &player = _parts.player->GetTransform(), &enemy = _parts.enemy->GetTransform();
    const Vector3 offset = enemy.Position() - player.Position();
    target = fightingGround(target, offset);
    // The shift must be taken before the player is moved, or it would be zero. A player who goes
    // from (0, 0, 0) to (10, 0, 3) gives (10, 0, 3), which is handed to the opening camera.
    const Vector3 playerPosition = target - offset, delta = playerPosition - player.Position();
    enemy.SetPosition(target);
    player.SetPosition(playerPosition);
    _parts.cameras.defaultVCam->JumpWithTarget(delta);
    Transform &camera = _parts.cameras.camera->GetTransform(), &opening = _parts.cameras.defaultVCam->GetTransform();
    camera.SetPosition(opening.Position());
    camera.SetRotation(opening.Rotation());
}

// Absent level data, or data of another type, makes the cast null and leads to the fallback
// values. Otherwise the losses so far pick the delay rate, and a rate of 0.5 makes each sweep take
// twice as long.
void SlapGameController::setupFighters() {
    if (const auto* data = dynamic_cast<const SlapData*>(LevelData().get())) {
        _parts.player->Setup(data->PlayerName(), data->PlayerHealth(), data->PlayerStrength());
        _parts.enemy->Setup(data->EnemyName(), data->EnemyHealth(), data->EnemyStrength(), data->Animal());
        _gaugeSettings = data->GaugeSettings();
        _parts.battleGauge->SetDelay(_gaugeSettings.GetDelayRate(Memory().failedCount));
    } else {
        _parts.player->Setup("YOU", FallbackHealth, FallbackStrength);
        _parts.enemy->Setup("ENEMY", FallbackHealth, FallbackStrength, Animals::Bear);
        _parts.battleGauge->SetDelay(1);
    }
}

void SlapGameController::GameStart() {
    _parts.cameras.brain->SetDefaultBlendTime(BlendSeconds);
    _parts.battleHeader->SetActive(true);
    _nextState = State::PlayerTurn;
    _parts.tutorialTap->Show();
}

// In this order a turn that ends is followed by the next state in the same frame, though the new
// routine is first stepped a frame later.
void SlapGameController::OnUpdate() {
    checkCurrentState();
    checkNextState();
}

bool SlapGameController::step(std::optional<Routine>& routine) {
    if (!routine)
        return true;
    if (routine->Advance())
        return false;
    routine.reset();
    return true;
}

void SlapGameController::checkCurrentState() {
    switch (_currentState) {
    case State::PlayerTurn:
        step(_battle);
        // Reading the flag also clears it, or the following turn would end at its first step.
        if (std::exchange(_isTurnOver, false))
            _nextState = _parts.enemy->Health() <= 0 ? State::Success : State::EnemyTurn;
        break;
    case State::EnemyTurn:
        step(_battle);
        if (std::exchange(_isTurnOver, false))
            _nextState = _parts.player->Health() <= 0 ? State::Failed : State::PlayerTurn;
        break;
    case State::Success:
        if (step(_gameEnd)) {
            _subItem = {};
            // A win forgets the place, the losses and the registered object, so none of them
            // carries over into the next fight.
            Memory().targetPosition.reset();
            Memory().failedCount = 0;
            GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::Slap);
            _progress = Win;
            _currentState = State::None;
            cameraRigOff();
        }
        break;
    case State::Failed:
        if (step(_gameEnd)) {
            // The remembered place is kept for the next try, and the higher count moves on to the
            // next delay rate, as far as the list goes.
            ++Memory().failedCount;
            _progress = Loss;
            _currentState = State::None;
        }
        break;
    case State::None: break;
    }
}

void SlapGameController::checkNextState() {
    const Cameras& cameras = _parts.cameras;
    switch (_nextState) {
    case State::None: return;
    case State::PlayerTurn:
    case State::EnemyTurn:
        cameras.enemyVCam->SetEnabled(false);
        cameras.playerVCam->SetEnabled(true);
        _battle = _nextState == State::PlayerTurn ? PlayerTurn() : EnemyTurn();
        break;
    case State::Success:
        cameras.playerVCam->SetEnabled(false);
        cameras.enemyVCam->SetEnabled(false);
        _gameEnd = GameEndWin();
        _parts.battleHeader->SetActive(false);
        break;
    case State::Failed:
        _gameEnd = GameEndLoss();
        _parts.battleHeader->SetActive(false);
        break;
    }
    _currentState = _nextState;
    _nextState = State::None;
}

Routine SlapGameController::PlayerTurn() {
    BattleGauge& gauge = *_parts.battleGauge;
    gauge.PlayGauge(_parts.player->Strength(), _gaugeSettings.GetSpeed(_playerTurnCount));
    while (!Input::IsPressed())
        co_yield Rest::Frame();
    _parts.tutorialTap->Hide();
    gauge.StopGauge();
    co_yield Rest::Frame();
    co_yield ActTimer(BeforeSlap);
    // StopGauge has turned the gauge's value from strength into damage, so Value and Kind are read
    // only after it.
    const int damage = gauge.Value(), number = RandAttackNum(gauge.Kind());
    co_yield _parts.player->Attack(number, *_parts.enemy, damage);
    co_yield ActTimer(AfterSlap);
    gauge.HideGauge();
    ++_playerTurnCount;
    _isTurnOver = true;
    co_yield Rest::Frame();
}

Routine SlapGameController::EnemyTurn() {
    // A draw of 5 takes the heavier slap with the lighter one's damage.
    constexpr int Draws = 10, LastLight = 5;
    co_yield ActTimer(BeforeEnemySlap);
    const int a = Random::Integer(1, Draws + 1);
    const int number = a < LastLight ? 1 : 2;
    // With a strength of 40, a draw of 3 gives slap 1 and 37 damage, 5 gives slap 2 and 35, and 8
    // gives slap 2 and 40.
    const int damage = a <= LastLight ? _parts.enemy->Strength() - a : _parts.enemy->Strength();
    co_yield _parts.enemy->Attack(number, *_parts.player, damage);
    co_yield ActTimer(AfterSlap);
    _isTurnOver = true;
    co_yield Rest::Frame();
}

Routine SlapGameController::GameEndWin() {
    _parts.cameras.dashVCam->SetEnabled(true);
    // Death runs beside this routine and is not awaited, so the pauses count from its start: the
    // win camera comes after about 1.7 seconds and the victory after about 2.2.
    StartRoutine(*_parts.enemy, _parts.enemy->Death());
    co_yield ActTimer(BeforeWinCamera);
    _parts.cameras.winVCam->SetEnabled(true);
    co_yield ActTimer(BeforeVictory);
    co_yield _parts.player->Victory();
}

Routine SlapGameController::GameEndLoss() {
    _parts.cameras.lossVCam->SetEnabled(true);
    StartRoutine(*_parts.player, _parts.player->Death());
    co_yield ActTimer(BeforeEnemyVictory);
    co_yield _parts.enemy->Victory();
}

// Picks a slap of the kind's group that is not yet used in the current round. The draw sets where
// the search begins: for Heavy, a draw of 7 starts at 10 + 7 % 5 = 12 and goes on to 13, 14, 10
// and 11.
int SlapGameController::RandAttackNum(AttackKind kind) {
    const int a = Random::Integer(0, MaxRandomDraw + 1);
    const int start = GroupStart(kind);
    const auto entry = [this](int number) -> AttackOrder& { return _attackMap[static_cast<std::size_t>(number - 1)]; };
    int highest = 0;
    for (int i = 0; i < GroupSize; ++i)
        highest = Max(highest, entry(start + i).order);
    // Order 5 closes a round. The slap that holds it stays used, now as order 1, so that it does
    // not also open the new round.
    if (highest == GroupSize) {
        for (int i = 0; i < GroupSize; ++i) {
            AttackOrder& order = entry(start + i);
            if (order.order == GroupSize)
                order.order = 1;
            else
                order = {};
        }
        highest = 1;
    }
    int number = start;
    for (int i = 0; i < GroupSize; ++i) {
        number = start + (a + i) % GroupSize;
        if (!entry(number).used) {
            entry(number) = {highest + 1, true};
            return number;
        }
    }
    // Reached when all five are used but the highest order is below 5, which the shared number 5
    // makes possible: Light plays 1 and 2, Middle plays 5 as its first, then Light plays 3 and 4
    // and stands at order 4. The last number tried is returned and no order is recorded.
    return number;
}

void SlapGameController::cameraRigOff() {
    _parts.cameras.brain->SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(*_parts.cameras.brain);
}

} // namespace Keldor::Slap
