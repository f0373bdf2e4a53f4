/*
 * Runs a spear fishing level from the whittling to the win. OnLateUpdate drives the states: swipes
 * cut the stick, a short wait spaces the cuts, drags aim and releases throw, and the win turns the
 * camera to the catch. The cutter, the spears and the shark report back through subscriptions, and
 * those handlers move the level on. Once fishing starts there is a spear in hand and a hidden
 * spare; a throw brings the spare up and copies the old spear to make the next one.
 */
#include "levels/camp/spearfishing/SpearFishingGameController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "framework/GlobalObjectManager.h"
#include "levels/camp/spearfishing/FishController.h"
#include "levels/camp/spearfishing/FishSpawner.h"
#include "levels/camp/spearfishing/MyCutter.h"
#include "levels/camp/spearfishing/SharkController.h"
#include "levels/camp/spearfishing/SpearController.h"
#include "levels/camp/spearfishing/SpearFishingGaugeController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

#include <stdexcept>

namespace Keldor::SpearFishing {
namespace {

/// Seconds for which the throw's hint cannot be tapped away.
constexpr float TutorialLockSeconds = 1.5f;
/// The spear is raised into its ready pose in this many seconds.
constexpr float TakeUpSeconds = 1;
/// The second and third misses carry the castaway this far forward, in a second each.
constexpr float SecondMissStep = 2, ThirdMissStep = 1.5f, StepSeconds = 1;
/// A speared fish that is not the last is carried off behind and below the view.
constexpr float CarryBack = 2, CarryDown = 2, CarrySeconds = 2, BeforeCarrying = 1, AfterCarrying = 0.5f;
/// The last fish is held up and looked at.
constexpr float BeforeRaising = 1, RaiseHeight = 2, RaiseSeconds = 1.75f, AfterRaising = 0.25f;
constexpr float FirstSquirmSeconds = 0.75f, SecondSquirmSeconds = 0.5f;
constexpr float LookShare = 0.05f, ApproachSpeed = 4.5f, ApproachDistance = 2.5f, BeforeCompleting = 1;
/// The throwing hand follows through this far forward, in this many seconds, before it drops out of view.
constexpr float FlingReach = 0.12f, FlingSeconds = 0.15f;
/// A catch mark is faint until its fish is caught.
constexpr float CaughtAlpha = 1;

} // namespace

void SpearFishingGameController::OnAwake() {
    _parts.gauge->SetActive(false);
    _parts.fishUi->SetActive(false);
    _parts.nextButton->GetObject().SetActive(false);
    if (!LevelData())
        return;
    _currentLevelData = &LevelDataAs<SpearFishingData>();
    Transform& camera = _parts.personCamera->GetTransform();
    camera.SetLocalPosition(data().PlayerPosition);
    camera.SetLocalEulerAngles(data().PlayerRotation);
    if (data().SharkLevel) {
        SharkController& shark = *_parts.sharkController;
        shark.Init(_parts.sharkChaseTransform);
        // A hit on the shark counts as the win at once, which ends the aiming, but the level is
        // not complete until the shark has arrived.
        shark.OnHit().Subscribe(*this, [this] {
            _currentState = State::Win;
            _parts.targetImage->SetEnabled(false);
        });
        shark.OnReachPlayer().Subscribe(*this, [this] {
            GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap,
                                                              _parts.sharkController->GetTransform());
            // Set after the shark's transform is registered, so whoever sees the level completed
            // can find it.
            _isCompleted = true;
        });
    }
}

void SpearFishingGameController::OnStart() {
    // Read again because OnAwake returns early when there is no level data yet.
    _currentLevelData = &LevelDataAs<SpearFishingData>();
    if (!data().SharkLevel)
        _parts.fishSpawner->Init(data().fishTypes);
    _parts.tutorialSharpen->Show();
    _parts.gauge->SetActive(true);
    Transform& camera = _parts.personCamera->GetTransform();
    // Kept from before any aiming, so that wading after a miss does not depend on where the player
    // looks by then.
    _personCameraForward = camera.Forward();
    const float startYaw = camera.LocalEulerAngles().y;
    // Half the range lies on each side: a starting yaw of 90 with 40 degrees of freedom gives 70
    // to 110.
    _minYRotation = startYaw - data().DegreesOfFreedom * 0.5f;
    _maxYRotation = startYaw + data().DegreesOfFreedom * 0.5f;
    _rotationMultiplier = Screen::Width * RotationPerPixelOfWidth;
    _currentState = State::Whittling;
    _parts.nextButton->Clicks().Subscribe(*this, [this] { onNextClicked(); });
    _parts.cutter->OnSliceComplete().Subscribe(*this, [this](Ref<SpearController> spear) { onSliceComplete(spear); });
    // Aiming adds to these angles, so starting from the camera's own keeps the view from jumping
    // at the first drag.
    _lerpToRotation = camera.LocalEulerAngles();
}

