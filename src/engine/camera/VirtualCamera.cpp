/*
 * Makes an object trail a followed target and turn towards another, each with its own damping, and
 * signs it up with a brain while enabled. The brain drives the movement through track(), so the
 * pose is current when it reads the view.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"

namespace Keldor {
namespace {

float caughtUp(float damping, float seconds) {
    // With a damping of 2, one second leaves 0.01^0.5 = 0.1 of the lag. The shares left by
    // successive frames multiply, so the frame rate does not change the total.
    constexpr float LagLeft = 0.01f;
    return damping > 0 ? 1 - Pow(LagLeft, seconds / damping) : 1;
}

} // namespace

CameraBrain* VirtualCamera::Brain() {
    // Searches its own object first, then each ancestor, and keeps what it finds; while there is
    // none, each call searches again.
    for (const SceneObject* object = &GetObject(); object && !_definition.brain; object = object->Parent())
        _definition.brain = object->GetComponentInChildren<CameraBrain>();
    return _definition.brain.Get();
}

void VirtualCamera::OnCreate() {
    if (_definition.follow && !_definition.followOffset)
        _definition.followOffset = GetTransform().Position() - _definition.follow->Position();
}

void VirtualCamera::OnEnable() {
    // Infinite time leaves no lag, so the camera is in place before join() may show its view.
    track(Infinity);
    if (CameraBrain* brain = Brain())
        brain->join(*this);
}

void VirtualCamera::OnDisable() {
    // Takes the stored brain rather than Brain(), which could search out one that was never
    // joined.
    if (_definition.brain)
        _definition.brain->leave(*this);
}

void VirtualCamera::track(float seconds) {
    Transform& transform = GetTransform();
    if (const Transform* target = _definition.follow.Get()) {
        const Vector3 wanted = target->Position() + _definition.followOffset.value_or(Vector3::Zero);
        transform.SetPosition(Lerp(transform.Position(), wanted, caughtUp(_definition.followDamping, seconds)));
    }
    // Comes after the move, as the direction is measured from the new position.
    if (const Transform* target = _definition.lookAt.Get()) {
        const Quaternion wanted =
            Quaternion::LookRotation(target->Position() + _definition.lookAtOffset - transform.Position());
        transform.SetRotation(Slerp(transform.Rotation(), wanted, caughtUp(_definition.lookAtDamping, seconds)));
    }
}

} // namespace Keldor
