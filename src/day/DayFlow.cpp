/*
 * Runs the levels of a day as a chain of states whose coroutines do their work and then ask for
 * the next state. Start builds the first level and flies to it, Level polls the controller on
 * every update, and the outcome leads back to Level, to a transition that swaps the old level for
 * a new one, or to the end. The states hand over through the controller, the two counters and
 * `_transitionInfo`, which is set just before LevelTransition is entered.
 */
#include "day/DayFlow.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "framework/LevelControllerBase.h"
#include "services/AdManager.h"
#include "ui/UIManager.h"

namespace Keldor::Day {

DayFlow::DayFlow(DayDataPtr dayData, std::shared_ptr<DayCustomize> dayCustomize, Ref<Camera> firstCamera,
                 Ref<Camera> transitionCamera)
    : _dayData(std::move(dayData)),
      _dayCustomize(std::move(dayCustomize)),
      _transition(transitionCamera),
      _levelParent(SceneObject::Create("Levels")),
      _firstCamera(firstCamera) {
    _transition.OnCameraChanged = [this](Camera& camera) {
        if (OnCameraChanged)
            OnCameraChanged(camera);
    };
    _stateMachine.RegisterAction(State::Start, [this](auto) { return enterStart(); });
    _stateMachine.RegisterAction(State::Level, [this](auto) { return enterLevel(); }, [this](float) { updateLevel(); });
    _stateMachine.RegisterAction(State::LevelCompleted, [this](auto) { return enterLevelCompleted(); });
    _stateMachine.RegisterAction(State::LevelFailed, [this](auto) { return enterLevelFailed(); });
    _stateMachine.RegisterAction(State::LevelTransition, [this](auto) { return enterLevelTransition(); });
    _stateMachine.RegisterAction(State::Completed, [this](auto) { return enterCompleted(); });
}

DayFlow::~DayFlow() {
    if (_levelParent)
        Destroy(*_levelParent);
    if (_levelController)
        Destroy(_levelController->GetRootObject());
}

void DayFlow::Update() {
    _stateMachine.Update(Time::Delta());
}

Camera& DayFlow::GetCurrentCamera() const {
    return _levelController->GetMainCamera();
}

Task<> DayFlow::enterStart() {
    buildLevel();
    co_await _transition.Transit(_firstCamera, GetCurrentCamera(), false, false);
    _stateMachine.ChangeState(State::Level);
}

Task<> DayFlow::enterLevel() {
    report(OnLevelStart);
    // The request is still up from the phase that has just ended, so the same controller carries
    // on instead of being started a second time.
    if (_levelController->IsProceedLevelInternallyRequested())
        _levelController->OnCompleteProceedLevelInternally();
    else
        _levelController->Start();
    co_return;
}

void DayFlow::updateLevel() {
    // Completion is tested first, so a level that reports both outcomes in one frame counts as
    // completed.
    if (_levelController->IsProceedLevelInternallyRequested() || _levelController->IsLevelCompleted())
        _stateMachine.ChangeState(State::LevelCompleted);
    else if (_levelController->IsLevelFailed())
        _stateMachine.ChangeState(State::LevelFailed);
}

Task<> DayFlow::enterLevelCompleted() {
    report(OnLevelComplete);
    if (_levelController->IsProceedLevelInternallyRequested()) {
        // Only the reported number moves here. If the first of two entries has one extra phase,
        // `_level` runs 1, 2, 3 while `_levelIndex` runs 0, 0, 1.
        ++_level;
        co_await AdManager::Instance().ShowInterstitialAsync();
        _stateMachine.ChangeState(State::Level);
    } else if (_levelIndex + 1 < _dayData->dayLevels.size()) {
        ++_levelIndex;
        ++_level;
        // Assigning a whole new value also clears the immediate flag that an earlier failure may
        // have left.
        _transitionInfo = {.isTransitWithAds = true};
        _stateMachine.ChangeState(State::LevelTransition);
    } else {
        _stateMachine.ChangeState(State::Completed);
    }
}

Task<> DayFlow::enterLevelFailed() {
    report(OnLevelFailed);
    co_await AdManager::Instance().ShowInterstitialAsync();
    co_await UIManager::GetUILevelFailedController().ShowAsync();
    // Neither counter has moved, so the transition builds the same entry again, and the
    // advertisement has already been shown above.
    _transitionInfo = {.isTransitImmediately = true};
    _stateMachine.ChangeState(State::LevelTransition);
}

Task<> DayFlow::enterLevelTransition() {
    // buildLevel overwrites `_levelController`, and the old level has to outlive the transition
    // because the view starts from its camera.
    const Ref<LevelControllerBase> previous = _levelController;
    buildLevel();
    co_await _transition.Transit(previous->GetMainCamera(), GetCurrentCamera(), _transitionInfo.isTransitImmediately,
                                 _transitionInfo.isTransitWithAds);
    Destroy(previous->GetRootObject());
    _stateMachine.ChangeState(State::Level);
}

Task<> DayFlow::enterCompleted() {
    _isCompleted = true;
    co_return;
}

void DayFlow::buildLevel() {
    _levelController = LevelControllerBase::Build(_dayData->dayLevels[_levelIndex].levelData, _dayCustomize,
                                                  &_levelParent->GetTransform());
}

void DayFlow::report(const std::function<void(int)>& event) const {
    if (event)
        event(_level);
}

} // namespace Keldor::Day
