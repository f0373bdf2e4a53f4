/*
 * Holds a body's state and gathers the pushes made on it, marking it as changed with each. Forces
 * of every mode are turned into impulses as they arrive, so they can simply be added up. Pushes on
 * a kinematic body are ignored.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Keldor {
namespace {

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

float durationOf(ForceMode mode) {
    // A lasting force acts for one fixed step, while an impulse or a velocity change counts in
    // full at once.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedDelta : 1;
}

/// Empty when it has no solid collider.
Bounds solidBounds(const RigidBody& body) {
    Bounds box;
    for (const Collider* collider : body.GetObject().GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() && collider->Body() == &body)
            box.Include(collider->WorldBounds());
    return box;
}

} // namespace

RigidBody::RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    // Only the switch to kinematic clears motion and waiting pushes, so none of them comes back on
    // release.
    if (isKinematic && !_state.isKinematic) {
        _state.velocity = _state.angularVelocity = {};
        _pushes = {};
    }
    change().isKinematic = isKinematic;
}

void RigidBody::Release() {
    SetUsesGravity(true);
    SetKinematic(false);
}

void RigidBody::Freeze(FrozenAxes position, FrozenAxes rotation) {
    change().frozenPosition = position;
    change().frozenRotation = rotation;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsKinematic())
        push().impulse += toImpulse(force, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!IsKinematic())
        push().placed.push_back({toImpulse(force, mode), position});
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    const Bounds box = solidBounds(*this);
    const Vector3 middle = box.IsEmpty() ? Position() : box.Center();
    // The point of the box closest to the blast. A centre inside the box is its own nearest point,
    // and gives the full force.
    const Vector3 nearest = box.IsEmpty() ? middle : MinEach(MaxEach(center, box.min), box.max);
    // Falls off evenly: with radius 10 and the nearest point 4 away, 0.6 of the force is left. A
    // radius of zero or less means no falloff.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, nearest) / radius) : 1;
    // The modifier tilts the push upwards without making it stronger, as the direction is
    // normalized afterwards.
    const Vector3 away = (middle - center + Vector3::Up * upwardsModifier).Normalized();
    const Vector3 blast = (away == Vector3::Zero ? Vector3::Up : away) * (force * share);
    if (box.IsEmpty())
        AddForce(blast, mode);
    else
        AddForceAtPosition(blast, nearest, mode);
}

void RigidBody::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}
void RigidBody::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

RigidBody::Definition& RigidBody::change() {
    _isChanged = true;
    return _state;
}

RigidBody::Pushes& RigidBody::push() {
    _isChanged = true;
    return _pushes;
}

Vector3 RigidBody::toImpulse(Vector3 force, ForceMode mode) const {
    // Modes that ignore mass are multiplied by it here, so that dividing the impulse by mass
    // cancels it. A velocity change of 3 on a mass of 2 becomes an impulse of 6.
    return force * durationOf(mode) * (ignoresMass(mode) ? Mass() : 1);
}

} // namespace Keldor
