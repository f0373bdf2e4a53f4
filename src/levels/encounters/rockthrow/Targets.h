#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Animator;
class Outline;
class ParticleSystem;
} // namespace Keldor

namespace Keldor::RockThrow {

/// What a rock can hit, once.
class ThrowTarget : public Component {
public:
    struct Look {
        Ref<Outline> outline;
        Ref<ParticleSystem> hitEffect;
    };

    Observable<> OnHit() const { return _onHit.AsObservable(); }
    bool IsHit() const { return _isHit; }
    /// Does nothing once it is hit.
    void SetOutline(bool isOn);
    /// No rock hits it from now on.
    void Lock() { _isLocked = true; }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    explicit ThrowTarget(Look look) : _look(look) {}
    virtual void react() = 0;

private:
    Look _look;
    Subject<> _onHit;
    bool _isHit = false, _isLocked = false;
};

/// A coconut, a bunch of bananas or the hive: it falls when hit, and stays where it lands.
class FruitController : public ThrowTarget {
public:
    explicit FruitController(Look look) : ThrowTarget(look) {}

    void OnCollisionEnter(const Collision& collision) override;

private:
    void react() override;
};

/// A startled animal: it fans out, and then follows the castaway.
class Chaser : public Component {
public:
    enum class State { Idle, FanningOut, Chasing };

    void Init(Ref<Transform> chaseTransform, Vector3 startPos);

protected:
    Chaser() = default;
    void chase();
    void faceTarget();

private:
    Ref<Transform> _chaseTransform;
    State _currentState = State::Idle;
    float _chaseSpeed = 0;
};

class RockThrowWaspController : public Chaser {
public:
    void OnUpdate() override { chase(); }
};

class RockThrowBatController : public Chaser {
public:
    explicit RockThrowBatController(Animator& animator);

    void TakeOff(Ref<Transform> chaseTransform);
    void OnLateUpdate() override;

private:
    Ref<Animator> _animator;
};

class BatGroupController : public ThrowTarget {
public:
    BatGroupController(Look look, std::vector<Ref<RockThrowBatController>> allBats)
        : ThrowTarget(look), _allBats(std::move(allBats)) {}

    void Init(Ref<Transform> chaseTransform);

private:
    void react() override;

    std::vector<Ref<RockThrowBatController>> _allBats;
    Ref<Transform> _chaseTransform;
};

/// Runs to the fallen bananas, and makes off with them.
class RockThrowGorillaController : public Component {
public:
    enum class State { Idle, GettingFruit, RunningAway };
    static constexpr float Speed = 3; ///< Metres a second.

    struct Definition {
        Ref<Animator> animator;
        /// Its own bananas, hidden until it has taken the fruit.
        Ref<SceneObject> banana;
        Ref<Transform> moveToTransform;
    };

    explicit RockThrowGorillaController(Definition definition) : _parts(definition) {}

    void GetFruit(Transform& fruit);

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void walkOff();

    Definition _parts;
    Ref<Transform> _fruit;
    State _currentState = State::Idle;
};

} // namespace Keldor::RockThrow
