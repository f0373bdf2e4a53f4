/*
 * Takes one bird through its wait, its flight and, on a touch, its strike. Setup must come first,
 * since OnStart and Attack read the setting that it stores. OnStart lifts the bird or puts it in
 * the sky, and Attack flies the pass. A touch only calls the owner back, which can then send the
 * bird in with AttackPlayer.
 */
#include "levels/encounters/statuesescape/StatuesEscapeEnemyController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Keldor::StatuesEscape {
namespace {

/// Seconds.
constexpr float RiseSeconds = 1, DropSeconds = 1, DropPause = 1, TakeOffPause = 0.5f, StrikeSeconds = 0.3f;

} // namespace

void StatuesEscapeEnemyController::Setup(const StatuesEscapeData::Setting& setting,
                                         std::function<void(StatuesEscapeEnemyController&)> onDetected) {
    _setting = setting;
    _onPlayerDetected = std::move(onDetected);
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    position.x = setting.initialPositionX;
    transform.SetLocalPosition(position);
}

void StatuesEscapeEnemyController::OnStart() {
    Transform& transform = GetTransform();
    if (_setting.isFromSky) {
        // Attack takes only SKY_DISTANCE off again: from local y 0 the bird waits at 9 and drops
        // to 1, the height that a ground bird rises to.
        transform.SetLocalPosition(transform.LocalPosition() + Vector3::Up * (SKY_DISTANCE + FLY_DISTANCE));
    } else {
        Tween::LocalMoveY(transform, transform.LocalPosition().y + FLY_DISTANCE, RiseSeconds).LinkTo(*this);
        _parts.animator->SetTrigger("Attack");
    }
    _parts.exclamation->SetActive(true);
}

Task<> StatuesEscapeEnemyController::Attack() {
    Transform& transform = GetTransform();
    co_await Delay(_setting.delay, DestroyToken());
    if (_setting.isFromSky) {
        Tween::LocalMoveY(transform, transform.LocalPosition().y - SKY_DISTANCE, DropSeconds).LinkTo(*this);
        _parts.animator->SetTrigger("Attack");
        // As long as the drop itself, so that the flight height read below is the final one.
        co_await Delay(DropPause, DestroyToken());
    }
    _parts.animator->SetTrigger("Fly");
    co_await Delay(TakeOffPause, DestroyToken());

    _parts.exclamation->SetActive(false);
    const Vector3 from = transform.LocalPosition(), to{_setting.attackPositionX, from.y, ATTACK_Z};
    // A straight lane from z 15 to -5 is 20 units, which takes 2 s at speed 10.
    const float seconds = Distance(from, to) / _setting.moveSpeed;
    _moveTween = Tween::LocalMove(transform, to, seconds).SetEase(Ease::Linear).LinkTo(*this);
    co_await Delay(seconds, DestroyToken());
    _isCompleted = true;
}

void StatuesEscapeEnemyController::AttackPlayer(Vector3 position) {
    // Otherwise the pass would go on pulling the bird down its lane. The wait in Attack is not
    // ended by this and still sets _isCompleted.
    _moveTween.Kill();
    Tween::Move(GetTransform(), position, StrikeSeconds).LinkTo(*this);
    _parts.animator->SetTrigger("Attack");
}

void StatuesEscapeEnemyController::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Player" && _onPlayerDetected)
        _onPlayerDetected(*this);
}

} // namespace Keldor::StatuesEscape
