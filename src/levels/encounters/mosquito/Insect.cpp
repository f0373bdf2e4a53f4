/*
 * Takes one insect from its arrival to its end: it flies in along a curve, lands on a perch point,
 * bites while a mark grows, then flies off or dies. Flight and bite are routines that the caller
 * steps with Fly and, after AttackEnter, with Attack; flags tell it when each has ended. Landing
 * moves the insect under the perch point, and AttackEnd gives it back to its earlier parent.
 */
#include "levels/encounters/mosquito/Insect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Keldor::Mosquito {
namespace {

constexpr float FlightSeconds = 1.5f, BiteSeconds = 5, GuideRadius = 0.02f;
constexpr Vector3 FullMarkScale{0.03f, 0.03f, 1};

// In a path, each waypoint is followed by the two control points of the stretch that leads to it.

/// Out to the side point, and on to `next`.
std::vector<Vector3> wayIn(const Transform& insect, Vector3 side, Vector3 next) {
    return {side,
            insect.Position() + insect.Forward() * 1.2f,
            side + Vector3{-1.2f, 0, 0}, //
            next,
            side + Vector3{0, 1.2f, 0},
            next + Vector3{0.5f, 0, -0.5f}};
}

Routine flyAlong(Transform& insect, std::vector<Vector3> path, float delay) {
    const Tween flight = Tween::MoveAlong(insect, std::move(path), FlightSeconds, PathKind::CubicBezier)
                             .SetEase(Ease::OutQuart)
                             .SetDelay(delay);
    co_yield Rest::Until([flight] { return !flight.IsActive(); });
}

Routine firstInsectFlying(Ref<Transform> insect, Vector3 side, Vector3 landing) {
    co_yield Rest::Frame();
    co_yield flyAlong(*insect, wayIn(*insect, side, landing), 0);
}

/// Past the castaway's ear, round to one side, and in to land.
Routine insectFlying(Ref<Transform> insect, Vector3 side, Vector3 landing) {
    co_yield Rest::Frame();
    const float way = Random::Integer(0, 2) == 1 ? 1 : -1;
    const Vector3 ear = landing + Vector3{0, -0.01f, -2}, swing = landing + Vector3{-3 * way, 0, 2};
    std::vector<Vector3> path = wayIn(*insect, side, ear);
    // These two stretches follow wayIn's two, and all four share FlightSeconds. With `way` 1 and a
    // landing at the origin, the insect passes the ear at (0, -0.01, -2), swings to (-3, 0, 2) and
    // ends at (0, 0, 0).
    path.insert(path.end(), {swing, ear + Vector3{way, 0, -0.5f}, swing + Vector3{way, 0, 1}, //
                             landing, swing + Vector3{-way, 0, -1}, landing + Vector3{2 * way, 0, -1}});
    co_yield flyAlong(*insect, std::move(path), Random::Range(0.2f, 1));
}

// Grows the mark in real time: after 2.5 of the 5 seconds it has half its scale. The last pass
// clamps the rate to 1, so the mark is full before the routine ends.
Routine insectAttacking(Ref<Transform> mark) {
    const double start = Time::RealNow();
    for (float rate = 0; rate < 1;) {
        rate = (Time::RealNow() - start) / BiteSeconds;
        mark->SetLocalScale(FullMarkScale * Clamp01(rate));
        co_yield Rest::Frame();
    }
}

void insectEscaping(Transform& insect, const Transform& model, Vector3 target) {
    constexpr float ShortestSeconds = 2, TurnSeconds = 0.1f;
    // Takes out the model's own turn within the insect, so that the model, not its parent, faces
    // the target.
    const Quaternion facing = Quaternion::LookRotation(target - insect.Position()) * model.LocalRotation().Inverse();
    Tween::Move(insect, target, ShortestSeconds + Random::Range(0.1f, 0.5f)).SetEase(Ease::Linear);
    Tween::Rotate(insect, facing, TurnSeconds).SetEase(Ease::Linear);
}

} // namespace

void PerchPoint::DrawGuides(GuidePen& pen) const {
    pen.Sphere(GetPoint(), GuideRadius, Color::Black);
}

void FlyingPath::DrawGuides(GuidePen& pen) const {
    for (const Vector3& position : _positions)
        pen.Sphere(position, GuideRadius, {1, 0, 0});
}

// The first call only builds the routine; later calls step it. After the landing the caller must
// stop, or the next call would start a new flight.
void IInsecter::Fly(PerchPoint& endpoint, bool isFirst) {
    if (!_flying) {
        _flying = (isFirst ? firstInsectFlying : insectFlying)(GetTransform(), pickSide(), endpoint.GetPoint());
    } else if (!_flying->Advance()) {
        _flying.reset();
        _home = GetTransform().Parent();
        GetTransform().SetParent(endpoint.GetTransform());
        // The arm may be in mid-slap; the insect still lands on it, not on the air where it was.
        GetTransform().SetLocalPosition({});
        _isAttackReady = true;
    }
}

void IInsecter::AttackEnter() {
    _parts.animator->SetBool("Attack", true);
    // By now the parent is the perch point, so the mark stays on the arm when the insect leaves.
    _damageEffect = Instantiate(_parts.damageTemplate, GetTransform().Parent());
    _damageEffect->GetTransform().Place({.scale = Vector3::Zero});
    _attacking = insectAttacking(_damageEffect->GetTransform());
    _isAttacking = true;
}

void IInsecter::Attack() {
    if (_attacking && !_attacking->Advance()) {
        _isAttackEnd = true;
        _attacking.reset();
    }
}

void IInsecter::AttackEnd(bool isForce) {
    if (isForce)
        dropBite();
    if (_habits.calmsAfterBite)
        _parts.animator->SetBool("Attack", false);
    // Off the arm, or each later slap would swing it through the air.
    GetTransform().SetParent(_home.Get());
    insectEscaping(GetTransform(), _parts.model->GetTransform(), pickSide());
}

void IInsecter::Death() {
    constexpr float EffectSeconds = 2, ShrinkSeconds = 0.5f;
    // Two taps in quick succession can report the same insect twice.
    if (std::exchange(_isDead, true))
        return;
    dropBite();
    Destroy(Instantiate(_parts.effectTemplate, GetPoint() + Vector3::Up * _habits.effectHeight, {},
                        GetTransform().Parent()),
            EffectSeconds);
    // Only the model goes; the insect's own object stays, since the cluster still asks it IsDead.
    Tween::Scale(_parts.model->GetTransform(), 0, ShrinkSeconds).OnComplete([model = _parts.model] {
        model->SetActive(false);
    });
}

Vector3 IInsecter::pickSide() const {
    return (Random::Integer(0, 2) == 0 ? _parts.left : _parts.right)->Position();
}

void IInsecter::dropBite() {
    // The routine writes to the mark's transform, so it ends before the mark does.
    _attacking.reset();
    if (_damageEffect)
        Destroy(*_damageEffect);
}

} // namespace Keldor::Mosquito
