#pragma once

#include "day/DayData.h"
#include "framework/SimpleStateMachine.h"

namespace Keldor {
class Camera;
}

namespace Keldor::Day {

class DayEnvironment;
class DayFlow;
class DecorationSystem;
class HomeController;
class UIFReward;

/// Runs the game, one day after another: the stay in the camp, the day's levels, and the day's pay.
class DayController : public Component {
public:
    static constexpr const char* SceneName = "Day";

    enum class State { DayStart, DayFlow, DayCompleted };

    struct Definition {
        Ref<Camera> transitionCamera;
        Ref<HomeController> homeController;
        Ref<DayEnvironment> environment;
        Ref<DecorationSystem> decorationSystem;
        Ref<UIFReward> uiFReward;
        Ref<HomePlayer> player;
    };

    explicit DayController(const Definition& definition);
    ~DayController() override;

    /// Reads the day list with all its days and their levels, so that a fault is found at the start and not weeks into
    /// the game. It throws a DataError that names the file.
    static void CheckDays();

    /// Sets up a camera that has come into view.
    void OnCameraChange(Camera& camera);

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static DayDataPtr getDayData(int day);

    Task<> enterDayStart();
    void updateDayStart();
    Task<> enterDayFlow();
    void onLevelStart(int level);
    void updateDayFlow();
    Task<> enterDayCompleted();
    Task<> payTask(int day);
    Task<> offerFRewardTask(FReward::FRewardType type);

    Ref<Camera> _transitionCamera;
    Ref<HomeController> _homeController;
    Ref<DayEnvironment> _environment;
    Ref<DecorationSystem> _decorationSystem;
    Ref<UIFReward> _uiFReward;
    Ref<HomePlayer> _player;
    /// None while the camp is shown.
    std::unique_ptr<DayFlow> _dayFlow;
    int _day = 0;
    DayDataPtr _dayData;
    std::shared_ptr<DayCustomize> _dayCustomize;
    SimpleStateMachineAsync<State> _stateMachine{DestroyToken()};
};

} // namespace Keldor::Day
