#pragma once

#include "engine/async/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/LevelControllerBase.h"
#include "levels/camp/spearfishing/SpearFishingData.h"

namespace Keldor {
class Button;
class Image;
class ParticleSystem;
class UITutorialControllerV2;
} // namespace Keldor

namespace Keldor::SpearFishing {

class FishController;
class FishSpawner;
class MyCutter;
class SharkController;
class SpearController;
class SpearFishingGaugeController;

/// Spear fishing, seen through the castaway's eyes: swipe to whittle a stick into a spear, then drag to aim and let go
/// to throw it at what lies under the middle of the view. It cannot be lost.
class SpearFishingGameController : public LevelControllerBase {
public:
    enum class State { None, Whittling, WhittlingWait, Fishing, Win };

    /// A swipe across the stick must be longer than this many pixels to slice.
    static constexpr float MinSwipePixels = 50;
    /// Each slice fills this much of the gauge.
    static constexpr float GaugeStep = 0.19f;
    /// After this many slices the stick may be taken as it is.
    static constexpr int SlicesBeforeNext = 3;
    /// The pause after a slice before the next swipe counts, in seconds.
    static constexpr float WhittlingWaitSeconds = 0.5f;
    /// Degrees of turn for each pixel of drag, for each pixel of the screen's width.
    static constexpr float RotationPerPixelOfWidth = 0.00007f;
    /// How far the aim looks for something to throw at.
    static constexpr float AimDistance = 1000;

    struct Definition {
        Ref<Camera> personCamera;
        Ref<MyCutter> cutter;
        /// The ready spear's pose, under the camera.
        Ref<Transform> huntingTransform;
        /// The hand that holds the ready spear: seen only while there is one.
        Ref<SceneObject> throwingHand;
        Ref<Image> targetImage;
        /// What a swipe must begin and end on; it is named "TouchCollider".
        Ref<SceneObject> touchCollider;
        Ref<Button> nextButton;
        Ref<UITutorialControllerV2> tutorialSharpen, tutorialThrow;
        Ref<SceneObject> gauge;
        Ref<SpearFishingGaugeController> gaugeController;
        Ref<FishSpawner> fishSpawner;
        Ref<SceneObject> fishUi;
        /// As many as the most fish a level asks for; each inside a parent of its own.
        std::vector<Ref<Image>> fishImages;
        Ref<SharkController> sharkController;
        Ref<Transform> sharkChaseTransform;
        /// Played where a thrown spear goes into the sea, whose surface is at that height in the world.
        Ref<ParticleSystem> splash;
        float waterHeight = 0;
        /// Degrees, the furthest the view looks down and up.
        float minXRotation = 0, maxXRotation = 70;
    };

    explicit SpearFishingGameController(Definition definition) : _parts(std::move(definition)) {}

    void OnAwake() override;
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override { return *_parts.personCamera; }

    State CurrentState() const { return _currentState; }
    const Definition& Parts() const { return _parts; }
    /// The spear in hand; between a throw and its landing, the hidden spare.
    Ref<SpearController> SpearInHand() const { return _spearController; }
    int FishCaughtCount() const { return _fishCaughtCount; }
    int SliceCount() const { return _sliceCounter; }
    float RotationMultiplier() const { return _rotationMultiplier; }
    /// Degrees: the yaw's limits, and the pitch's.
    Vector2 YawLimits() const { return {_minYRotation, _maxYRotation}; }
    Vector2 PitchLimits() const { return {_parts.minXRotation, _parts.maxXRotation}; }

    void OnLateUpdate() override;

private:
    const SpearFishingData& data() const { return *_currentLevelData; }
    void whittle();
    bool isSwipeAreaUnder(Vector2 point) const;
    void onSliceComplete(Ref<SpearController> spear);
    void onNextClicked();
    void holdSpearBeingTakenUp();
    void restHand();
    void hook(SpearController& spear);
    SpearController& makeSpare(SpearController& original);
    void aim();
    void throwSpear();
    void flingHand();
    void onMiss(bool canMoveForward);
    void onFishSpeared(Ref<FishController> fish);
    void lookAtFish();
    Routine carryOffFish(Ref<FishController> fish);
    Routine splashDown(Ref<SpearController> spear);
    Routine winRoutine();

    Definition _parts;
    float _rotationMultiplier = 0.05f;
    Vector3 _aimPoint, _lastTouch, _lerpToRotation;
    Ref<FishController> _spearedFish;
    Ref<Transform> _lookAtTransform;
    Ref<SpearController> _spearController, _nextSpearController;
    /// The spear on its way from the whittling hands into the ready pose, if it is.
    Ref<SpearController> _takingUp;
    Tween _handFling;
    int _fishCaughtCount = 0, _failedCounter = 0, _sliceCounter = 0;
    Vector3 _personCameraForward;
    float _minYRotation = 0, _maxYRotation = 0;
    float _whittlingWaitTimer = 0;
    bool _isCompleted = false;
    const SpearFishingData* _currentLevelData = nullptr;
    State _currentState = State::None;
    Vector3 _screenTouchDownPos;
};

} // namespace Keldor::SpearFishing
