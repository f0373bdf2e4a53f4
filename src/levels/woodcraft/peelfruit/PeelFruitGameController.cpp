/*
 * Drives the peeling as a state machine stepped once per update: a swipe cuts, a wait lets the
 * pieces arrive, a turn brings round the next side, and after enough slices quick left and right
 * swipes finish the fruit. One wait timer serves both the slicing and the turning, so each change
 * of state has to leave it at zero for the next. The knife delivers its pieces through a signal
 * that may come in a later state than the cut, so the handler brings a late piece into line with
 * whatever the fruit is doing by then.
 */
#include "levels/woodcraft/peelfruit/PeelFruitGameController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "levels/woodcraft/peelfruit/FruitCutter.h"
#include "levels/woodcraft/peelfruit/PeelFruitShakeController.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

#include <algorithm>
#include <stdexcept>

namespace Keldor::PeelFruit {
namespace {

/// A piece that arrives late still finishes the turn with the rest, in at least this many seconds.
constexpr float LeastCatchUpSeconds = 0.05f;

} // namespace

PeelFruitData::PeelFruitData(const DataNode& node) : fruit(node["Fruit"].EnumOr(FruitKind::Coconut)) {}

void PeelFruitGameController::OnAwake() {
    const FruitKind kind = LevelDataAs<PeelFruitData>().fruit;
    // Takes the first fruit of the wanted kind; the loop below shows each fruit of that kind and
    // hides the others.
    const auto found = std::ranges::find(_parts.fruits, kind, &Fruit::kind);
    if (found == _parts.fruits.end())
        throw std::logic_error(fmt::format("The stand has no {}.", EnumName(kind)));
    _fruitIndex = static_cast<std::size_t>(found - _parts.fruits.begin());
    for (const Fruit& each : _parts.fruits)
        each.root->SetActive(each.kind == kind);
    // Checked here because onSliceComplete reads the rotation of the first bottom part without
    // looking.
    if (fruit().bottomFruits.empty())
        throw std::logic_error("The fruit has no bottom parts.");
    // Handed over in OnAwake, since the knife reads its target and that target's pose in its first
    // frame.
    _parts.fruitCutter->SetDefinition(fruit().knife);
}

void PeelFruitGameController::OnStart() {
    _currentState = State::Idle;
    _parts.cutHuskTutorialController->SetLockTime(HuskHintLock);
    _parts.cutHuskTutorialController->Show();
    _parts.fruitCutter->OnSliceComplete.Subscribe(*this,
                                                  [this](const Ref<Transform>& piece) { onSliceComplete(piece); });
}

Camera& PeelFruitGameController::GetMainCamera() const {
    return *_parts.mainCamera;
}

const PeelFruitGameController::Fruit& PeelFruitGameController::fruit() const {
    return _parts.fruits[_fruitIndex];
}

Ref<Transform> PeelFruitGameController::CurrentFruitPiece() const {
    // Empty until the first slice succeeds; up to then the knife's own target is the piece that
    // stands.
    if (_currentFruitPiece)
        return _currentFruitPiece;
    const Ref<MeshCutter::CutterTarget> first = _parts.fruitCutter->Target();
    return first ? Ref<Transform>(first->GetTransform()) : Ref<Transform>();
}

void PeelFruitGameController::OnUpdate() {
    switch (_currentState) {
    // Nothing is polled in these states; they are left, if at all, by code outside the update.
    case State::Loading:
    case State::Slicing:
    case State::Win: break;
    case State::Idle: updateIdle(); break;
    case State::WaitSlicing: updateWaitSlicing(); break;
    case State::WaitRotating: updateWaitRotating(); break;
    case State::FinalSlicing: updateFinalSlicing(); break;
    default: throw std::out_of_range("No such state of the fruit peeling.");
    }
}

void PeelFruitGameController::updateIdle() {
    if (Input::IsPressed()) {
        // Swipes are measured from the point of the press, in any direction. A slice does not move
        // this point, so a finger held far enough away cuts again once the state is back to Idle.
        _lastTouchPos = Input::Position();
    } else if (Input::IsHeld() && Distance(_lastTouchPos, Input::Position()) > SwipeDistance) {
        slice();
        // The hint stays through the earlier slices and goes with the last husk cut.
        if (_sliceCount >= HuskSlices)
            _parts.cutHuskTutorialController->Hide();
        Haptics::Play(HapticPattern::MediumImpact);
    }
    if (Input::IsKeyPressed("C"))
        slice();
}

void PeelFruitGameController::slice() {
    // Counts attempts, not successes: a cut that yields no pieces still brings the final slicing
    // nearer.
    ++_sliceCount;
    _parts.fruitCutter->Cut();
    _currentState = State::WaitSlicing;
    _waitTimer = 0;
}

void PeelFruitGameController::updateWaitSlicing() {
    // Real time, so a changed time scale does not stretch the wait.
    _waitTimer += Time::RealDelta();
    if (_waitTimer <= SliceWait)
        return;
    _waitTimer = 0;
    // The angle adds up over the slices, and the tweens get the total, not the step. With a step
    // of 90, the second turn would aim at 180.
    _yRotation += TurnStep;
    const Vector3 turn{0, _yRotation, 0};
    for (const Ref<Transform>& bottom : fruit().bottomFruits)
        Tween::Rotate(*bottom, turn, TurnSeconds);
    // Turned to the same angle in the same time as the bottom parts, so that the fruit looks
    // whole.
    if (const Ref<Transform> piece = CurrentFruitPiece())
        Tween::Rotate(*piece, turn, TurnSeconds);
    // The timer was reset above and now measures the time since the turn began, which
    // onSliceComplete relies on.
    _currentState = State::WaitRotating;
}

void PeelFruitGameController::updateWaitRotating() {
    _waitTimer += Time::RealDelta();
    if (_waitTimer <= TurnWait)
        return;
    // With a limit of 4, slices 1 to 3 would lead back to Idle and the fourth to the final
    // slicing.
    if (_sliceCount < HuskSlices)
        _currentState = State::Idle;
    else
        startFinalSlicing();
}

void PeelFruitGameController::startFinalSlicing() {
    _currentState = State::FinalSlicing;
    _waitTimer = 0;
    _parts.fruitCutter->SwitchToHorizontal();
    _finalSliceState = FinalSliceState::Idle;
    Transform& holder = _parts.shakeController->GetTransform();
    // Bottom parts and standing piece go under the shaking object, so that they shake as one.
    for (const Ref<Transform>& bottom : fruit().bottomFruits)
        bottom->SetParent(holder);
    if (const Ref<Transform> piece = CurrentFruitPiece())
        piece->SetParent(holder);
    _parts.shakeController->SetShakeMultiplier(StartShakeMultiplier);
    _parts.shakeController->Shake();
    _parts.swipeFastTutorialController->SetLockTime(SwipeFastHintLock);
    _parts.swipeFastTutorialController->Show();
}

void PeelFruitGameController::updateFinalSlicing() {
    // The clock starts with the first touch, not with the phase, so a player who hesitates loses
    // nothing. After that it runs on even while the screen is not held.
    if (_finalSliceState == FinalSliceState::Idle) {
        if (Input::IsHeld()) {
            _finalSliceState = FinalSliceState::StartSwipe;
            _lastTouchPos = Input::Position();
            _finalSlicingTimer += Time::RealDelta();
        }
        return;
    }
    _finalSlicingTimer += Time::RealDelta();
    const float leftwards = _lastTouchPos.x - Input::Position().x;
    const FinalSliceState before = _finalSliceState;
    // A swing counts only if it goes the other way from the last one, so a long swipe in one
    // direction gives a single slash. The first may go either way.
    if (leftwards > SwipeDistance && _finalSliceState != FinalSliceState::LeftSwipe)
        _finalSliceState = FinalSliceState::LeftSwipe;
    else if (leftwards < -SwipeDistance && _finalSliceState != FinalSliceState::RightSwipe)
        _finalSliceState = FinalSliceState::RightSwipe;
    if (_finalSliceState == before)
        return;
    // The next swing is measured from here, so the finger has to come back by more than
    // SwipeDistance.
    _lastTouchPos = Input::Position();
    playSlashEffect();
}

void PeelFruitGameController::playSlashEffect() {
    const ParticleSystem& original = *_parts.sliceEffectTemplate;
    SceneObject& copy = Clone(original.GetObject(), original.GetTransform().Parent());
    copy.GetTransform().SetLocalPosition(original.GetTransform().LocalPosition() + Vector3::Down * SlashDrop);
    copy.SetActive(true);
    copy.GetComponent<ParticleSystem>()->Play();
    _parts.shakeController->ShakeFaster();
    // The time is checked only at a slash, so the fruit is finished by a swipe and not by waiting.
    if (_finalSlicingTimer > FinalSwipeSeconds)
        winTask(DestroyToken()).Detach(*this);
    else
        Haptics::Play(HapticPattern::MediumImpact);
}

Task<> PeelFruitGameController::winTask(CancellationToken token) {
    // The shell comes before the body, so that the thrown piece has a collider when physics takes
    // it over.
    if (const Ref<Transform> piece = CurrentFruitPiece()) {
        if (auto* mesh = piece->GetObject().GetComponentInChildren<MeshRenderer>())
            AddShell(mesh->GetObject());
        // Only the horizontal part of the forward axis is used; the rise is set on its own.
        const Vector3 forward = GetTransform().Forward();
        piece->GetObject().AddComponent<RigidBody>(
            {.velocity = {ThrowSpeed * forward.x, ThrowRise, ThrowSpeed * forward.z}});
    }
    _parts.shakeController->StopShaking();
    // Set before the first wait, so that updates during the delay handle no more swipes and cannot
    // win twice.
    _currentState = State::Win;
    _parts.swipeFastTutorialController->Hide();
    fruit().juiceParticleSystem->Play();
    Haptics::Play(HapticPattern::HeavyImpact);
    co_await Delay(WinSeconds, token);
    _isLevelCompleted = true;
}

void PeelFruitGameController::onSliceComplete(const Ref<Transform>& piece) {
    // After a slice that failed, the piece that stands is cut next.
    if (!piece)
        return;
    _currentFruitPiece = piece;
    // The knife has put the piece back at its starting rotation, so it takes over the bottom's
    // present one, even in the middle of a turn.
    piece->SetLocalRotation(fruit().bottomFruits.front()->LocalRotation());
    // A slice whose pieces come late must not leave the fruit behind.
    switch (_currentState) {
    case State::WaitRotating:
        // The turn began without this piece, so it gets only the time that is left: 0.1 seconds if
        // a turn of 0.4 were 0.3 seconds old.
        Tween::Rotate(*piece, Vector3{0, _yRotation, 0}, Max(TurnSeconds - _waitTimer, LeastCatchUpSeconds));
        break;
    // The holder took over its parts before this piece came, so it is added now and shakes along.
    case State::FinalSlicing: piece->SetParent(_parts.shakeController->GetTransform()); break;
    // The piece that stood before has already been thrown, so a second one must not appear in its
    // place.
    case State::Win: piece->GetObject().SetActive(false); break;
    // While the slice is still being waited for, the coming turn picks the piece up through
    // CurrentFruitPiece.
    default: break;
    }
}

} // namespace Keldor::PeelFruit
