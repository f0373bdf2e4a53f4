/*
 * Runs a rock-throwing level as a state machine: a press starts aiming, a release throws a copy of
 * the held rock, and the end of its flight hands control back. Hits arrive separately, through the
 * targets' own events, and start one of four win routines. Those routines move the state to PreWin
 * and beyond, where OnUpdate ignores input, and the level counts as completed only once they set
 * Win.
 */
#include "levels/encounters/rockthrow/RockThrowGameController.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "framework/GlobalObjectManager.h"
#include "platform/Haptics.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::RockThrow {
namespace {

constexpr Vector3 SecondGroveOffset{6.6f, 0, 21.5f};
constexpr float TutorialLockSeconds = 1.5f, AimRange = 100;
/// The pauses of a flight from wasps or bats, in seconds.
constexpr float Beat = 0.2f, BeforeTurningAbout = 1.25f, Fleeing = 2.75f;

} // namespace

void RockThrowGameController::OnAwake() {
    _parts.coconutCounter.parent->SetActive(false);
    _parts.bananaCounter.parent->SetActive(false);
    if (data().fruitType == FruitType::Beehive || data().fruitType == FruitType::CoconutBat)
        _parts.gameOffset->SetPosition(SecondGroveOffset);
}

void RockThrowGameController::OnStart() {
    initialize();
    _currentState = State::Idle;
    _parts.tutorialController->SetLockTime(TutorialLockSeconds);
    _parts.tutorialController->Show();
}

void RockThrowGameController::initialize() {
    // Both OnFirstFrame and OnStart call this; whichever comes first builds the level, and the
    // other must not plant a second set of fruit.
    if (std::exchange(_initialized, true))
        return;
    const bool isHive = data().fruitType == FruitType::Beehive;
    if (!isHive)
        counter().parent->SetActive(true);

    // The hive is tested first because it is neither banana nor coconut; what remains after the
    // bananas is Coconut or CoconutBat.
    const auto& fruitTemplate = isHive                ? _parts.beehiveTemplate
                                : data().HasBananas() ? _parts.bananaTemplate
                                                      : _parts.coconutTemplate;
    for (const FruitData& place : data().allFruits) {
        FruitController& fruit = Instantiate(fruitTemplate, _parts.fruitParent.Get());
        fruit.GetTransform().Place(place);
        if (isHive)
            GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap, fruit.GetTransform());
        fruit.OnHit().Subscribe(*this, [this, &fruit] { onFruitHit(fruit); });
        _fruitControllers.emplace_back(fruit);
        _targets.emplace_back(fruit);
    }

    if (data().fruitType == FruitType::CoconutBat) {
        _batGroupController = Instantiate(_parts.batGroupTemplate, _parts.gameOffset.Get());
        _batGroupController->Init(_parts.thrower.chaseTransform);
        _batGroupController->OnHit().Subscribe(*this, [this] { StartRoutine(*this, batWin()); });
        // Appended after the loop because Targets() promises the fruits first and then the bats.
        _targets.emplace_back(_batGroupController);
    }
}

void RockThrowGameController::OnUpdate() {
    if (_currentState == State::Idle && Input::IsPressed()) {
        // The press only records where the drag begins, so the first turn on a later frame
        // measures from here and not from an old touch.
        _lastTouchPos = Input::Position();
        _currentState = State::Aiming;
    } else if (_currentState == State::Aiming && Input::IsReleased()) {
        _currentState = State::Throwing;
        throwRock();
    } else if (_currentState == State::Aiming) {
        turn();
        highlight();
    } else if (_currentState == State::Throwing && (Input::IsHeld() || Input::IsReleased())) {
        // The finger is followed during the flight too. If it is still down when the rock ends,
        // aiming resumes at once, and a stale position would swing the view by the whole distance
        // dragged meanwhile.
        _lastTouchPos = Input::Position();
    }
}

void RockThrowGameController::turn() {
    // A drag of 100 pixels turns 5 degrees. The sum is clamped, not the drag, so at the 15 degree
    // limit a drag back takes effect immediately.
    _yaw = Clamp(_yaw + (Input::Position().x - _lastTouchPos.x) * RotationMultiplier, -MaxYRotation, MaxYRotation);
    _parts.thrower.playerTransform->SetLocalEulerAngles({0, _yaw, 0});
    _lastTouchPos = Input::Position();
}

