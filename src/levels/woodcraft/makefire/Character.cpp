/*
 * Plays the castaway's movements as observables whose work starts at subscription, not at the
 * call. Both end by forwarding the completion of the clip or the tween.
 */
#include "levels/woodcraft/makefire/Character.h"

#include "framework/Extensions.h"
#include "platform/Haptics.h"

namespace Keldor::MakeFire {

void Character::OnFirstFrame() {
    // Needs at least one drill clip, as at(0) throws on an empty list.
    _definition.animationMixer->Play(_definition.transitions.at(0).clip).Pause();
}

Observable<> Character::PlayDrillAsync(float speed) {
    return Observable<>([self = Ref(*this), speed](Observer<> observer) {
        const Definition& parts = self->_definition;
        // The index starts at -1, so the first tap plays clip 0; with 3 clips the order is 0, 1,
        // 2, 0.
        self->_animationIndex = (self->_animationIndex + 1) % static_cast<int>(parts.transitions.size());
        const MixerState state = parts.animationMixer->PlayFromStart(parts.transitions[self->_animationIndex]);
        state.SetSpeed(speed);
        Haptics::Play(HapticPattern::MediumImpact);
        state.OnEndAsObservable().Forward(observer);
    });
}

Observable<> Character::PullAsync(float duration) {
    return Observable<>([self = Ref(*this), duration](Observer<> observer) {
        const Definition& parts = self->_definition;
        parts.animationMixer->Play(parts.pullTransition);
        // Relative to the current local z, so a second pull would step back further.
        const Tween step = Tween::LocalMoveZ(self->GetTransform(), -parts.pullDistance, duration).SetRelative();
        TweenExtensions::OnCompleteAsObservable(step).Forward(observer);
    });
}

} // namespace Keldor::MakeFire
