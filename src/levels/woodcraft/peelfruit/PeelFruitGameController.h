#pragma once

#include "framework/LevelControllerBase.h"
#include "levels/woodcraft/peelfruit/FruitCutter.h"

namespace Keldor {
class Camera;
class PeelFruitShakeController;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::PeelFruit {

/// The fruits that a level can peel.
enum class FruitKind { Coconut, Mango };

/// Fruit peeling: four swipes cut the husk off, side by side as the fruit turns, and then fast swipes to and fro shake
/// it open. It cannot be lost.
class PeelFruitGameController : public LevelControllerBase {
public:
    enum class State { Loading, Idle, Slicing, WaitSlicing, WaitRotating, FinalSlicing, Win };
    enum class FinalSliceState { Idle, StartSwipe, LeftSwipe, RightSwipe };

    /// One fruit on the stand, and what it needs to be peeled.
    struct Fruit {
        FruitKind kind;
        /// Shown only when it is the level's.
        Ref<SceneObject> root;
        /// The knife's settings for it: the first piece, its inside and its effects.
        FruitCutter::Definition knife;
        /// The parts of the fruit that the knife never reaches; they turn with it. Not empty.
        std::vector<Ref<Transform>> bottomFruits;
        Ref<ParticleSystem> juiceParticleSystem;
    };

    struct Definition {
        Ref<FruitCutter> fruitCutter;
        /// An inactive effect, copied for each change of direction in the shaking.
        Ref<ParticleSystem> sliceEffectTemplate;
        Ref<Camera> mainCamera;
        /// Stands where the fruits' parents stand.
        Ref<PeelFruitShakeController> shakeController;
        Ref<UITutorialControllerV2> cutHuskTutorialController, swipeFastTutorialController;
        std::vector<Fruit> fruits;
    };

    /// Pixels that a swipe must go from where it was pressed.
    static constexpr float SwipeDistance = 50;
    /// The husk comes off in this many slices.
    static constexpr int HuskSlices = 4;
    /// Degrees that the fruit turns after each slice.
    static constexpr float TurnStep = 80;
    /// Seconds of real time given to a slice's pieces, and from the start of the turn to the next swipe.
    static constexpr float SliceWait = 0.3f, TurnWait = 0.4f;
    /// Seconds of game time that the turn takes.
    static constexpr float TurnSeconds = 0.35f;
    /// Seconds of real time that the shaking must go on before a change of direction opens the fruit.
    static constexpr float FinalSwipeSeconds = 2;
    static constexpr float StartShakeMultiplier = 0.2f;
    /// Seconds of real time before the fast swipes' hint can be closed.
    static constexpr float SwipeFastHintLock = 1.5f;
    /// The husk's hint stays until the level hides it.
    static constexpr float HuskHintLock = 9000;
    /// Metres a second of the opened fruit's throw: forwards, and up.
    static constexpr float ThrowSpeed = 3.5f, ThrowRise = 1;
    /// Seconds of game time from the throw to the end.
    static constexpr float WinSeconds = 1.5f;
    /// How far below its template a copy of the slash effect plays, in metres.
    static constexpr float SlashDrop = 0.1f;

    explicit PeelFruitGameController(Definition definition) : _parts(std::move(definition)) {}

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override;

    State CurrentState() const { return _currentState; }
    FinalSliceState CurrentFinalSliceState() const { return _finalSliceState; }
    int SliceCount() const { return _sliceCount; }
    float YRotation() const { return _yRotation; }
    /// The rest of the fruit, which the next slice cuts.
    Ref<Transform> CurrentFruitPiece() const;

private:
    const Fruit& fruit() const;
    void updateIdle();
    void updateWaitSlicing();
    void updateWaitRotating();
    void updateFinalSlicing();
    void slice();
    void startFinalSlicing();
    void onSliceComplete(const Ref<Transform>& piece);
    void playSlashEffect();
    Task<> winTask(CancellationToken token);

    Definition _parts;
    std::size_t _fruitIndex = 0;
    float _yRotation = 0;
    Ref<Transform> _currentFruitPiece;
    State _currentState = State::Loading;
    float _waitTimer = 0;
    int _sliceCount = 0;
    FinalSliceState _finalSliceState = FinalSliceState::Idle;
    Vector2 _lastTouchPos;
    float _finalSlicingTimer = 0;
    bool _isLevelCompleted = false;
};

struct PeelFruitData : LevelDataBase {
    explicit PeelFruitData(const DataNode& node);

    FruitKind fruit;
};

} // namespace Keldor::PeelFruit