void SpearFishingGameController::OnLateUpdate() {
    holdSpearBeingTakenUp();
    switch (_currentState) {
    case State::None: break;
    case State::Whittling: whittle(); break;
    case State::WhittlingWait:
        _whittlingWaitTimer += Time::Delta();
        if (_whittlingWaitTimer > WhittlingWaitSeconds)
            _currentState = State::Whittling;
        break;
    case State::Fishing: aim(); break;
    case State::Win: lookAtFish(); break;
    default: throw std::out_of_range(fmt::format("State not found. state={}", static_cast<int>(_currentState)));
    }
    // Stored after the state has run, because aim() measures the drag from the value of the frame
    // before.
    _lastTouch = Vector3(Input::Position(), 0);
}

// Looks through all the hits along the ray, since something else may lie in front of the swipe
// area.
bool SpearFishingGameController::isSwipeAreaUnder(Vector2 point) const {
    for (const RayHit& hit : Physics::RaycastAll(_parts.personCamera->ScreenPointToRay(point), AimDistance))
        if (hit.collider->GetObject().Name() == "TouchCollider")
            return true;
    return false;
}

void SpearFishingGameController::whittle() {
    if (Input::IsPressed()) {
        if (Pointer::IsOverWidget())
            return;
        _parts.tutorialSharpen->Hide();
        if (isSwipeAreaUnder(Input::Position()))
            _screenTouchDownPos = Vector3(Input::Position(), 0);
    }
    if (Input::IsReleased() && !Pointer::IsOverWidget() && isSwipeAreaUnder(Input::Position())) {
        // The straight distance between press and release is what counts, in whatever direction; a
        // shorter one is taken for a tap and cuts nothing.
        if (Distance(_screenTouchDownPos, Vector3(Input::Position(), 0)) <= MinSwipePixels)
            return;
        _whittlingWaitTimer = 0;
        if (_currentState != State::Fishing)
            _currentState = State::WhittlingWait;
        // The gauge goes up with the swipe, whether or not the cut then finds anything to take.
        _parts.gaugeController->SetGaugeValue(_parts.gaugeController->CurrentValue() + GaugeStep);
        _parts.cutter->Cut();
    }
}

void SpearFishingGameController::onSliceComplete(Ref<SpearController> spear) {
    // The cutter reports a slice a moment after the swipe, so one may still arrive when fishing
    // has begun. Taking it would replace the spear in hand.
    if (_currentState == State::Fishing)
        return;
    if (!spear) {
        // The knife found nothing more to take. With a spear in hand the player may now stop; without one, the
        // player simply swipes again.
        if (_spearController) {
            _parts.nextButton->GetObject().SetActive(true);
            // This does nothing while the wait between cuts is running, so the button shown just
            // before is then the player's way on. If it does go through, it hides the button
            // again.
            onNextClicked();
        }
        return;
    }
    // The earlier spear is dropped, unless the report is about the very same object.
    if (_spearController && &_spearController->GetObject() != &spear->GetObject())
        Destroy(_spearController->GetObject());
    // The count goes up before the test, so with a limit of 3 the button would appear at the
    // fourth slice.
    if (++_sliceCounter > SlicesBeforeNext)
        _parts.nextButton->GetObject().SetActive(true);
    // Moves the wait's clock on to 5 seconds, so with a shorter WhittlingWaitSeconds the next late
    // update lets the player swipe again.
    _whittlingWaitTimer = 5;
    _spearController = spear;
}

