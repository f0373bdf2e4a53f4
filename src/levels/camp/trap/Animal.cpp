/*
 * Shows one animal out of several models and moves it in straight lines between waypoints, with a
 * clip for each phase. SetType picks the model that AnimalController's other methods act on, so it
 * has to come first. MoveTask and RunAwayTask both move the body through walkTask, but only
 * MoveTask reports progress, in _waypointValue.
 */
#include "levels/camp/trap/Animal.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Keldor::Trap {
namespace {

// Starting the ray this far up lets a point sunk slightly into the terrain still find the surface
// above it.
constexpr float GroundingRise = 5;

} // namespace

Vector3 Grounded(Vector3 point) {
    const std::optional<RayHit> hit =
        Physics::Raycast({point + Vector3::Up * GroundingRise, Vector3::Down}, Infinity, Layer::Terrain);
    return hit ? hit->point : point;
}

Vector3 Animal::Waypoint::From() const {
    return from->Position();
}

Vector3 Animal::Waypoint::To() const {
    return to->Position();
}

Transform& Animal::GetAnimalTransform() const {
    return *_definition.transform;
}

void Animal::PlayIdle() {
    _definition.animationMixer->Play(_definition.idle);
}

void Animal::PlayMove() {
    _definition.animationMixer->Play(_definition.move);
}

void Animal::PlayEat() {
    _definition.animationMixer->Play(_definition.eat);
}

void Animal::PlayRun() {
    _definition.animationMixer->Play(_definition.run);
}

void Animal::HoldFoodIfExist() {
    if (_definition.food)
        _definition.food->SetParent(_definition.transform.Get());
}

void AnimalController::SetType(Animal::Type type) {
    _definition.type = type;
    for (const Ref<Animal>& animal : _definition.animals) {
        const bool isChosen = animal->AnimalType() == type;
        animal->GetObject().SetActive(isChosen);
        if (isChosen)
            _animal = animal;
    }
}

const RangeFloat& AnimalController::CatchableWaypointRange() const {
    return _animal->CatchableWaypointRange();
}

void AnimalController::Initialize() {
    const Animal::Waypoint& first = _animal->Waypoints().at(0);
    Transform& body = _animal->GetAnimalTransform();
    body.SetPosition(first.From());
    body.LookAt(first.To());
    _animal->PlayIdle();
}

// Progress comes from the time walked: at speed 2 over 6 metres, 1.5 seconds give t = 0.5. The
// clamp makes the last step land exactly on the end and report 1.
Task<> AnimalController::walkTask(Vector3 from, Vector3 to, float speed, std::function<void(float t)> onStep,
                                  CancellationToken token) {
    Transform& body = _animal->GetAnimalTransform();
    const float distance = Distance(from, to);
    float elapsed = 0;
    for (;;) {
        elapsed += Time::Delta();
        // A stretch of no length is over at once.
        const float t = distance > 0 ? Clamp01(speed * elapsed / distance) : 1;
        body.SetPosition(Lerp(from, to, t));
        onStep(t);
        if (t >= 1)
            co_return;
        // Time spent disabled is not walked afterwards, since only turns of this loop add to
        // elapsed.
        co_await WaitUntil([this] { return IsActiveAndEnabled(); }, token);
    }
}

Task<> AnimalController::MoveTask(CancellationToken token) {
    co_await Delay(_definition.startIdleDuration, token);
    const std::vector<Animal::Waypoint>& waypoints = _animal->Waypoints();
    // Four waypoints give 2, so stretches 0 to 2 are walked and the last is left for the escape.
    // The cast comes before the subtraction, so a single waypoint gives -1 and no walk, not a huge
    // unsigned number.
    const int lastWalked = static_cast<int>(waypoints.size()) - 2;
    for (int i = 0; i <= lastWalked; ++i) {
        const Animal::Waypoint& waypoint = waypoints[i];
        const Vector3 from = Grounded(waypoint.From()), to = Grounded(waypoint.To());
        _animal->GetAnimalTransform().LookAt(to);
        _animal->PlayMove();
        co_await walkTask(from, to, waypoint.moveSpeed, [this, i](float t) { _waypointValue = i + t; }, token);
        if (i < lastWalked)
            _animal->PlayIdle();
        else
            _animal->PlayEat();
        co_await Delay(waypoint.idleDuration, token);
    }
}

Task<> AnimalController::RunAwayTask(CancellationToken token) {
    const Animal::Waypoint& escape = _animal->Waypoints().back();
    Transform& body = _animal->GetAnimalTransform();
    // The escape starts from wherever the walk was broken off, and leaves _waypointValue as it
    // was.
    const Vector3 from = body.Position(), to = escape.To();
    _animal->PlayRun();
    body.LookAt(to);
    co_await walkTask(from, to, escape.moveSpeed, [](float) {}, token);
}

void AnimalController::PlayIdle() {
    _animal->PlayIdle();
}

void AnimalController::PlayEat() {
    _animal->PlayEat();
}

void AnimalController::HoldFood() {
    _animal->HoldFoodIfExist();
}

} // namespace Keldor::Trap
