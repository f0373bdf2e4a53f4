#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Observable.h"
#include "engine/async/Routine.h"
#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"
#include "levels/encounters/slap/SlapData.h"

#include <array>
#include <memory>
#include <optional>

namespace Keldor::Slap {

class HealthGauge;

/// A slap fighter. Each operation returns a routine that ends when the action has played out.
class IFighter {
public:
    virtual ~IFighter() = default;

    virtual const std::string& Name() const = 0;
    virtual int Health() const = 0;
    virtual int Strength() const = 0;
    virtual Routine Attack(int atkNum, IFighter& fighter, int damage) = 0;
    virtual Routine Damaged(int damage) = 0;
    virtual Routine Death() = 0;
    virtual Routine OnHit(int level) = 0;
    virtual Routine Victory() = 0;
};

/// Turns three of a model's clip events, raised as a motion begins, at its moment and as it ends, into events of its
/// own. The two kinds below name them.
class ClipEventRelay : public Component {
public:
    /// The clip events' names: at the beginning, at the moment and at the end.
    using EventNames = std::array<const char*, 3>;

    void OnCreate() override;

protected:
    enum Timing { Enter, Moment, Exit };

    ClipEventRelay(Animator& animator, EventNames names) : _animator(animator), _names(names) {}

    Observable<> heard(Timing timing) const { return _events.at(timing).AsObservable(); }
    void raise(Timing timing) const { _events.at(timing).Emit(); }

private:
    Ref<Animator> _animator;
    EventNames _names;
    std::array<Subject<>, 3> _events;
};

/// The slap's events: "AttackEnter", "Attack" at the contact, and "AttackExit".
class AttackCallback : public ClipEventRelay {
public:
    explicit AttackCallback(Animator& animator) : ClipEventRelay(animator, {"AttackEnter", "Attack", "AttackExit"}) {}

    Observable<> OnAttackEnter() const { return heard(Enter); }
    Observable<> OnAttack() const { return heard(Moment); }
    Observable<> OnAttackExit() const { return heard(Exit); }

    void AttackEnter() { raise(Enter); }
    void Attack() { raise(Moment); }
    void AttackExit() { raise(Exit); }
};

/// The flinch's events: "DamageEnter", "Damage" and "DamageExit".
class DamageCallback : public ClipEventRelay {
public:
    explicit DamageCallback(Animator& animator) : ClipEventRelay(animator, {"DamageEnter", "Damage", "DamageExit"}) {}

    Observable<> OnDamageEnter() const { return heard(Enter); }
    Observable<> OnDamage() const { return heard(Moment); }
    Observable<> OnDamageExit() const { return heard(Exit); }

    void DamageEnter() { raise(Enter); }
    void Damage() { raise(Moment); }
    void DamageExit() { raise(Exit); }
};

/// Finds how far its object floats over the terrain: between 0.1 and 1.0 metres, or not at all.
class CheckGround : public Component {
public:
    static constexpr const char* GroundTag = "Terrain";
    static constexpr float RayLength = 1.0f, Tolerance = 0.1f;

    bool IsGround() const { return !_diff.has_value(); }
    /// The pending correction, or zero; reading it clears it.
    Vector3 Diff();

    void OnFixedStep() override;

private:
    std::optional<Vector3> _diff;
};

/// Destroys its object once its particles, and those below it, have all died.
class ParticleAutoDestroy : public Component {
public:
    void OnEnable() override;
};

/// What every fighter shows when it is struck.
struct FighterLook {
    Ref<HealthGauge> healthGauge;
    /// Copied under the hit point, and gone half a second later.
    Ref<SceneObject> hitEffect;
};

/// The castaway.
class Player : public Component, public IFighter {
public:
    static constexpr const char* AnimationAttackParam = "Attack";
    static constexpr const char* AnimationDamageParam = "Damage";
    static constexpr const char* AnimationDeathParam = "Death";
    static constexpr const char* AnimationVictoryParam = "Victory";

    struct Definition {
        Ref<Animator> animator;
        Ref<AttackCallback> attackCallback;
        Ref<DamageCallback> damageCallback;
        FighterLook look;
        Ref<Transform> hitPoint;
        Ref<CheckGround> checkGround;
    };

    explicit Player(Definition definition) : _parts(definition) {}

    void Setup(const std::string& name, int health, int strength);

