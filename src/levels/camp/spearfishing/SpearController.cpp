/*
 * Flies a thrown spear in a straight line and settles what happens when it meets something or runs
 * out of range. ShootAt starts the flight, OnUpdate moves it, and OnTriggerEnter picks the outcome
 * by the tag or name of what was met. _isIdle is set after the first outcome and keeps later
 * contacts from counting.
 */
#include "levels/camp/spearfishing/SpearController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/GlobalObjectManager.h"
#include "levels/camp/spearfishing/FishController.h"
#include "levels/camp/spearfishing/SharkController.h"

namespace Keldor::SpearFishing {
namespace {

/// The names and tags of what a spear can meet.
constexpr std::string_view FishTag = "Fish", TerrainTag = "Terrain", RockName = "Rock", SharkName = "Shark";

} // namespace

void SpearController::ShootAt(Vector3 position) {
    Transform* parent = GetTransform().Parent();
    // Moves up one level, out of the parent that held it, so that turning the view no longer
    // swings the spear.
    GetTransform().SetParent(parent ? parent->Parent() : nullptr);
    // These moves write the same position and rotation as the flight and would pull the spear
    // back.
    for (const Tween& tween : {_tweens.sway, _tweens.move, _tweens.turn})
        tween.Kill();
    _flyToPos = position;
    _flyDirection = (position - GetTransform().Position()).Normalized();
    _currentState = State::Flying;
}

void SpearController::TakeUp(const Placement& pose, float seconds, std::function<void()> onTurned) {
    _tweens.move = Tween::LocalMove(GetTransform(), pose.position, seconds);
    _tweens.turn = Tween::LocalRotate(GetTransform(), pose.rotation, seconds).OnComplete(std::move(onTurned));
}

void SpearController::swayForward() {
    _tweens.sway.Kill();
    // The moves are relative, +0.12 and then -0.12, and each starts the other, so the spear is
    // back where it began every 2 seconds. A restart in mid-sway moves the centre to where the
    // spear is then.
    _tweens.sway = Tween::LocalMove(GetTransform(), {0, 0, SwayDistance}, SwaySeconds).SetRelative().OnComplete([this] {
        swayBack();
    });
}

void SpearController::swayBack() {
    _tweens.sway.Kill();
    _tweens.sway =
        Tween::LocalMove(GetTransform(), {0, 0, -SwayDistance}, SwaySeconds).SetRelative().OnComplete([this] {
            swayForward();
        });
}

void SpearController::OnUpdate() {
    if (_currentState != State::Flying)
        return;
    const float step = Speed * Time::Delta();
    GetTransform().SetPosition(GetTransform().Position() + _flyDirection * step);
    _traveledDistance += step;
    // At 10 metres a second this comes after about 5 seconds, and counts as hitting dirt so that
    // the thrower gets the next spear.
    if (_traveledDistance > MaxDistance) {
        GetObject().GetComponent<Collider>()->SetEnabled(false);
        _currentState = State::Idle;
        GetObject().GetComponent<RigidBody>()->SetKinematic(true);
        _onHitDirt.Emit();
        _isIdle = true;
    }
}

void SpearController::OnTriggerEnter(Collider& other) {
    if (_isIdle)
        return;
    const SceneObject& met = other.GetObject();
    if (met.Tag() == FishTag) {
        if (FishController* fish = met.GetComponentInParent<FishController>())
            spear(*fish);
        else
            return;
    } else if (met.Tag() == TerrainTag) {
        stop();
        GetObject().GetComponent<RigidBody>()->SetKinematic(true);
        _onHitDirt.Emit();
    } else if (met.Name() == RockName) {
        fallOff();
        _onHitDirt.Emit();
    } else if (met.Name() == SharkName) {
        // No dirt is reported here, because the shark's own OnHit tells the level.
        fallOff();
        if (SharkController* shark = met.GetComponentInParent<SharkController>())
            shark->OnSpeared();
    } else {
        return;
    }
    _isIdle = true;
}

void SpearController::stop() {
    GetObject().GetComponent<Collider>()->SetEnabled(false);
    _currentState = State::Idle;
}

void SpearController::fallOff() {
    _currentState = State::Idle;
    auto& body = *GetObject().GetComponent<RigidBody>();
    // The body is handed to physics and the collider made solid, so the spear drops instead of
    // hanging where it struck.
    body.SetKinematic(false);
    body.SetUsesGravity(true);
    GetObject().GetComponent<Collider>()->SetTrigger(false);
}

void SpearController::spear(FishController& fish) {
    stop();
    // As a child of the fish, the spear goes wherever the fish is moved.
    GetTransform().SetParent(fish.GetTransform());
    GetTransform().SetLocalPosition(Vector3::Zero);
    fish.OnSpeared();
    _onFishSpeared.Emit(Ref(fish));
    auto& registry = GlobalObjectManager::Instance();
    // Each catch replaces the entries of the one before, so the last fish speared is the one left
    // registered.
    registry.RemoveObject(GlobalObjectName::Fish);
    registry.RegisterObject(GlobalObjectName::Fish, fish.GetFishType());
    registry.RemoveObject(GlobalObjectName::GrillTarget);
    registry.RegisterObject(GlobalObjectName::GrillTarget, fish.GetGrillTargetType());
}

} // namespace Keldor::SpearFishing
