/*
 * Subscribes to the animator's IK pass on the first frame, and in each pass writes the hand and
 * look goals from the current settings and targets. Without an animator on the object nothing is
 * subscribed.
 */
#include "framework/IKControl.h"

using namespace Keldor;

void IKControl::OnFirstFrame() {
    if (Animator* animator = GetObject().GetComponent<Animator>())
        animator->OnIKPassAsObservable().Subscribe(*this, [this, animator] { setGoals(*animator); });
}

void IKControl::setGoals(Animator& animator) const {
    HandGoal& hand = animator.GetHandGoal(_hand);
    LookGoal& look = animator.GetLookGoal();
    if (!_definition.ikActive) {
        // Only the weights drop to 0; the goals' positions and rotation keep their last values.
        hand.positionWeight = hand.rotationWeight = look.weight = 0;
        return;
    }
    if (const Transform* target = _definition.lookObj.Get())
        look = {.position = target->Position(), .weight = 1};
    if (const Transform* target = _definition.handObj.Get())
        hand = {
            .position = target->Position(), .rotation = target->Rotation(), .positionWeight = 1, .rotationWeight = 1};
}
