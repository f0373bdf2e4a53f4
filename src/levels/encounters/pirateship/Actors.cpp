/*
 * Turns weapon contact into lost hit points and moves the two duellists. A weapon's trigger looks
 * for a receiver on the body it touches, the receiver drops the owner's own weapon, and the actor
 * throttles what is left, lowers its hit points and lets the gauge follow. Death is no separate
 * flag but is read from the hit points. The player steps by finger movement, the enemy by watching
 * its control point.
 */
#include "levels/encounters/pirateship/Actors.h"

#include "engine/animation/InverseKinematics.h"
#include "engine/camera/DollyCart.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/Extensions.h"

namespace Keldor::PirateShip {

void Gauge::SetValue(float value) {
    _parts.value = value;
    if (_parts.graphic)
        _parts.graphic->SetLocalScale(
            VectorExtensions::X(_parts.graphic->LocalScale(), [value](float) { return value; }));
}

void AttackEventReceiver::OnAttack(const AttackEvent& attackEvent) const {
    if (attackEvent.attacker == _parts.receiver)
        return;
    _attack.Emit(attackEvent);
}

void AttackEventSender::OnTriggerStay(Collider& other) {
    if (const auto* receiver = other.GetObject().GetComponent<AttackEventReceiver>())
        receiver->OnAttack({_parts.attacker, _parts.damage});
}

Actor::Actor(Definition definition) : _parts(std::move(definition)), _hp(Max(_parts.hp, 0)) {}

Observable<bool> Actor::IsDead() const {
    return _hp.AsObservable().Select([](int hp) { return hp <= 0; });
}

void Actor::PlayDie() {
    // At zero weight the arm stops reaching for the control point, which would otherwise pull
    // against the death clip.
    if (_parts.ik)
        _parts.ik->SetPositionWeight(0);
    _parts.animationMixer->Play(_parts.die);
    _parts.weaponGroup->SetActive(false);
}

void Actor::ShowGauge() {
    _parts.hpGauge->GetObject().SetActive(true);
}

void Actor::HideGauge() {
    _parts.hpGauge->GetObject().SetActive(false);
}

void Actor::MoveDelta(float delta) {
    Transform& body = GetTransform();
    body.SetLocalPosition(
        VectorExtensions::Z(body.LocalPosition(), [&](float z) { return _parts.moveLimitRange.Clamp(z + delta); }));
}

void Actor::OnFirstFrame() {
    // At least 1, so that the gauge's division holds even for an actor that starts with no hit
    // points.
    const int startHp = Max(_hp.Value(), 1);
    // A touch reports in every physics step; the throttle takes the first and drops the rest for
    // invincibleSec, so at 0.5 a resting blade hurts about twice a second.
    _parts.attackEventReceiver->OnAttackAsObservable()
        .ThrottleFirst(_parts.invincibleSec)
        .Subscribe(*this, [this](const AttackEvent& attack) {
            _hp.SetValue(Max(_hp.Value() - attack.damage, 0));
            if (_parts.hitEffect)
                _parts.hitEffect->Play();
        });
    // The cast comes before the division: 2 of 3 hit points give 0.67, where whole numbers would
    // give 0.
    _hp.Subscribe(*this, [this, startHp](int hp) { _parts.hpGauge->SetValue(static_cast<float>(hp) / startHp); });
}

void PlayerActor::MoveControlPoint(Vector2 diff) {
    Transform& point = *_own.controlPoint;
    Vector3 local = point.LocalPosition();
    local.y = _own.rangeY.Clamp(local.y + diff.y);
    local.z = _own.rangeZ.Clamp(local.z + diff.x);
    point.SetLocalPosition(local);
    MoveDelta(Sign(diff.x) * _own.walkSpeed * Time::Delta());
}

Task<> EnemyActor::AutoAttackLoopTask(CancellationToken token) {
    _own.cart->SetSpeed(_own.controlPointSpeed);
    // The cart runs only while the fight does, however it ends.
    struct Halt {
        Ref<DollyCart> cart;
        // Runs on cancellation too, when the exception unwinds the coroutine.
        ~Halt() {
            if (cart)
                cart->SetSpeed(0);
        }
    } halt{_own.cart};
    co_await autoAttackLoopTask(token);
}

Task<> EnemyActor::autoAttackLoopTask(CancellationToken token) {
    Vector3 last = _own.controlPoint->Position();
    for (;;) {
        co_await NextFrame(token);
        if (!IsActiveAndEnabled())
            co_return;
        const Vector3 now = _own.controlPoint->Position();
        // Only movement along the body's facing counts: a control point that goes straight up
        // gives 0, and the enemy idles.
        const float along = Dot(now - last, GetTransform().Forward());
        if (along > 0) {
            PlayWalkForward();
            MoveDelta(_own.walkSpeed * Time::Delta());
        } else if (along < 0) {
            PlayWalkBackward();
            MoveDelta(-_own.walkSpeed * Time::Delta());
        } else {
            PlayIdle();
        }
        last = now;
    }
}

} // namespace Keldor::PirateShip