void RockThrowGameController::highlight() {
    // Outlines are rebuilt each aiming frame: all go off, and then those that a direction ray
    // meets go on again.
    for (const Ref<ThrowTarget>& target : _targets)
        target->SetOutline(false);
    const Vector3 origin = _parts.thrower.rockTemplate->GetTransform().Position();
    for (const Ref<Transform>& direction : _parts.thrower.trajectoryDirections)
        for (const RayHit& hit : Physics::RaycastAll({origin, direction->Forward()}, AimRange))
            if (hit.collider->NameContains("Fruit") || hit.collider->NameContains("BatGroup"))
                if (auto* target = hit.collider->GetObject().GetComponent<ThrowTarget>())
                    target->SetOutline(true);
}

void RockThrowGameController::throwRock() {
    RockController& held = *_parts.thrower.rockTemplate;
    _parts.thrower.handAnimator->Play("Throw");
    // Not under the castaway, or the rocks that lie about would swing round as he aims.
    RockController& rock = Clone(held, _parts.gameOffset.Get());
    // The copy starts at the held rock's position but with no rotation of its own.
    rock.GetTransform().SetPose(held.GetTransform().Position(), {});
    // Hidden only after the copy is made; onRockEnded shows it again when another throw is
    // allowed.
    held.GetObject().SetActive(false);
    rock.OnColliderHit().Subscribe(*this, [this](bool hasHitFruit) { onRockEnded(hasHitFruit); });
    rock.Throw(_parts.thrower.playerTransform->Forward().Flat() * _parts.horizontalSpeed +
               Vector3::Up * _parts.verticalSpeed);
}

void RockThrowGameController::onRockEnded(bool hasHitFruit) {
    // The comparison relies on the enum's order: PreWin and everything declared after it belong to
    // a win. The count covers the third hit when it is already counted but the state has not yet
    // changed, so no new rock is handed out.
    if (_currentState >= State::PreWin || (hasHitFruit && _droppedCoconuts >= RockThrowData::HitsToWin))
        return;
    _parts.thrower.rockTemplate->GetObject().SetActive(true);
    // A finger already down gives no new press, so it goes straight to aiming instead of waiting
    // in Idle.
    _currentState = Input::IsHeld() ? State::Aiming : State::Idle;
    // A finger that comes down in this very frame has no earlier position to turn from.
    if (Input::IsPressed())
        _lastTouchPos = Input::Position();
}

void RockThrowGameController::onFruitHit(FruitController& fruit) {
    // Counted before a win routine starts, since countHit ignores hits once the state is PreWin.
    countHit();
    if (data().fruitType == FruitType::BananaGorilla) {
        _parts.gorillaController->GetFruit(fruit.GetTransform());
        // With the other bananas locked the count stays at one, so plainWin cannot start beside
        // bananaWin.
        for (const Ref<FruitController>& other : _fruitControllers)
            other->Lock();
        StartRoutine(*this, bananaWin(fruit.GetTransform()));
    } else if (data().fruitType == FruitType::Beehive) {
        StartRoutine(*this, beehiveWin());
    }
}

void RockThrowGameController::countHit() {
    if (_currentState == State::PreWin || _currentState == State::Win)
        return;
    // The count is read before it is raised, so the first hit lights picture 0. A row with fewer
    // pictures than hits simply has nothing more to light.
    if (_droppedCoconuts < std::ssize(counter().images)) {
        Image& image = *counter().images[_droppedCoconuts];
        image.SetColor(image.GetColor().WithAlpha(1));
    }
    Haptics::Play(HapticPattern::MediumImpact);
    if (++_droppedCoconuts >= RockThrowData::HitsToWin)
        StartRoutine(*this, plainWin());
}

Routine RockThrowGameController::plainWin() {
    constexpr float Falling = 1.5f;
    // PreWin stops aiming and throwing at once, while Win waits 1.5 seconds so that the last fruit
    // is seen to fall.
    _currentState = State::PreWin;
    co_yield Rest::Seconds(Falling);
    _currentState = State::Win;
    for (const Ref<FruitController>& fruit : _fruitControllers)
        fruit->GetObject().SetActive(false);
    _parts.thrower.trajectoryController->Hide();
}