    const std::string& Name() const override { return _name; }
    int Health() const override { return _health; }
    int Strength() const override { return _strength; }
    bool IsSetuped() const { return _isSetuped; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsAttackHit() const { return _isAttackHit; }
    bool IsDamaging() const { return _isDamaging; }
    bool IsDead() const { return _isDead; }
    Animator& GetAnimator() const;

    Routine Attack(int atkNum, IFighter& fighter, int damage) override;
    Routine Damaged(int damage) override;
    Routine Death() override;
    Routine OnHit(int level) override;
    Routine Victory() override;

    void OnEnable() override;
    void OnDisable() override { _subscriptions.reset(); }
    void OnFixedStep() override;

private:
    void onAttackStart();
    void onAttackHit() { _isAttackHit = true; }
    void onAttackEnd() { _isAttacking = false; }
    void onDamage();
    void onDamageEnd() { _isDamaging = false; }

    Definition _parts;
    /// The handlers' subscriptions end with it.
    std::optional<Lifetime> _subscriptions;
    std::string _name;
    int _health = 0, _strength = 0;
    bool _isSetuped = false, _isAttacking = false, _isAttackHit = false, _isDamaging = false, _isDead = false;
};

/// How an opponent slaps.
class IEnemyAttack {
public:
    virtual ~IEnemyAttack() = default;

    bool IsAttackHit = false;
    bool IsAttacking = false;
    virtual Routine Attack(Transform& enemy, int atkNum, IFighter& fighter, int damage) = 0;
};

class DefaultEnemyAttack : public IEnemyAttack {
public:
    Routine Attack(Transform& enemy, int atkNum, IFighter& fighter, int damage) override;
};

/// The shark slaps as the others do.
class SharkAttack : public DefaultEnemyAttack {};

namespace EnemyAttackFactory {
/// Null for a value that names no animal.
std::unique_ptr<IEnemyAttack> Create(Animals animal);
} // namespace EnemyAttackFactory

/// The opponent: one of the animal models, chosen at set-up.
class Enemy : public Component, public IFighter {
public:
    static constexpr const char* AnimationAttackParam = "Attack";
    static constexpr const char* AnimationDamageParam = "Damage";
    static constexpr const char* AnimationRunParam = "Run";
    /// How far it runs off when it has lost, in metres, and for how long.
    static constexpr float RunDistance = 5, RunSeconds = 3, TurnSeconds = 0.1f;

    /// One model for each of the Animals, in their order. Each carries an Animator, an AttackCallback, a
    /// DamageCallback, a CheckGround and a child "HitPoint".
    struct Definition {
        std::vector<Ref<SceneObject>> animals;
        FighterLook look;
    };

    explicit Enemy(Definition definition) : _parts(std::move(definition)) {}

    void Setup(const std::string& name, int health, int strength, Animals animal);

    const std::string& Name() const override { return _name; }
    int Health() const override { return _health; }
    int Strength() const override { return _strength; }
    Slap::CheckGround* GetCheckGround() const { return _checkGround.Get(); }
    Animator& GetAnimator() const;
    Transform& HitPoint() const { return *_hitPoint; }
    Animals Animal() const { return _animal; }
    bool IsSetuped() const { return _isSetuped; }
    bool IsDamaging() const { return _isDamaging; }
    bool IsDead() const { return _isDead; }
    IEnemyAttack* EnemyAttack() const { return _enemyAttack.get(); }

    Routine Attack(int atkNum, IFighter& fighter, int damage) override;
    Routine Damaged(int damage) override;
    Routine Death() override;
    Routine OnHit(int level) override;
    Routine Victory() override;

    void OnDisable() override { _subscriptions.reset(); }
    void OnFixedStep() override;

private:
    void onDamage();
    void onDamageEnd();

    Definition _parts;
    /// The handlers' subscriptions end with it.
    std::optional<Lifetime> _subscriptions;
    std::string _name;
    int _health = 0, _strength = 0;
    Ref<Slap::CheckGround> _checkGround;
    Ref<Animator> _animator;
    Ref<Transform> _hitPoint;
    Animals _animal = Animals::Bear;
    bool _isSetuped = false, _isDamaging = false, _isDead = false;
    std::unique_ptr<IEnemyAttack> _enemyAttack;
};

/// Steps both routines in the same frames, until both have ended.
Routine Together(Routine first, Routine second);

} // namespace Keldor::Slap
