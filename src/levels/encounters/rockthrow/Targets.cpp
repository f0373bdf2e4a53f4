/*
 * Holds what a rock can knock down and the animals that answer. A rock's collision marks a target
 * as hit, plays its effect, lets the subclass react and only then tells subscribers. Fruit reacts
 * by falling and bats by taking off, while wasps and the gorilla are set going from outside.
 * Chasers share one path: fan out first, then steer at a moving transform every frame.
 */
#include "levels/encounters/rockthrow/Targets.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "levels/Swarm.h"

namespace Keldor::RockThrow {

void ThrowTarget::SetOutline(bool isOn) {
    if (!_isHit)
        _look.outline->SetEnabled(isOn);
}

void ThrowTarget::OnCollisionEnter(const Collision& collision) {
    if (_isHit || _isLocked || !collision.collider.NameContains("Rock"))
        return;
    // Must come before the flag is set, because SetOutline does nothing on a hit target and the
    // outline would stay lit.
    SetOutline(false);
    _isHit = true;
    _look.hitEffect->Play();
    react();
    _onHit.Emit();
}

void FruitController::OnCollisionEnter(const Collision& collision) {
    constexpr float RestingDrag = 2000;
    // Runs before the base class's checks, so a fallen fruit comes to rest even though it was hit
    // already. Clearing both velocities stops it, and the huge angular drag keeps it from rolling
    // off.
    if (collision.collider.Tag() == "Terrain") {
        RigidBody& body = *GetObject().GetComponent<RigidBody>();
        body.SetVelocity({});
        body.SetAngularVelocity({});
        body.SetAngularDrag(RestingDrag);
    }
    ThrowTarget::OnCollisionEnter(collision);
}

void FruitController::react() {
    GetObject().GetComponent<RigidBody>()->SetKinematic(false);
}

void Chaser::Init(Ref<Transform> chaseTransform, Vector3 startPos) {
    _chaseTransform = chaseTransform;
    _currentState = State::FanningOut;
    GetTransform().SetPosition(startPos);
    Swarm::FanOut(GetTransform(), chaseTransform->Position()).OnComplete([this] {
        _currentState = State::Chasing;
        // Until the fan-out ends the state keeps chase() idle, so the two movements do not pull
        // against each other.
        _chaseSpeed = Swarm::DrawChaseSpeed();
    });
    GetObject().SetActive(true);
}

void Chaser::chase() {
    if (_currentState == State::Chasing)
        GetTransform().Translate((_chaseTransform->Position() - GetTransform().Position()).Normalized() * _chaseSpeed *
                                 Time::Delta());
}

void Chaser::faceTarget() {
    // A chaser that has caught up steps back and forth across its point; turning to it then would turn it about every
    // frame.
    if (_currentState == State::Idle)
        return;
    const Vector3 target = _chaseTransform->Position();
    // The limit is one frame's step: at speed 4 and 0.02 seconds a frame, turning stops within
    // 0.08 of the target.
    if (Distance(GetTransform().Position(), target) > _chaseSpeed * Time::Delta())
        GetTransform().LookAt(target);
}

RockThrowBatController::RockThrowBatController(Animator& animator) : _animator(animator) {}

void RockThrowBatController::TakeOff(Ref<Transform> chaseTransform) {
    // Passing its own position makes the bat start from where it hangs.
    Init(chaseTransform, GetTransform().Position());
    _animator->SetTrigger("Fly");
}

void RockThrowBatController::OnLateUpdate() {
    chase();
    faceTarget();
}

void BatGroupController::Init(Ref<Transform> chaseTransform) {
    _chaseTransform = chaseTransform;
    GetObject().SetActive(true);
}

void BatGroupController::react() {
    // Init must have run first, as it supplies the transform that the bats chase.
    for (const Ref<RockThrowBatController>& bat : _allBats)
        bat->TakeOff(_chaseTransform);
}

void RockThrowGorillaController::GetFruit(Transform& fruit) {
    _fruit = fruit;
    _parts.animator->CrossFade("Run");
    _currentState = State::GettingFruit;
}

void RockThrowGorillaController::OnUpdate() {
    // Height is dropped from the direction, so the gorilla stays level even while the bananas are
    // still in the air.
    if (_currentState == State::GettingFruit)
        GetTransform().Translate((_fruit->Position() - GetTransform().Position()).Flat().Normalized() * Time::Delta() *
                                 Speed);
}

void RockThrowGorillaController::OnTriggerEnter(Collider& other) {
    constexpr float TurnSeconds = 0.5f, TurnYaw = -60;
    if (_currentState != State::GettingFruit || !other.NameContains("BananaFruit"))
        return;
    // Leaving GettingFruit stops the run in OnUpdate, so it does not fight the tweens, and makes
    // later touches do nothing.
    _currentState = State::RunningAway;
    _parts.banana->SetActive(true);
    _fruit->GetObject().SetActive(false);
    Tween::LocalRotate(GetTransform(), Vector3{0, TurnYaw, 0}, TurnSeconds).OnComplete([this] { walkOff(); });
}

void RockThrowGorillaController::walkOff() {
    constexpr float Seconds = 3;
    const Transform& goal = *_parts.moveToTransform;
    Tween::Move(GetTransform(), goal.Position(), Seconds);
    // The three tweens last equally long, so the end of this one also marks the arrival.
    Tween::Rotate(GetTransform(), goal.Rotation(), Seconds).OnComplete([this] { _parts.animator->CrossFade("Idle"); });
    Tween::Scale(GetTransform(), goal.LocalScale(), Seconds);
}

} // namespace Keldor::RockThrow