// From the hit, the exclamation shows from 1 to 3 seconds, BananaPreWin begins at 1.5 and Win
// comes at 5. The banana's position is read after the first second, so the mark appears where it
// has fallen to by then.
Routine RockThrowGameController::bananaWin(Ref<Transform> banana) {
    constexpr float Falling = 1, Lowering = 0.5f, Alarm = 1.5f, Watching = 2;
    _currentState = State::PreWin;
    co_yield Rest::Seconds(Falling);
    lowerHand();
    _parts.exclamation->GetTransform().SetPosition(banana->Position());
    _parts.exclamation->SetActive(true);
    co_yield Rest::Seconds(Lowering);
    _currentState = State::BananaPreWin;
    co_yield Rest::Seconds(Alarm);
    _parts.exclamation->SetActive(false);
    co_yield Rest::Seconds(Watching);
    _currentState = State::Win;
}

// Releases 10 + 3 * 5 = 25 wasps. The turn starts at 0.2 + 3 * 0.2 + 1.25 = 2.05 seconds, and Win
// follows 2.75 later, at 4.8.
Routine RockThrowGameController::beehiveWin() {
    constexpr int FirstWave = 10, LaterWave = 5, LaterWaves = 3;
    _currentState = State::PreWin;
    spawnWasps(FirstWave);
    co_yield Rest::Seconds(Beat);
    lowerHand();
    _currentState = State::BeehivePreWin;
    for (int wave = 0; wave < LaterWaves; ++wave) {
        spawnWasps(LaterWave);
        co_yield Rest::Seconds(Beat);
    }
    co_yield Rest::Seconds(BeforeTurningAbout);
    turnAbout();
    co_yield Rest::Seconds(Fleeing);
    _parts.waspParent->GetObject().SetActive(false);
    _currentState = State::Win;
}

// Keeps the hive's timing: 0.2 + 0.6 + 1.25 puts the turn at 2.05 seconds and Win at 4.8.
Routine RockThrowGameController::batWin() {
    constexpr float Waking = 0.6f;
    _currentState = State::PreWin;
    co_yield Rest::Seconds(Beat);
    lowerHand();
    _currentState = State::BatPreWin;
    co_yield Rest::Seconds(Waking);
    co_yield Rest::Seconds(BeforeTurningAbout);
    turnAbout();
    _parts.coconutCounter.parent->SetActive(false);
    co_yield Rest::Seconds(Fleeing);
    _batGroupController->GetObject().SetActive(false);
    _currentState = State::Win;
}

void RockThrowGameController::lowerHand() {
    // Parented to the hand so that the held rock goes along with it as the arm is lowered.
    _parts.thrower.rockTemplate->GetTransform().SetParent(*_parts.thrower.handTransform);
    _parts.thrower.trajectoryController->Hide();
    _parts.thrower.handAnimator->CrossFade("LowerHand");
}

void RockThrowGameController::spawnWasps(int count) {
    // The front fruit is the hive, the only one its level data allows. Its position is read for
    // each wasp, so later waves leave from wherever the falling hive is by then.
    for (int i = 0; i < count; ++i)
        Instantiate(_parts.waspTemplate, _parts.waspParent.Get())
            .Init(_parts.thrower.chaseTransform, _fruitControllers.front()->GetTransform().Position());
}

void RockThrowGameController::turnAbout() {
    constexpr float TurnSeconds = 0.4f, RunSeconds = 4, RunDistance = 8;
    Transform& rig = _parts.thrower.handAnimator->GetTransform();
    Tween::LocalRotate(rig, Vector3{0, 180, 0}, TurnSeconds).OnComplete([this, &rig] {
        // The run's goal is computed after the turn has finished, so Forward already points away
        // from the animals. The run covers 8 in 4 seconds and outlasts the 2.75 seconds the win
        // routines wait.
        Tween::Move(rig, rig.Position() + rig.Forward() * RunDistance, RunSeconds).OnComplete([this] {
            _parts.thrower.arm->SetActive(false);
        });
    });
}

} // namespace Keldor::RockThrow
