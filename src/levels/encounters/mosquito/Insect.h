#pragma once

#include "engine/async/Routine.h"
#include "engine/render/Guide.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Animator;
}

namespace Keldor::Mosquito {

/// A point where insects appear or land.
class PerchPoint : public Component, public IGuide {
public:
    Vector3 GetPoint() const { return GetTransform().Position(); }
    void DrawGuides(GuidePen& pen) const override;
};

/// A debugging aid: marks every place that its object has been.
class FlyingPath : public Component, public IGuide {
public:
    void OnFixedStep() override { _positions.push_back(GetTransform().Position()); }
    void DrawGuides(GuidePen& pen) const override;

private:
    std::vector<Vector3> _positions;
};

/// An insect that can be swatted. Its cluster calls Fly, and then Attack, once a frame.
class IInsecter : public Component {
public:
    struct Definition {
        /// The visible body, which carries the collider.
        Ref<SceneObject> model;
        /// With the parameter "Attack".
        Ref<Animator> animator;
        /// Points to the sides of the view, by which it flies in and to which it flies off.
        Ref<Transform> left, right;
        Template<> effectTemplate, damageTemplate;
    };

    /// It has landed.
    bool IsAttackReady() const { return _isAttackReady; }
    /// Its bite has begun; this stays true while it flies off.
    bool IsAttacking() const { return _isAttacking; }
    bool IsAttackEnd() const { return _isAttackEnd; }
    bool IsDead() const { return _isDead; }
    Vector3 GetPoint() const { return GetTransform().Position(); }

    /// The first insect takes the short way.
    void Fly(PerchPoint& endpoint, bool isFirst);
    void AttackEnter();
    void Attack();
    /// Flies off. Without `isForce` its mark stays.
    void AttackEnd(bool isForce);
    void Death();

protected:
    struct Habits {
        bool calmsAfterBite = false;
        /// Of its death effect, above it.
        float effectHeight = 0;
    };
    IInsecter(Definition definition, Habits habits) : _parts(std::move(definition)), _habits(habits) {}

private:
    Vector3 pickSide() const;
    void dropBite();

    Definition _parts;
    Habits _habits;
    std::optional<Routine> _flying, _attacking;
    Ref<Transform> _home;
    Ref<SceneObject> _damageEffect;
    bool _isAttackReady = false, _isAttacking = false, _isAttackEnd = false, _isDead = false;
};

class Mosquito : public IInsecter {
public:
    explicit Mosquito(Definition definition) : IInsecter(std::move(definition), {.calmsAfterBite = true}) {}
};

class Wasp : public IInsecter {
public:
    explicit Wasp(Definition definition) : IInsecter(std::move(definition), {}) {}
};

class Bat : public IInsecter {
public:
    explicit Bat(Definition definition) : IInsecter(std::move(definition), {.effectHeight = 0.025f}) {}
};

} // namespace Keldor::Mosquito
