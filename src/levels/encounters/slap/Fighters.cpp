/*
 * Plays the two sides of a slapping duel, the player and an animal enemy, as routines that wait on
 * animation events. An attack sets an animator parameter, waits for the clip's moment of impact,
 * runs the opponent's flinch and health loss side by side, and then waits for the clip to end.
 * Flags written by the clip callbacks are what these waits watch, so the subscriptions must be in
 * place before a fighter attacks or is hit. Fixed steps meanwhile keep living fighters on the
 * terrain.
 */
#include "levels/encounters/slap/Fighters.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "levels/encounters/slap/Gauges.h"
#include "platform/Haptics.h"

namespace Keldor::Slap {
namespace {

/// Scaled seconds for which a hit effect shows.
constexpr float HitEffectSeconds = 0.5f;
constexpr float TurnBackSeconds = 0.2f;
constexpr int MaxGroundHits = 16;

void showHitEffect(const FighterLook& look, Transform& hitPoint) {
    if (!look.hitEffect)
        return;
    // The look's own effect stays as the template. The copy is put on the hit point before it is
    // activated, so it does not show elsewhere first.
    SceneObject& effect = Clone(*look.hitEffect, &hitPoint);
    effect.GetTransform().SetLocalPosition(Vector3::Zero);
    effect.GetTransform().SetLocalRotation({});
    effect.SetActive(true);
    Destroy(effect, HitEffectSeconds);
}

Routine destroyWhenDead(ParticleSystem& particles) {
    constexpr float CheckSeconds = 0.5f;
    // Waiting comes before the first check, so particles that have not started yet get half a
    // second before they can be taken for dead.
    do
        co_yield Rest::Seconds(CheckSeconds);
    while (particles.IsAlive());
    Destroy(particles.GetObject());
}

/// From the hit to the end of the flinch clip, which the flag follows.
Routine untilFlinched(const bool& isDamaging) {
    // The flag rises only when the flinch clip begins, some time after the animator is told.
    // Without this first wait the second loop could end at once.
    while (!isDamaging)
        co_yield Rest::Frame();
    while (isDamaging)
        co_yield Rest::Frame();
}

} // namespace

// Advances both routines once a frame and ends when the longer one does. The && keeps a finished
// routine from being advanced again, and the check before the yield avoids an idle frame at the
// end.
Routine Together(Routine first, Routine second) {
    bool isFirstOn = true, isSecondOn = true;
    for (;;) {
        isFirstOn = isFirstOn && first.Advance();
        isSecondOn = isSecondOn && second.Advance();
        if (!isFirstOn && !isSecondOn)
            break;
        co_yield Rest::Frame();
    }
}

void ClipEventRelay::OnCreate() {
    // The timing is captured by value, since the loop variable is gone by the time the event
    // fires.
    for (const Timing timing : {Enter, Moment, Exit})
        _animator->OnEventAsObservable(_names.at(timing)).Subscribe(*this, [this, timing] { raise(timing); });
}

Vector3 CheckGround::Diff() {
    // Reading takes the correction away, so it is applied once and the next fixed step may probe
    // again.
    return std::exchange(_diff, std::nullopt).value_or(Vector3::Zero);
}

void CheckGround::OnFixedStep() {
    // A correction that nobody has taken yet is kept; probing again would overwrite it.
    if (_diff)
        return;
    const Vector3 origin = GetTransform().Position();
    const std::vector<RayHit> hits = Physics::RaycastAll({origin, Vector3::Down}, RayLength);
    for (std::size_t i = 0; i < hits.size() && i < MaxGroundHits; ++i)
        if (hits[i].collider->GetObject().GetLayer() == Layer::Terrain && Abs(hits[i].point.y - origin.y) > Tolerance) {
            // The ray goes straight down, so the shift is vertical: from a height of 2.0 over
            // ground at 1.7 it is -0.3, provided that exceeds Tolerance.
            _diff = hits[i].point - origin;
            break;
        }
}

void ParticleAutoDestroy::OnEnable() {
    if (auto* particles = GetObject().GetComponent<ParticleSystem>())
        StartRoutine(*this, destroyWhenDead(*particles));
}

void Player::Setup(const std::string& name, int health, int strength) {
    _name = name;
    _health = health;
    _strength = strength;
    _parts.look.healthGauge->Setup(name, health);
    _isSetuped = true;
}

Animator& Player::GetAnimator() const {
    return *_parts.animator;
}

void Player::OnEnable() {
    // Replaces the set from an earlier enable, so its handlers are not kept beside the new ones.
    _subscriptions.emplace();
    _parts.attackCallback->OnAttackEnter().Subscribe(*_subscriptions, [this] { onAttackStart(); });
    _parts.attackCallback->OnAttack().Subscribe(*_subscriptions, [this] { onAttackHit(); });
    _parts.attackCallback->OnAttackExit().Subscribe(*_subscriptions, [this] { onAttackEnd(); });
    _parts.damageCallback->OnDamageEnter().Subscribe(*_subscriptions, [this] { onDamage(); });
    _parts.damageCallback->OnDamageExit().Subscribe(*_subscriptions, [this] { onDamageEnd(); });
}

void Player::onAttackStart() {
    // Reset as soon as the clip starts, so that the parameter does not call for the same attack
    // again afterwards.
    _parts.animator->SetInteger(AnimationAttackParam, 0);
    _isAttacking = true;
}

void Player::onDamage() {
    _isDamaging = true;
    _parts.animator->SetInteger(AnimationDamageParam, 0);
    showHitEffect(_parts.look, *_parts.hitPoint);
}

void Player::OnFixedStep() {
    // Skipped before Setup and after death; otherwise it applies whatever shift the ground check
    // has pending.
    if (_isSetuped && !_isDead && _parts.checkGround)
        GetTransform().Translate(_parts.checkGround->Diff());
}

Routine Player::Attack(int atkNum, IFighter& fighter, int damage) {
    Transform& body = _parts.animator->GetTransform();
    body.SetLocalPosition(Vector3::Zero);
    // Cleared before the clip is asked for, or the previous attack's hit would end the wait below
    // immediately.
    _isAttackHit = false;
    _parts.animator->SetInteger(AnimationAttackParam, atkNum);
    while (!_isAttackHit)
        co_yield Rest::Frame();
    // The attack resumes only when both the flinch and the health gauge are done, whichever takes
    // longer.
    co_yield Together(fighter.OnHit(1), fighter.Damaged(damage));
    while (_isAttacking)
        co_yield Rest::Frame();
    // Started but not awaited, so the attack ends while the body is still turning back.
    Tween::LocalRotate(body, Quaternion{}, TurnBackSeconds).SetEase(Ease::Linear);
}

Routine Player::Damaged(int damage) {
    // Lowered before the gauge animates, because the gauge is handed the fighter itself and not
    // the damage.
    _health -= damage;
    co_yield _parts.look.healthGauge->DoAnimation(*this);
}

Routine Player::OnHit(int level) {
    Haptics::Play(HapticPattern::MediumImpact);
    _parts.animator->SetInteger(AnimationDamageParam, level);
    co_yield untilFlinched(_isDamaging);
}

Routine Player::Death() {
    // Lets go of a routine that still waits for the flinch to end, even if death cuts that clip
    // short.
    _isDamaging = false;
    _isDead = true;
    _parts.animator->SetBool(AnimationDeathParam, true);
    co_yield Rest::Frame();
}

Routine Player::Victory() {
    _parts.animator->SetBool(AnimationVictoryParam, true);
    co_yield Rest::Frame();
}

Routine DefaultEnemyAttack::Attack(Transform&, int atkNum, IFighter& fighter, int damage) {
    // The animator was already told by Enemy::Attack; this part only waits on the two flags, which
    // the handlers made in Enemy::Setup write.
    IsAttackHit = false;
    while (!IsAttackHit)
        co_yield Rest::Frame();
    co_yield Together(fighter.OnHit(atkNum), fighter.Damaged(damage));
    while (IsAttacking)
        co_yield Rest::Frame();
}

std::unique_ptr<IEnemyAttack> EnemyAttackFactory::Create(Animals animal) {
    switch (animal) {
    case Animals::Bear:
    case Animals::Gorilla:
    case Animals::Crocodile: return std::make_unique<DefaultEnemyAttack>();
    case Animals::Shark: return std::make_unique<SharkAttack>();
    }
    return nullptr;
}

void Enemy::Setup(const std::string& name, int health, int strength, Animals animal) {
    _name = name;
    _health = health;
    _strength = strength;
    _parts.look.healthGauge->Setup(name, health);
    _animal = animal;
    _enemyAttack = EnemyAttackFactory::Create(animal);
    // The enum's value is the index, so the models must be listed in the order of Animals; at()
    // throws if the list is too short.
    SceneObject& model = *_parts.animals.at(static_cast<std::size_t>(animal));
    _animator = model.GetComponent<Animator>();
    auto& attackCallback = *model.GetComponent<AttackCallback>();
    auto& damageCallback = *model.GetComponent<DamageCallback>();
    _subscriptions.emplace();
    // The handlers reach the attack through the member, so it has to be created before any clip
    // event can fire.
    attackCallback.OnAttackEnter().Subscribe(*_subscriptions, [this] { _enemyAttack->IsAttacking = true; });
    attackCallback.OnAttack().Subscribe(*_subscriptions, [this] { _enemyAttack->IsAttackHit = true; });
    attackCallback.OnAttackExit().Subscribe(*_subscriptions, [this] {
        // The enemy's parameter holds until the clip ends, whereas the player's is cleared when it
        // begins.
        _animator->SetInteger(AnimationAttackParam, 0);
        _enemyAttack->IsAttacking = false;
    });
    damageCallback.OnDamageEnter().Subscribe(*_subscriptions, [this] { onDamage(); });
    damageCallback.OnDamageExit().Subscribe(*_subscriptions, [this] { onDamageEnd(); });
    _hitPoint = model.GetTransform().Find("HitPoint");
    _checkGround = model.GetComponent<Slap::CheckGround>();
    // Activated last, when the handlers, hit point and ground check are all in place.
    model.SetActive(true);
    _isSetuped = true;
}

Animator& Enemy::GetAnimator() const {
    return *_animator;
}

void Enemy::onDamage() {
    _isDamaging = true;
    showHitEffect(_parts.look, *_hitPoint);
}

void Enemy::onDamageEnd() {
    _isDamaging = false;
    // Undoes what OnHit set; while the parameter is a bool, the enemy has one flinch for all
    // levels above 0.
    _animator->SetBool(AnimationDamageParam, false);
}

void Enemy::OnFixedStep() {
    if (_isSetuped && !_isDead && _checkGround)
        GetTransform().Translate(_checkGround->Diff());
}

Routine Enemy::Attack(int atkNum, IFighter& fighter, int damage) {
    _animator->SetInteger(AnimationAttackParam, atkNum);
    co_yield _enemyAttack->Attack(GetTransform(), atkNum, fighter, damage);
}

Routine Enemy::Damaged(int damage) {
    _health -= damage;
    co_yield _parts.look.healthGauge->DoAnimation(*this);
}

Routine Enemy::OnHit(int level) {
    Haptics::Play(HapticPattern::MediumImpact);
    _animator->SetBool(AnimationDamageParam, level > 0);
    co_yield untilFlinched(_isDamaging);
}

Routine Enemy::Death() {
    _isDamaging = false;
    _isDead = true;
    _animator->SetBool(AnimationRunParam, true);
    co_yield Rest::Frame();
    Transform& own = GetTransform();
    // Taken before the turn: the enemy then faces the other way, and position minus forward lies
    // ahead of it, away from the player it was facing.
    const Vector3 angles = own.LocalEulerAngles(), position = own.LocalPosition(), forward = own.Forward();
    const Tween run =
        Sequence(*this)
            .Then(Tween::LocalRotate(own, angles + Vector3{0, 180, 0}, TurnSeconds).SetEase(Ease::Linear))
            .Then(Tween::LocalMove(own, position - forward * RunDistance, RunSeconds).SetEase(Ease::Linear));
    // Unlike the player's death, this one holds its caller through both the turn and the run.
    while (run.IsActive())
        co_yield Rest::Frame();
}

Routine Enemy::Victory() {
    // The enemy has no victory animation; the single frame matches the length of the player's
    // routine.
    co_yield Rest::Frame();
}

} // namespace Keldor::Slap
