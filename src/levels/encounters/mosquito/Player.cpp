/*
 * Turns taps into slaps. A ray from the tap finds an insect that has begun its bite, and one hand
 * is sent to it by a tween sequence. The insect is queued when the blow lands, and the caller
 * collects the queue and does the killing.
 */
#include "levels/encounters/mosquito/Player.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "platform/Haptics.h"

namespace Keldor::Mosquito {

Routine Player::GetPlayLoop() {
    return playTask({_parts.leftTarget, 1}, {_parts.rightTarget, -1});
}

void Player::OnKill(Ref<IInsecter> insect) {
    _kills.push_back(insect);
    Haptics::Play(HapticPattern::MediumImpact);
}

Routine Player::playTask(Hand left, Hand right) {
    // The yield stands in the loop's step, so `continue` also waits for the next frame.
    for (;; co_yield Rest::Frame()) {
        const auto hit =
            Input::IsPressed() ? Physics::Raycast(_parts.camera->ScreenPointToRay(Input::Position())) : std::nullopt;
        // The collider sits on the model, whose parent carries the insect.
        const SceneObject* parent = hit ? hit->collider->GetObject().Parent() : nullptr;
        IInsecter* insect = parent ? parent->GetComponent<IInsecter>() : nullptr;
        if (!insect || insect->IsDead() || !insect->IsAttacking())
            continue;
        const Vector3 point = hit->collider->GetTransform().Position();
        // Takes the hand that is farther away: at 0.3 from the left and 0.8 from the right, the
        // right one strikes. A tie goes to the right.
        slap(Distance(left.target->Position(), point) > Distance(right.target->Position(), point) ? left : right,
             *insect, point);
    }
}

void Player::slap(Hand& hand, IInsecter& insect, Vector3 point) {
    constexpr float Reach = 0.9f, StrikeSeconds = 0.1f, FlickSeconds = 0.05f, LingerSeconds = 0.1f;
    constexpr Vector3 WristOffset{0, 0.1f, -0.2f};
    Transform& target = *hand.target;
    const Vector3 strikePoint = Lerp(target.Position(), point, Reach) + WristOffset;
    const Vector3 roll = hand.startAngles + Vector3{0, 0, -90 * hand.inwards},
                  twist = roll + Vector3{0, 90 * hand.inwards, 0};
    Vector3 returnPoint = hand.startPosition;
    if (hand.slap.IsActive()) {
        hand.slap.Kill();
        returnPoint = target.Position();
        target.SetLocalEulerAngles(hand.startAngles);
    }

    // The kill is reported when the hand arrives, 0.1 s after the tap.
    const auto strike =
        Tween::Move(target, strikePoint, StrikeSeconds).SetEase(Ease::InCirc).OnComplete([this, struck = Ref(insect)] {
            OnKill(struck);
        });
    // The hand rolls from 0 to 0.05 s and arrives at 0.1, twists until 0.15, straightens until
    // 0.2, lingers, and moves back from 0.25 to 0.3.
    hand.slap = Sequence(*this)
                    .At(0, strike)
                    .At(0, Tween::Rotate(target, roll, FlickSeconds))
                    .At(StrikeSeconds, Tween::Rotate(target, twist, FlickSeconds))
                    .At(StrikeSeconds + FlickSeconds, Tween::Rotate(target, hand.startAngles, FlickSeconds))
                    .At(StrikeSeconds + FlickSeconds + LingerSeconds,
                        Tween::Move(target, returnPoint, FlickSeconds).SetEase(Ease::Linear));
}

} // namespace Keldor::Mosquito