void SpearFishingGameController::onNextClicked() {
    if (_currentState == State::WhittlingWait || !_spearController)
        return;
    Haptics::Play(HapticPattern::MediumImpact);
    if (_currentState == State::Fishing)
        return;
    if (data().CatchCount > 1) {
        _parts.fishUi->SetActive(true);
        // Hides the marks beyond the catch: with 3 fish to catch and 5 marks, those at 3 and 4 go.
        for (std::size_t i = data().CatchCount; i < _parts.fishImages.size(); ++i)
            _parts.fishImages[i]->GetObject().Parent()->SetActive(false);
    }
    // Out of the way before aiming begins, since the aiming ray could otherwise stop at it.
    _parts.touchCollider->SetActive(false);
    const Transform& hunting = *_parts.huntingTransform;
    SpearController& spear = *_spearController;
    // The throwing hand takes the spear from the whittling hands at once, and carries it up into the ready pose.
    _takingUp = spear;
    _parts.throwingHand->SetActive(true);
    // Places the hand in the same call that shows it, so it is not seen for a frame in its old
    // pose.
    holdSpearBeingTakenUp();
    spear.TakeUp({hunting.LocalPosition(), hunting.LocalEulerAngles()}, TakeUpSeconds, [this, held = Ref(spear)] {
        // Cleared first, or the next late update would move the hand off the rest pose set here.
        _takingUp = {};
        restHand();
        if (held)
            held->swayForward();
        // The spear may have been thrown or be gone by now, and the hand is shown only if it still
        // holds this one.
        _parts.throwingHand->SetActive(held && held == _spearController);
        _parts.tutorialThrow->SetLockTime(TutorialLockSeconds);
        _parts.tutorialThrow->Show();
        _parts.targetImage->SetEnabled(true);
    });
    // Comes before makeSpare, so that the spare is cloned with the collider and body added here.
    _parts.cutter->MoveToHuntingPosition(_parts.huntingTransform.Get());
    _currentState = State::Fishing;

    hook(spear);
    _nextSpearController = makeSpare(spear);
    _parts.nextButton->GetObject().SetActive(false);
    _parts.gauge->SetActive(false);
}

// The hand's parent stands at the grip of the ready pose, so a zero local pose is that grip.
void SpearFishingGameController::restHand() {
    Transform& hand = _parts.throwingHand->GetTransform();
    hand.SetLocalPosition(Vector3::Zero);
    hand.SetLocalRotation({});
}

void SpearFishingGameController::holdSpearBeingTakenUp() {
    if (!_takingUp)
        return;
    // The hand grips the spear as it does in the ready pose, wherever the spear is on its way there.
    const Transform& spear = _takingUp->GetTransform();
    const Transform& hunting = *_parts.huntingTransform;
    Transform& hand = _parts.throwingHand->GetTransform();
    // The rotation that takes the ready pose to the spear's present one. Applied to the hand's
    // resting offset and rotation, it keeps the grip the same all the way. Once the spear reaches
    // the ready pose this is no rotation, and the hand arrives just where restHand() puts it.
    const Quaternion huntingToSpear = spear.Rotation() * hunting.Rotation().Inverse();
    hand.SetPosition(spear.Position() + huntingToSpear * (hand.Parent()->Position() - hunting.Position()));
    hand.SetRotation(huntingToSpear * hand.Parent()->Rotation());
}

void SpearFishingGameController::hook(SpearController& spear) {
    spear.OnFishSpeared().Subscribe(*this, [this](Ref<FishController> fish) { onFishSpeared(fish); });
    spear.OnHitDirt().Subscribe(*this, [this] { onMiss(true); });
}

// Has to be called before the original is thrown, as the copy goes under the original's parent and
// ShootAt changes that. The pose is set from the ready pose because the original may be partway
// through its raise or its sway.
SpearController& SpearFishingGameController::makeSpare(SpearController& original) {
    SpearController& spare = Clone(original, original.GetTransform().Parent());
    spare.GetTransform().SetLocalPosition(_parts.huntingTransform->LocalPosition());
    spare.GetTransform().SetLocalRotation(_parts.huntingTransform->LocalRotation());
    hook(spare);
    spare.GetObject().SetActive(false);
    return spare;
}

