/*
 * Plays the level as a run of states: the title waits for the tutorial to close, the game state
 * checks at each update for the goal and for a seen movement, and either one leads to an ending
 * that sets its result flag as its last step. OnAwake places the field, picks one watcher and
 * registers the states; OnStart then sets up the camera and enters the title. The watcher is
 * driven through IStatuesEnemy, whichever kind it is.
 */
#include "levels/encounters/statues/StatuesGameController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/GlobalObjectManager.h"
#include "levels/encounters/statues/StatuesCameraController.h"
#include "levels/encounters/statues/StatuesEnemyBirdController.h"
#include "levels/encounters/statues/StatuesEnemyCrocodileController.h"
#include "levels/encounters/statues/StatuesPlayerController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

#include <stdexcept>

namespace Keldor::Statues {
namespace {

/// Seconds.
constexpr float CaughtPause = 0.5f, CaughtEnd = 1;
constexpr float TakenPause = 0.5f, WalkOutPause = 1;

} // namespace

void StatuesGameController::OnAwake() {
    _data = &LevelDataAs<StatuesData>();
    _parts.position->SetPose(_data->position, _data->rotatoin);
    _parts.player->Stop();

    const auto type = _data->enemyType;
    // Checked before the watchers are switched, as the last branch below would take an unknown
    // value for a crocodile.
    if (type != StatuesEnemyType::BirdRed && type != StatuesEnemyType::BirdBlue && type != StatuesEnemyType::Crocodile)
        throw std::out_of_range("The statues level has no such watcher.");
    _parts.enemyRed->GetObject().SetActive(type == StatuesEnemyType::BirdRed);
    _parts.enemyBlue->GetObject().SetActive(type == StatuesEnemyType::BirdBlue);
    _parts.enemyCrocodile->GetObject().SetActive(type == StatuesEnemyType::Crocodile);
    if (type == StatuesEnemyType::BirdRed)
        _enemy = _parts.enemyRed.Get();
    else if (type == StatuesEnemyType::BirdBlue)
        _enemy = _parts.enemyBlue.Get();
    else
        _enemy = _parts.enemyCrocodile.Get();
    _enemy->Setup(type);

    _stateMachine.emplace(DestroyToken());
    _stateMachine->RegisterAction(State::None, {});
    _stateMachine->RegisterAction(State::Title, [this](CancellationToken token) { return enterTitle(token); });
    _stateMachine->RegisterAction(State::Game, {}, [this](float) { updateGame(); });
    _stateMachine->RegisterAction(State::Failure, [this](CancellationToken token) { return enterFailure(token); });
    _stateMachine->RegisterAction(State::Success, [this](CancellationToken token) { return enterSuccess(token); });
}

void StatuesGameController::OnStart() {
    // The camera takes its offsets from where the castaway stands now, so this comes before the
    // title lets him move.
    _parts.camera->Setup(_parts.player->GetTransform());
    _stateMachine->ChangeState(State::Title);
}

Camera& StatuesGameController::GetMainCamera() const {
    return _parts.camera->GetCamera();
}

void StatuesGameController::OnUpdate() {
    _stateMachine->Update(Time::Delta());
}

Task<> StatuesGameController::enterTitle(CancellationToken token) {
    _state = State::Title;
    _parts.player->Resume();
    // The watcher is at work while the tutorial is still open, but sight is judged only in the
    // game state, so nobody is caught yet.
    _enemy->OnStart();
    // Shared with the callback, so that the flag lives as long as either the callback or this wait
    // holds it.
    auto isClosed = std::make_shared<bool>(false);
    _parts.tutorial->SetOnCloseCallback([isClosed] { *isClosed = true; });
    _parts.tutorial->Show();
    co_await WaitUntil([isClosed] { return *isClosed; }, token);
    _stateMachine->ChangeState(State::Game);
}

void StatuesGameController::updateGame() {
    _state = State::Game;
    // The goal comes first: reaching it in the same update as being seen moving wins. Detection is
    // kept, so a goal reached during the title counts at once here.
    if (_parts.successDetection->IsDetected())
        return _stateMachine->ChangeState(State::Success);
    if (_enemy->Sight().IsPlayerInSight() && _parts.player->IsMoving())
        _stateMachine->ChangeState(State::Failure);
}

Task<> StatuesGameController::enterFailure(CancellationToken token) {
    _state = State::Failure;
    Haptics::Play(HapticPattern::MediumImpact);
    _parts.player->Stop();
    // Read once he is stopped and before the strike, so that the watcher and the particles are
    // placed from the same point.
    const Vector3 caught = _parts.player->GetTransform().Position();
    co_await _enemy->AttackAsync(caught);
    _parts.attackParticle->GetTransform().SetPosition(caught + Vector3::Up * StatuesEnemyBirdController::AttackHeight);
    _parts.player->PlayEscape();
    _parts.camera->PlayFailure();
    co_await Delay(CaughtPause, token);
    if (_data->enemyType != StatuesEnemyType::Crocodile)
        _parts.attackParticle->Play();
    Haptics::Play(HapticPattern::MediumImpact);
    co_await Delay(CaughtEnd, token);
    _isFailed = true;
}

Task<> StatuesGameController::enterSuccess(CancellationToken token) {
    _state = State::Success;
    Haptics::Play(HapticPattern::MediumImpact);
    // A crocodile comes on towards the camera with the castaway ahead of it: the camera gives way before both, so that
    // its walk is seen. Before a bird it stands still and lets him walk out of the picture.
    if (_data->enemyType == StatuesEnemyType::Crocodile)
        _parts.camera->PlaySuccess(_enemy->EnemyTransform());
    else
        _parts.camera->Stop();
    _parts.player->Stop();
    _parts.player->PlaySuccess();
    _enemy->CalmDown();
    co_await Delay(TakenPause, token);
    _parts.player->PlayExit();
    co_await Delay(WalkOutPause, token);
    if (_data->enemyType == StatuesEnemyType::Crocodile) {
        co_await _enemy->PlayExitAsync();
        // Registered once the walk-off has ended, when the transform stands at the end of its
        // slide.
        GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap, _enemy->EnemyTransform());
    }
    _parts.player->GetObject().SetActive(false);
    // Raised last, about 1.5 seconds in with a bird and 3.5 with a crocodile, whose walk-off adds
    // 2.
    _isCompleted = true;
}

} // namespace Keldor::Statues
