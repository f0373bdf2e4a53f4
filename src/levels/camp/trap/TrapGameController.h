#pragma once

#include "engine/async/Subject.h"
#include "engine/tween/Tween.h"
#include "framework/MainLoopLevelController.h"
#include "levels/camp/trap/Animal.h"

class TimelinePlayer;

namespace Keldor {
class Button;
class CameraBrain;
class UIRewardButton;
class UITutorialControllerV2;
class VirtualCamera;
class Widget;
} // namespace Keldor

namespace Keldor::Crafting {
class CraftingGame;
}

namespace Keldor::Grill {
class GrillGameController;
}

namespace Keldor::Trap {

class TrapGame;

/// A full-screen black that hides the view while the scene changes behind it.
class Fader : public Component {
public:
    struct Definition {
        Ref<Widget> graphic;
    };

    explicit Fader(Definition definition) : _definition(definition) {}

    void OutImmediately();
    /// To black, and back to the view; over seconds.
    Tween OutAsync(float duration);
    Tween InAsync(float duration);

private:
    Definition _definition;
};

/// The offer's button: it tells whether each ad that closed paid its reward.
class KeepRewardButton : public Component {
public:
    static constexpr const char* LogKeepAnimal = "keep_animal";

    struct Definition {
        Ref<UIRewardButton> uiRewardButton;
    };

    explicit KeepRewardButton(Definition definition) : _definition(definition) {}

    Observable<bool> OnAdClosedAsObservable() const { return _adClosed.AsObservable(); }
    void CancelIfNeed();

    void OnFirstFrame() override;

private:
    Definition _definition;
    Subject<bool> _adClosed;
};

/// The choice, once the animal is caught: keep it for a rewarded ad, or grill it.
class DeterminationCutScene : public Component {
public:
    enum class DeterminationType { Keep, GrillAndEat };

    struct Definition {
        Ref<VirtualCamera> camera;
        Ref<SceneObject> ui;
        Ref<KeepRewardButton> rewardButton;
        Ref<Button> noThanksButton;
    };

    explicit DeterminationCutScene(Definition definition) : _definition(definition) {}

    VirtualCamera& GetCamera() const;
    Task<DeterminationType> MainLoopTask(CancellationToken token);

    void OnCreate() override;

private:
    Definition _definition;
};

/// The castaway makes friends with the animal that he keeps.
class LoveCutScene : public Component {
public:
    struct Definition {
        Ref<TimelinePlayer> timeline;
    };

    explicit LoveCutScene(Definition definition) : _definition(definition) {}

    Task<> MainLoopTask(CancellationToken token);

private:
    Definition _definition;
};

/// Runs a whole grill level inside the trap, and passes its requests on to the trap's host.
class GrillGame : public Component {
public:
    struct Definition {
        Ref<Grill::GrillGameController> gameController;
        /// The grill's first view.
        Ref<VirtualCamera> camera;
    };

    explicit GrillGame(Definition definition) : _definition(definition) {}

    VirtualCamera& GetCamera() const;
    void OnAwake();
    void OnStart();
    /// Ends when the grill has; each of its requests waits for a value of `onProceedLevelInternallyAsync`.
    Task<> MainLoopTask(Observable<> onProceedLevelInternallyAsync, CancellationToken token);

private:
    Definition _definition;
};

/// Building a trap, springing it on an animal, and then keeping the animal or grilling it: up to four level numbers.
/// An animal that gets away fails the level, and the level that is built again skips the building.
class TrapGameController : public MainLoopLevelController {
public:
    /// Failed attempts since the last success, for the whole run.
    class Context {
    public:
        int RetryCount() const { return _retryCount; }
        void IncrementRetryCount() { ++_retryCount; }
        void Reset() { _retryCount = 0; }

    private:
        int _retryCount = 0;
    };

    struct Definition {
        Ref<CameraBrain> brain;
        Ref<Fader> fader;
        Ref<Crafting::CraftingGame> craftingGame;
        /// Shown while the trap is built.
        Ref<UITutorialControllerV2> craftingTutorial;
        Ref<TrapGame> trapGame;
        Ref<DeterminationCutScene> determinationCutScene;
        Ref<LoveCutScene> loveCutScene;
        Ref<GrillGame> grillGame;
        /// When the level has no data.
        Animal::Type animalType = Animal::Type::Rabbit;
    };

    explicit TrapGameController(Definition definition)
        : MainLoopLevelController(definition.brain), _parts(definition) {}

    static Context& GetContext();

    /// Shows the animal that the level is set up with, before any data has come.
    void OnCreate() override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    Task<> mainLoopTask(CancellationToken token) override;
    Task<> transitToTrapGameTask(CancellationToken token);
    Task<DeterminationCutScene::DeterminationType> determinationTask(CancellationToken token);
    Task<> loveTask(CancellationToken token);
    Task<> grillTask(CancellationToken token);
    bool mayBeKept() const;
    void watchSceneUnloading();

    Definition _parts;
    std::shared_ptr<Subscription> _unloadingWatch;
};

struct TrapData : LevelDataBase {
    explicit TrapData(const DataNode& node);

    Animal::Type animalType;
};

} // namespace Keldor::Trap