void SpearFishingGameController::aim() {
    if (Pointer::IsOverWidget())
        return;
    // Starts the drag at the finger, so that the distance from the last touch to a new press does
    // not turn the view.
    if (Input::IsPressed())
        _lastTouch = Vector3(Input::Position(), 0);
    if (Input::IsHeld()) {
        const Transform& camera = _parts.personCamera->GetTransform();
        // The ray follows the middle of the view and not the pointer. Zero stands for no hit, and
        // a release then throws nothing.
        const auto hit = Physics::Raycast({camera.Position(), camera.Forward()}, AimDistance);
        _aimPoint = hit ? hit->point : Vector3::Zero;
        const Vector2 pointer = Input::Position();
        // Sideways movement turns the yaw and vertical movement the pitch. With a multiplier of
        // 0.1, a drag of 50 pixels to the right adds 5 degrees of yaw.
        _lerpToRotation += Vector3{(_lastTouch.y - pointer.y) * _rotationMultiplier,
                                   -(_lastTouch.x - pointer.x) * _rotationMultiplier, 0};
        _lerpToRotation.y = Clamp(_lerpToRotation.y, _minYRotation, _maxYRotation);
        _lerpToRotation.x = Clamp(_lerpToRotation.x, _parts.minXRotation, _parts.maxXRotation);
        _parts.personCamera->GetTransform().SetLocalEulerAngles(_lerpToRotation);
        // Moved along with the pointer, so each stretch of the drag is counted once.
        _lastTouch = Vector3(pointer, 0);
    }
    if (Input::IsReleased()) {
        if (_aimPoint != Vector3::Zero)
            throwSpear();
        _lastTouch = Vector3(Input::Position(), 0);
    }
}

// The copy is made first, while the spear still hangs in the hand's space. Then the spare becomes
// the spear in hand, still hidden until onMiss() shows it, and the copy becomes the spare.
void SpearFishingGameController::throwSpear() {
    SpearController& held = *_spearController;
    SpearController& copy = makeSpare(held);
    held.ShootAt(_aimPoint);
    // A hidden spear, as thrown by carryOffFish(), makes no splash.
    if (held.GetObject().IsActiveInHierarchy())
        StartRoutine(*this, splashDown(held));
    _spearController = _nextSpearController;
    _nextSpearController = copy;
    flingHand();
}

void SpearFishingGameController::flingHand() {
    // A spear thrown on its way up leaves the hand where it is. That throw ends the raise as surely as the turn
    // does, so the reticle shows from then on, for the spears that follow.
    if (std::exchange(_takingUp, {}))
        _parts.targetImage->SetEnabled(true);
    Transform& hand = _parts.throwingHand->GetTransform();
    _handFling.Kill();
    _handFling = Tween::LocalMove(hand, Vector3::Forward * FlingReach, FlingSeconds).OnComplete([this] {
        _parts.throwingHand->SetActive(false);
        restHand();
    });
}

// Brings out the next spear, after a miss and also after a catch that is not the last. The latter
// passes false, so that it neither counts as a miss nor moves the castaway.
void SpearFishingGameController::onMiss(bool canMoveForward) {
    _spearController->GetObject().SetActive(true);
    // Otherwise the end of an unfinished fling would hide the hand again just after it is shown.
    _handFling.Kill();
    restHand();
    _parts.throwingHand->SetActive(_currentState != State::Win);
    _spearController->swayForward();
    // The counter goes up only further down, in levels that allow wading, so elsewhere the hint
    // comes back after every miss.
    if (_failedCounter == 0 && _currentState != State::Win) {
        _parts.tutorialThrow->SetLockTime(TutorialLockSeconds);
        _parts.tutorialThrow->Show();
    }
    if (!canMoveForward || !data().CanMoveForward)
        return;
    // The castaway wades out level: along the view's first heading, but not down into the sand with its pitch.
    Transform& camera = _parts.personCamera->GetTransform();
    const Vector3 ahead = _personCameraForward.Flat().Normalized();
    const int misses = ++_failedCounter;
    // The first miss moves nothing, and from the fourth on the castaway stays where he is, 3.5
    // metres out in all.
    if (misses == 2)
        Tween::Move(camera, camera.Position() + ahead * SecondMissStep, StepSeconds);
    else if (misses == 3)
        Tween::Move(camera, camera.Position() + ahead * ThirdMissStep, StepSeconds);
}

