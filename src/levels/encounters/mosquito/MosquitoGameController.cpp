/*
 * Leads the level from waiting, through play, to its close. It waits until the cluster's first
 * insect has landed, then steps the player's routine and passes each struck insect on to Death
 * until the cluster is finished. A change of state is requested in `_nextState` and entered at the
 * end of the same update.
 */
#include "levels/encounters/mosquito/MosquitoGameController.h"

#include "framework/CameraExtensions.h"
#include "levels/encounters/mosquito/InsectCluster.h"
#include "levels/encounters/mosquito/Player.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::Mosquito {

void MosquitoGameController::OnAwake() {
    _parts.cluster->Setup(LevelDataAs<MosquitoData>().settings);
}

Camera& MosquitoGameController::GetMainCamera() const {
    return _parts.brain->OutputCamera();
}

void MosquitoGameController::OnUpdate() {
    if (_currentState == State::StandBy && _parts.cluster->CanTap())
        _nextState = State::Play;
    else if (_currentState == State::Play)
        updatePlay();
    else if (_currentState == State::Success)
        updateSuccess();

    if (_nextState != State::None)
        enterNextState();
}

// Taps count only in this state, because nothing else steps the player's routine.
void MosquitoGameController::updatePlay() {
    _playerTask.Advance();
    for (const Ref<IInsecter>& insect : _parts.player->GetKillInsecters())
        insect->Death();
    if (_parts.cluster->IsFinished())
        _nextState = State::Success;
}

void MosquitoGameController::updateSuccess() {
    constexpr float ClosingSeconds = 1.5f;
    if ((_waitSec += Time::Delta()) < ClosingSeconds)
        return;
    // Leaving the state makes this closing run once, so `_progress` rises by 1 only.
    _currentState = State::None;
    ++_progress;
    _parts.brain->SetEnabled(false);
    CameraBrainExtensions::DeactivateActiveVirtualCameraObject(*_parts.brain);
}

void MosquitoGameController::enterNextState() {
    _currentState = std::exchange(_nextState, State::None);
    if (_currentState == State::StandBy) {
        _parts.cluster->SetNextState(InsectCluster::Wave::Phase1);
    } else if (_currentState == State::Play) {
        _parts.tutorialTap->Show();
        // Asked for only now, since the call records where the hands rest.
        _playerTask = _parts.player->GetPlayLoop();
    } else {
        // A player who never tapped still has the hint before him.
        _parts.tutorialTap->Hide();
        _waitSec = 0;
    }
}

} // namespace Keldor::Mosquito
