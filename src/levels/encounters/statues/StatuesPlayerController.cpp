/*
 * Walks a figure forward while the finger is down, and plays his endings. OnUpdate drives the
 * animator's Status, brings the speed up and steps him along his own facing at ground height.
 * _isStopped gates all of that: Stop and PlayEscape set it, but PlaySuccess and PlayExit do not,
 * so a held finger still moves him there unless Stop came first.
 */
#include "levels/encounters/statues/StatuesPlayerController.h"

#include "day/ManModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Constraints.h"
#include "engine/tween/Tween.h"
#include "framework/Extensions.h"
#include "platform/Haptics.h"

namespace Keldor::Statues {
namespace {

/// How quickly the walk comes up to speed, as a share of the way each second.
constexpr float Acceleration = 4;
constexpr float GroundProbeRise = 0.1f, GroundProbeLength = 0.5f;
constexpr Vector3 TurnedBack{0, 180, 0};
constexpr float TurnBackSeconds = 0.5f, EscapeTurnSeconds = 1;
/// The local z that he walks back to when he has the egg, and how long that takes.
constexpr float ExitZ = 3, ExitSeconds = 1.5f;

} // namespace

void StatuesPlayerController::OnCreate() {
    _parts.eggRight->SetActive(false);
    _parts.eggLeft->SetActive(false);
}

void StatuesPlayerController::Stop() {
    _parts.manModel->GetAnimator().SetInteger("Status", 0);
    _isStopped = true;
}

void StatuesPlayerController::OnUpdate() {
    if (_isStopped)
        return;
    Animator& animator = _parts.manModel->GetAnimator();
    if (!Input::IsHeld()) {
        // _isMoving still holds the last frame's answer here, so the tap is felt once at each
        // start or end of a walk.
        if (_isMoving)
            Haptics::Play(HapticPattern::MediumImpact);
        _isMoving = false;
        animator.SetInteger("Status", 0);
        return;
    }
    if (!_isMoving)
        Haptics::Play(HapticPattern::MediumImpact);
    _isMoving = true;
    animator.SetInteger("Status", 1);
    const float dt = Time::Delta();
    // At 0.05 s a frame the first step goes from 0 to 0.4 and the next to 0.72. Lifting the finger
    // does not reset it.
    _speed = Lerp(_speed, SPEED, dt * Acceleration);
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    transform.SetPosition(Vector3{position.x, calcGroundY(), position.z} + transform.Forward() * dt * _speed);
}

float StatuesPlayerController::calcGroundY() const {
    const Vector3 position = GetTransform().Position();
    // Starting above his feet finds ground that has risen a little: at height 1 the ray runs from
    // 1.1 down to 0.6. With no hit he keeps his height.
    const std::optional<RayHit> hit =
        Physics::Raycast({position + Vector3::Up * GroundProbeRise, Vector3::Down}, GroundProbeLength);
    return hit ? hit->point.y : position.y;
}

void StatuesPlayerController::PlaySuccess() {
    _parts.manModel->GetAnimator().SetTrigger("Walk");
    _parts.eggRight->SetActive(true);
    Tween::LocalRotate(GetTransform(), TurnedBack, TurnBackSeconds);
}

void StatuesPlayerController::PlayExit() {
    _parts.manModel->GetAnimator().SetTrigger("Walk");
    Tween::LocalMoveZ(GetTransform(), ExitZ, ExitSeconds).LinkTo(*this);
}

void StatuesPlayerController::PlayEscape() {
    _isStopped = true;
    escapeTask().Detach(*this);
}

Task<> StatuesPlayerController::escapeTask() {
    // The constraint has to let go first, or it would go on holding the bush to him. The new
    // parent keeps his turn from carrying the bush along.
    _parts.bushConstraint->SetEnabled(false);
    _parts.bushRigidbody->SetKinematic(false);
    _parts.bushRigidbody->GetTransform().SetParent(GetTransform().Parent());
    _parts.manModel->GetAnimator().SetTrigger("Escape");
    co_await TweenExtensions::OnCompleteAsObservable(Tween::LocalRotate(GetTransform(), TurnedBack, EscapeTurnSeconds));
}

} // namespace Keldor::Statues
