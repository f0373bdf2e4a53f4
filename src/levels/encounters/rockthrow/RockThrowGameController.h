#pragma once

#include "engine/async/Routine.h"
#include "framework/LevelControllerBase.h"
#include "levels/encounters/rockthrow/RockController.h"
#include "levels/encounters/rockthrow/RockThrowData.h"
#include "levels/encounters/rockthrow/Targets.h"

namespace Keldor {
class Image;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::RockThrow {

/// Rock throwing: drag to turn, let go to throw along a fixed arc, and knock things out of the trees. It cannot be
/// lost.
class RockThrowGameController : public LevelControllerBase {
public:
    enum class State { Loading, Idle, Aiming, Throwing, PreWin, BananaPreWin, BeehivePreWin, BatPreWin, Win };

    /// Degrees of turn for each pixel of drag, and the furthest turn to either side.
    static constexpr float RotationMultiplier = 0.05f, MaxYRotation = 15;

    /// A row of pictures that light up one by one.
    struct Counter {
        Ref<SceneObject> parent;
        std::vector<Ref<Image>> images;
    };

    struct Thrower {
        /// Turned by aiming.
        Ref<Transform> playerTransform;
        Ref<Camera> mainCamera;
        /// On the rig that carries the camera and the arm, with the states "Throw" and "LowerHand".
        Ref<Animator> handAnimator;
        Ref<SceneObject> arm;
        /// Where the held rock is put at a win.
        Ref<Transform> handTransform;
        /// The held rock; each throw flies a copy.
        Ref<RockController> rockTemplate;
        Ref<TrajectoryController> trajectoryController;
        /// Their forward directions, from the held rock, find what a throw would hit.
        std::vector<Ref<Transform>> trajectoryDirections;
        /// What wasps and bats fly at.
        Ref<Transform> chaseTransform;
    };

    struct Definition {
        float horizontalSpeed = 0, verticalSpeed = 0; ///< Of a throw, in metres a second.
        Thrower thrower;
        Ref<UITutorialControllerV2> tutorialController;
        /// Carries the whole grove.
        Ref<Transform> gameOffset;
        Ref<Transform> fruitParent, waspParent;
        Counter coconutCounter, bananaCounter;
        Template<FruitController> coconutTemplate, bananaTemplate, beehiveTemplate;
        Template<RockThrowWaspController> waspTemplate;
        Template<BatGroupController> batGroupTemplate;
        /// Only the gorilla's variant needs these two.
        Ref<RockThrowGorillaController> gorillaController;
        Ref<SceneObject> exclamation;
    };

    explicit RockThrowGameController(Definition definition) : _parts(std::move(definition)) {}

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _currentState == State::Win; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override { return *_parts.thrower.mainCamera; }

    State CurrentState() const { return _currentState; }
    const Thrower& GetThrower() const { return _parts.thrower; }
    /// The fruits, and then the bats if there are any.
    const std::vector<Ref<ThrowTarget>>& Targets() const { return _targets; }

    void OnFirstFrame() override { initialize(); }
    void OnUpdate() override;

private:
    const RockThrowData& data() const { return LevelDataAs<RockThrowData>(); }
    const Counter& counter() const { return data().HasCoconuts() ? _parts.coconutCounter : _parts.bananaCounter; }
    void initialize();
    void turn();
    void highlight();
    void throwRock();
    void onRockEnded(bool hasHitFruit);
    void onFruitHit(FruitController& fruit);
    void countHit();

    Routine plainWin();
    Routine bananaWin(Ref<Transform> banana);
    Routine beehiveWin();
    Routine batWin();
    void lowerHand();
    void spawnWasps(int count);
    void turnAbout();

    Definition _parts;
    std::vector<Ref<FruitController>> _fruitControllers;
    Ref<BatGroupController> _batGroupController;
    std::vector<Ref<ThrowTarget>> _targets;
    Vector2 _lastTouchPos;
    float _yaw = 0;
    int _droppedCoconuts = 0;
    bool _initialized = false;
    State _currentState = State::Loading;
};

} // namespace Keldor::RockThrow