void SpearFishingGameController::onFishSpeared(Ref<FishController> fish) {
    Haptics::Play(HapticPattern::MediumImpact);
    _spearedFish = fish;
    // Guards against more catches than marks. The count is raised afterwards, so the first fish
    // lights the mark at 0.
    if (_fishCaughtCount < std::ssize(_parts.fishImages)) {
        Image& mark = *_parts.fishImages[_fishCaughtCount];
        mark.SetColor(mark.GetColor().WithAlpha(CaughtAlpha));
    }
    ++_fishCaughtCount;
    // With 3 to catch, the second fish gives 2 < 3 and is carried off, and the third goes on to
    // the win.
    if (_fishCaughtCount < data().CatchCount) {
        StartRoutine(*this, carryOffFish(fish));
        return;
    }
    _parts.targetImage->SetEnabled(false);
    _currentState = State::Win;
    StartRoutine(*this, winRoutine());
}

Routine SpearFishingGameController::carryOffFish(Ref<FishController> fish) {
    // The spear that this shoots is the hidden spare, so nothing is seen to fly.
    throwSpear();
    co_yield Rest::Seconds(BeforeCarrying);
    // The fish must leave its path first, or the path and the move would both set its position.
    fish->GetSplineFollower().SetEnabled(false);
    const Transform& camera = _parts.personCamera->GetTransform();
    Tween::Move(fish->GetTransform(), camera.Position() - camera.Forward() * CarryBack - camera.Up() * CarryDown,
                CarrySeconds);
    // Shorter than the 2 seconds of the carrying, so the next spear is ready while the fish is
    // still on its way out.
    co_yield Rest::Seconds(AfterCarrying);
    onMiss(false);
}

Routine SpearFishingGameController::splashDown(Ref<SpearController> spear) {
    // The reference is tested again each frame, as the spear may be destroyed while this waits. A
    // spear that stops above the water ends the loop without a splash.
    while (spear && spear->CurrentState() == SpearController::State::Flying) {
        const Vector3 at = spear->GetTransform().Position();
        if (at.y < _parts.waterHeight) {
            if (_parts.splash) {
                _parts.splash->GetTransform().SetPosition({at.x, _parts.waterHeight, at.z});
                _parts.splash->Play();
            }
            break;
        }
        co_yield Rest::Frame();
    }
}

void SpearFishingGameController::lookAtFish() {
    // Stays unset until winRoutine() picks the fish, so in the shark's level the camera is left
    // alone after the hit.
    if (!_lookAtTransform)
        return;
    Transform& camera = _parts.personCamera->GetTransform();
    const Quaternion toFish = Quaternion::LookRotation(_lookAtTransform->Position() - camera.Position());
    // Takes a twentieth of the remaining angle each frame, so the turn slows as it closes: from 40
    // degrees off, 2 in the first frame and 1.9 in the next.
    camera.SetRotation(Slerp(camera.Rotation(), toFish, LookShare));
}

Routine SpearFishingGameController::winRoutine() {
    FishController& fish = *_spearedFish;
    // From here lookAtFish() keeps turning the camera to the fish while this routine runs.
    _lookAtTransform = fish.GetTransform();
    co_yield Rest::Seconds(BeforeRaising);
    fish.GetSplineFollower().SetEnabled(false);
    // The rise goes on through both squirms. The waits after it add up to 1.5 seconds against its
    // 1.75, so the camera sets off just before the fish stops.
    Tween::Move(fish.GetTransform(), fish.GetTransform().Position() + Vector3::Up * RaiseHeight, RaiseSeconds);
    co_yield Rest::Seconds(AfterRaising);
    fish.Squirm();
    co_yield Rest::Seconds(FirstSquirmSeconds);
    fish.Squirm();
    co_yield Rest::Seconds(SecondSquirmSeconds);
    Transform& camera = _parts.personCamera->GetTransform();
    // The camera moves along its own forward axis, so it closes in because lookAtFish() keeps it
    // facing the fish. Without that turning the distance might never fall far enough to end the
    // loop.
    while (Distance(fish.GetTransform().Position(), camera.Position()) > ApproachDistance) {
        camera.SetPosition(camera.Position() + camera.Forward() * ApproachSpeed * Time::Delta());
        co_yield Rest::Frame();
    }
    _parts.fishUi->SetActive(false);
    co_yield Rest::Seconds(BeforeCompleting);
    _isCompleted = true;
}

} // namespace Keldor::SpearFishing
