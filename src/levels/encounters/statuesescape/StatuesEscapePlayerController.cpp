/*
 * Turns a finger's sideways travel into a capped walk, and matches the figure's facing and
 * animation to it. A press fixes two anchors, the finger's x and his own; after that each OnUpdate
 * gets one step from drag and hands it to turn and animate, which see 0 when the finger is up.
 * Nothing moves until a first press while operatable. PlaySuccess and PlayEscape turn him by
 * tween, so SetOperatable(false) must come first, or turn would pull against them.
 */
#include "levels/encounters/statuesescape/StatuesEscapePlayerController.h"

#include "day/ManModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Keldor::StatuesEscape {
namespace {

/// The screen width, in pixels, that WORLD_WIDTH is spread over, whatever the screen.
constexpr float ReferenceWidth = 1080;
/// A share of the way a second.
constexpr float TurnRate = 8;
/// Degrees off the parent's facing from which he counts as turned.
constexpr float TurnedAngle = 10;
/// The walk's speed at rest, and at the top speed.
constexpr float RestingPace = 0.5f, FullPace = 1.5f;
constexpr float GroundProbeRise = 0.1f, GroundProbeLength = 0.5f;
constexpr Vector3 TurnedBack{0, 180, 0};
constexpr float TurnBackSeconds = 1;

} // namespace

void StatuesEscapePlayerController::OnUpdate() {
    if (!_isOperatable)
        return;
    const float dt = Time::Delta();
    const float x = Clamp(Input::Position().x, 0, Screen::Width);
    if (Input::IsPressed()) {
        _mouseDownPositionX = x;
        _downPositionX = _parts.transform->LocalPosition().x;
        _isPlaying = true;
        return;
    }
    if (!_isPlaying)
        return;
    const float step = Input::IsHeld() ? drag(x, dt) : 0;
    turn(step, dt);
    animate(step, dt);
}

float StatuesEscapePlayerController::drag(float x, float dt) {
    Transform& transform = *_parts.transform;
    // Measured from the press, not frame by frame, so no error adds up: 270 pixels to the right is
    // 0.85 units right of where he stood at the press, held within the ends.
    const float target =
        Clamp(_downPositionX + (x - _mouseDownPositionX) * WORLD_WIDTH / ReferenceWidth, LEFT_END, RIGHT_END);
    Vector3 local = transform.LocalPosition();
    // At 0.02 s a frame this is at most 0.04 either way; the rest is left for later frames.
    const float step = Clamp(target - local.x, -MAX_SPEED * dt, MAX_SPEED * dt);
    local.x += step;
    transform.SetLocalPosition(local);
    Vector3 world = transform.Position();
    // Probed after the sideways move, to find the ground under his new place.
    world.y = groundHeight();
    transform.SetPosition(world);
    return step;
}

void StatuesEscapePlayerController::turn(float step, float dt) {
    Transform& transform = *_parts.transform;
    // A zero step has no direction, so it stands for the parent's facing. Otherwise only the sign
    // counts: even a small step has him turn fully to that side.
    const Quaternion goal = step == 0 ? Quaternion{} : Quaternion::FromTo(Vector3::Forward, {step, 0, 0});
    transform.SetLocalRotation(Lerp(transform.LocalRotation(), goal, dt * TurnRate));
}

void StatuesEscapePlayerController::animate(float step, float dt) {
    const Transform& transform = *_parts.transform;
    const Transform* parent = transform.Parent();
    const Vector3 ahead = parent ? parent->Forward() : Vector3::Forward;
    Animator& animator = _parts.manModel->GetAnimator();
    animator.SetInteger("State", Angle(transform.Forward(), ahead) >= TurnedAngle ? 1 : 0);
    // A frame that takes no time moves nobody: the pace is then the resting one.
    const float share = dt > 0 ? Abs(step) / dt / MAX_SPEED : 0;
    // A step at 1 unit a second is half of MAX_SPEED and gives a pace of 1.
    animator.SetFloat("Speed", Lerp(RestingPace, FullPace, share));
}

float StatuesEscapePlayerController::groundHeight() const {
    const Vector3 position = _parts.transform->Position();
    const std::optional<RayHit> hit = Physics::Raycast({position + Vector3::Up * GroundProbeRise, Vector3::Down},
                                                       GroundProbeLength, LayerMask::All());
    return hit ? hit->point.y : position.y;
}

void StatuesEscapePlayerController::PlaySuccess() {
    _parts.manModel->GetAnimator().SetTrigger("Success");
    Tween::LocalRotate(*_parts.transform, TurnedBack, TurnBackSeconds).LinkTo(*this);
}

void StatuesEscapePlayerController::PlayEscape() {
    _parts.manModel->GetAnimator().SetTrigger("Escape");
    Tween::LocalRotate(*_parts.transform, TurnedBack, TurnBackSeconds).LinkTo(*this);
}

} // namespace Keldor::StatuesEscape
