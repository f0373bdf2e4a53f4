#pragma once

#include "day/DayData.h"
#include "day/DayTransition.h"
#include "framework/SimpleStateMachine.h"

namespace Keldor {
class LevelControllerBase;
}

namespace Keldor::Day {

/// Plays the levels of one day asset in order, flying from each to the next and building a failed one anew. It neither
/// saves nor logs. Destroying it stops it wherever it is, and removes its levels.
class DayFlow {
public:
    enum class State { Start, Level, LevelCompleted, LevelFailed, LevelTransition, Completed };

    /// `dayCustomize` goes to every level; the garden's sequences have none.
    DayFlow(DayDataPtr dayData, std::shared_ptr<DayCustomize> dayCustomize, Ref<Camera> firstCamera,
            Ref<Camera> transitionCamera);
    ~DayFlow();

    void Start() { _stateMachine.ChangeState(State::Start); }
    /// The host calls it every frame.
    void Update();
    bool IsCompleted() const { return _isCompleted; }
    /// Of the level being played; there is one from the first Update.
    Camera& GetCurrentCamera() const;

    /// Each may be null. A level's number counts from 1, and each phase of a level has its own.
    std::function<void(Camera&)> OnCameraChanged;
    std::function<void(int level)> OnLevelStart, OnLevelComplete, OnLevelFailed;

private:
    struct TransitionInfo {
        bool isTransitImmediately = false, isTransitWithAds = false;
    };

    Task<> enterStart();
    Task<> enterLevel();
    void updateLevel();
    Task<> enterLevelCompleted();
    Task<> enterLevelFailed();
    Task<> enterLevelTransition();
    Task<> enterCompleted();
    void buildLevel();
    void report(const std::function<void(int)>& event) const;

    DayDataPtr _dayData;
    std::shared_ptr<DayCustomize> _dayCustomize;
    DayTransition _transition;
    Ref<SceneObject> _levelParent;
    Ref<Camera> _firstCamera;
    TransitionInfo _transitionInfo;
    Ref<LevelControllerBase> _levelController;
    std::size_t _levelIndex = 0;
    int _level = 1;
    bool _isCompleted = false;
    /// Last, so that a change in flight is dropped before all that it uses.
    SimpleStateMachineAsync<State> _stateMachine{CancellationToken()};
};

} // namespace Keldor::Day
