/*
 * Builds the birds and runs the round from the first touch of the screen to the win or loss flag.
 * OnAwake places the field, makes one hidden bird per setting and registers the states; OnStart
 * then moves on to the tutorial. From there OnUpdate drives the machine: a held finger starts the
 * game, and updateGame watches the birds' IsCompleted and _attacker for the ending. The ending
 * tasks set the flags that the level reports only after their delays.
 */
#include "levels/encounters/statuesescape/StatuesEscapeGameController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "levels/encounters/statuesescape/StatuesEscapeCameraController.h"
#include "levels/encounters/statuesescape/StatuesEscapeData.h"
#include "levels/encounters/statuesescape/StatuesEscapeEnemyController.h"
#include "levels/encounters/statuesescape/StatuesEscapePlayerController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

#include <algorithm>

namespace Keldor::StatuesEscape {
namespace {

/// How far above the castaway's feet a bird strikes.
constexpr float StrikeHeight = 1.7f;
/// Seconds.
constexpr float SuccessPause = 0.1f, SuccessEnd = 1, FailureEnd = 1;

} // namespace

void StatuesEscapeGameController::OnAwake() {
    const auto& data = LevelDataAs<StatuesEscapeData>();
    _parts.position->SetPose(data.position, data.rotatoin);

    const auto& build = data.enemyType == StatuesEnemyType::Red ? _parts.enemyTemplateRed : _parts.enemyTemplateBlue;
    for (const StatuesEscapeData::Setting& setting : data.enemySettings) {
        StatuesEscapeEnemyController& enemy = Instantiate(build, _parts.instanceParent.Get());
        // The callback only notes who touched him; the state changes in updateGame, not inside the
        // collision call. A later touch replaces the earlier one.
        enemy.Setup(setting, [this](StatuesEscapeEnemyController& attacker) { _attacker = attacker; });
        _enemies.emplace_back(enemy);
        enemy.GetObject().SetActive(false);
    }
    _parts.camera->Setup(_parts.player->GetTransform());

    _stateMachine.RegisterAction(State::None, {});
    _stateMachine.RegisterAction(State::Tutorial, [this] { enterTutorial(); }, [this](float) { updateTutorial(); });
    _stateMachine.RegisterAction(
        State::Game, [this] { enterGame(); }, [this](float) { updateGame(); }, [this] { exitGame(); });
    _stateMachine.RegisterAction(State::Success, [this] { enterSuccess().Detach(*this); });
    _stateMachine.RegisterAction(State::Failure, [this] { enterFailure().Detach(*this); });
    _stateMachine.ChangeState(State::None);
}

Camera& StatuesEscapeGameController::GetMainCamera() const {
    return _parts.camera->GetCamera();
}

void StatuesEscapeGameController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
}

void StatuesEscapeGameController::enterTutorial() {
    _state = State::Tutorial;
    for (const Ref<StatuesEscapeEnemyController>& enemy : _enemies) {
        enemy->GetObject().SetActive(true);
        enemy->OnStart();
    }
    // He can be dragged from here on, so the press that starts the game can also be the start of a
    // drag.
    _parts.player->SetOperatable(true);
    _parts.uiTutorial->SetLockTime(TutorialLockSeconds);
    _parts.uiTutorial->Show();
}

void StatuesEscapeGameController::updateTutorial() {
    if (Input::IsHeld())
        _stateMachine.ChangeState(State::Game);
}

void StatuesEscapeGameController::enterGame() {
    _state = State::Game;
    // The delays all count from this moment, so birds with delays of 0 and 2 start 2 s apart.
    for (const Ref<StatuesEscapeEnemyController>& enemy : _enemies)
        enemy->Attack().Detach(*enemy);
}

void StatuesEscapeGameController::updateGame() {
    // True for an empty list, so a level with no birds is won on the first update. This test comes
    // before the one for a touch, so it decides when both hold.
    if (std::ranges::all_of(_enemies, [](const auto& enemy) { return enemy->IsCompleted(); }))
        _stateMachine.ChangeState(State::Success);
    else if (_attacker)
        _stateMachine.ChangeState(State::Failure);
}

void StatuesEscapeGameController::exitGame() {
    // With input left on, the player's own turning would work against the turn that PlaySuccess or
    // PlayEscape starts.
    _parts.player->SetOperatable(false);
}

Task<> StatuesEscapeGameController::enterSuccess() {
    _state = State::Success;
    co_await Delay(SuccessPause);
    _parts.camera->PlaySuccess();
    _parts.player->PlaySuccess();
    co_await Delay(SuccessEnd);
    _isCompleted = true;
}

Task<> StatuesEscapeGameController::enterFailure() {
    _state = State::Failure;
    const Vector3 strike = _parts.player->GetTransform().Position() + Vector3::Up * StrikeHeight;
    // _attacker is set here, because updateGame enters Failure only after testing it.
    _attacker->AttackPlayer(strike);
    _parts.attackParticle->GetTransform().SetPosition(strike);
    _parts.attackParticle->Play();
    _parts.player->PlayEscape();
    _parts.camera->PlayFailure();
    Haptics::Play(HapticPattern::MediumImpact);
    co_await Delay(FailureEnd);
    _isFailed = true;
}

} // namespace Keldor::StatuesEscape
