/*
 * Plays one round of the trap as a race between the animal's walk and a tap. A tap drops the
 * basket and is judged by the animal's progress at that moment; a walk that reaches its end means
 * the bait is eaten and the round is lost. The hint, the flight and a late pull run detached
 * beside the main path.
 */
#include "levels/camp/trap/TrapGame.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::Trap {
namespace {

/// The hint comes as the animal nears the stretch in which it can be caught.
constexpr float CueLead = 0.25f;

} // namespace

MixerState Player::PlayIdle() {
    return _definition.animationMixer->Play(_definition.idle);
}

MixerState Player::PlayPull() {
    return _definition.animationMixer->Play(_definition.pull);
}

Tween Rope::PullTween(float distance, float duration) const {
    RigidBody& body = *_definition.rigidbody;
    const Vector3 to = body.GetTransform().Position() - body.GetTransform().Forward() * distance;
    return Tween::Move(body, to, duration).LinkTo(GetObject());
}

VirtualCamera& TrapGame::GetCamera() const {
    return *_definition.camera;
}

void TrapGame::SetAnimalType(Animal::Type type) {
    _definition.animalType = type;
    _definition.animal->SetType(type);
}

void TrapGame::Initialize(Animal::Type animalType) {
    _definition.player->PlayIdle();
    SetAnimalType(animalType);
    _definition.animal->Initialize();
}

void TrapGame::HideTrapGroup() {
    _definition.trapGroup->SetActive(false);
}

void TrapGame::pullRope() {
    _definition.player->PlayPull();
    // The pull is not waited for, so the basket is let go in the same call.
    std::ignore = _definition.rope->PullTween(_definition.settings.pullDistance, _definition.settings.pullDuration);
    // A kinematic body ignores gravity, so both settings must change for the basket to fall.
    _definition.basketRigidbody->SetUsesGravity(true);
    _definition.basketRigidbody->SetKinematic(false);
}

Task<> TrapGame::tutorialCueTask(CancellationToken token) {
    const AnimalController& animal = *_definition.animal;
    co_await WaitUntil(
        [this, &animal] {
            // With a catchable range that begins at 2, the hint comes once progress passes 1.75.
            return IsActiveAndEnabled() && animal.WaypointValue() > animal.CatchableWaypointRange().Min() - CueLead;
        },
        token);
    _definition.tutorial->Show();
}

Task<> TrapGame::tapTask(CancellationToken token) {
    const AnimalController& animal = *_definition.animal;
    co_await WaitUntil(
        [this, &animal] {
            return Input::IsPressed() && animal.WaypointValue() > _definition.settings.minWaypointToPull;
        },
        token);
}

// Lets the player still drop the basket after the meal; the round returns false whether or not the
// pull comes.
Task<> TrapGame::latePullTask(CancellationToken token) {
    co_await WaitUntil(Input::IsPressed, token);
    pullRope();
}

Task<bool> TrapGame::escapeTask(CancellationToken token) {
    // The flight is not waited for: the result follows after resultDelay, even if the animal is
    // still running.
    _definition.animal->RunAwayTask(token).Detach(*this);
    co_await Delay(_definition.settings.resultDelay, token);
    co_return false;
}

Task<bool> TrapGame::MainLoopTask(CancellationToken token) {
    AnimalController& animal = *_definition.animal;
    tutorialCueTask(token).Detach(*this);
    // The first to end drops the other: a tap stops the walk where it is.
    const int winner = co_await WhenAny(animal.MoveTask(token), tapTask(token));
    _definition.tutorial->Hide();

    // 1 is the place of tapTask in the list given to WhenAny; 0 means that the walk and the meal
    // ran out.
    if (winner == 1) {
        pullRope();
        // Progress alone decides, not the basket's contact: with a range of 1.5 to 2, a pull at
        // 1.2 drops the basket but the animal flees.
        if (animal.CatchableWaypointRange().Contains(animal.WaypointValue())) {
            animal.PlayIdle();
            co_await Delay(_definition.settings.resultDelay, token);
            co_return true;
        }
        co_return co_await escapeTask(token);
    }
    latePullTask(token).Detach(*this);
    // The bait must hang on the animal before the flight starts, so that it travels along.
    animal.HoldFood();
    co_return co_await escapeTask(token);
}

} // namespace Keldor::Trap
