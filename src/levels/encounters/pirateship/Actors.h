#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"
#include "framework/RangeFloat.h"

namespace Keldor {
class DollyCart;
class ParticleSystem;
class WeaponArmIK;
} // namespace Keldor

namespace Keldor::PirateShip {

class Actor;

/// A hit-point bar: its graphic is stretched across by the value, from its left end.
class Gauge : public Component {
public:
    struct Definition {
        Ref<Transform> graphic;
        float value = 1;
    };

    explicit Gauge(Definition definition) : _parts(definition) {}

    float Value() const { return _parts.value; }
    /// Not clamped.
    void SetValue(float value);

    void OnCreate() override { SetValue(_parts.value); }

private:
    Definition _parts;
};

struct AttackEvent {
    Ref<Actor> attacker;
    int damage = 0;
};

/// On an actor's body collider: hears every weapon but the actor's own.
class AttackEventReceiver : public Component {
public:
    struct Definition {
        Ref<Actor> receiver;
    };

    explicit AttackEventReceiver(Definition definition = {}) : _parts(definition) {}

    void SetReceiver(Ref<Actor> receiver) { _parts.receiver = receiver; }
    Observable<AttackEvent> OnAttackAsObservable() const { return _attack.AsObservable(); }
    void OnAttack(const AttackEvent& attackEvent) const;

private:
    Definition _parts;
    Subject<AttackEvent> _attack;
};

/// On a weapon's trigger: reports each body it touches, in every physics step of the touch.
class AttackEventSender : public Component {
public:
    struct Definition {
        Ref<Actor> attacker;
        int damage = 1;
    };

    explicit AttackEventSender(Definition definition) : _parts(definition) {}

    void OnTriggerStay(Collider& other) override;

private:
    Definition _parts;
};

/// One of the two duellists: a body that steps to and fro, a weapon arm that reaches for a control point, and hit
/// points.
class Actor : public Component {
public:
    struct Definition {
        Ref<WeaponArmIK> ik;
        int hp = 1;
        Ref<Gauge> hpGauge;
        /// After an accepted hit, this long in game seconds passes before the next one counts.
        float invincibleSec = 0.5f;
        Ref<AttackEventReceiver> attackEventReceiver;
        Ref<AnimationMixer> animationMixer;
        ClipTransition idle, walkForward, walkBackward, die;
        Ref<SceneObject> weaponGroup;
        /// The allowed local z of the body, which is this object.
        RangeFloat moveLimitRange;
        /// Bursts at each accepted hit; optional.
        Ref<ParticleSystem> hitEffect;
    };

    explicit Actor(Definition definition);

    const ReactiveProperty<int>& Hp() const { return _hp; }
    /// True once the hit points have run out.
    Observable<bool> IsDead() const;
    bool IsDeadNow() const { return _hp.Value() <= 0; }

    void PlayIdle() { _parts.animationMixer->Play(_parts.idle); }
    void PlayWalkForward() { _parts.animationMixer->Play(_parts.walkForward); }
    void PlayWalkBackward() { _parts.animationMixer->Play(_parts.walkBackward); }
    void PlayDie();
    void ShowGauge();
    void HideGauge();
    void MoveDelta(float delta);

    void OnFirstFrame() override;

private:
    Definition _parts;
    ReactiveProperty<int> _hp;
};

class PlayerActor : public Actor {
public:
    struct Parts {
        Ref<Transform> controlPoint;
        RangeFloat rangeY, rangeZ;
        float walkSpeed = 1; ///< Metres a second.
    };

    PlayerActor(Definition definition, Parts parts) : Actor(std::move(definition)), _own(parts) {}

    /// Finger movement, in fractions of the drawing area: across moves the weapon in depth, up and down in height.
    void MoveControlPoint(Vector2 diff);
    const Transform& ControlPoint() const { return *_own.controlPoint; }

private:
    Parts _own;
};

class EnemyActor : public Actor {
public:
    struct Parts {
        /// Carried along by the cart.
        Ref<Transform> controlPoint;
        Ref<DollyCart> cart;
        float controlPointSpeed = 1; ///< The cart's, in metres a second, while the fight lasts.
        float walkSpeed = 1;         ///< Metres a second.
    };

    EnemyActor(Definition definition, Parts parts) : Actor(std::move(definition)), _own(parts) {}

    /// Swings the weapon along the cart's path, and steps after it, until the token ends it.
    Task<> AutoAttackLoopTask(CancellationToken token);

private:
    Task<> autoAttackLoopTask(CancellationToken token);

    Parts _own;
};

} // namespace Keldor::PirateShip
