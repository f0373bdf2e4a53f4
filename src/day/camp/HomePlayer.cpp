/*
 * Plays the animator state named after the given type and dresses the figure in the saved skin.
 */
#include "day/camp/HomePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "services/SaveData.h"

namespace Keldor {

void HomePlayer::PlayAnimation(AnimationType type) {
    Animator& animator = _manModel->GetAnimator();
    // Zeroed first, so no earlier offset carries over.
    animator.GetTransform().SetLocalPosition(Vector3::Zero);
    animator.GetTransform().SetLocalRotation({});
    animator.Play(EnumName(type));
}

void HomePlayer::Refresh() {
    ChangeSkin(SaveData::SkinData::Data().manSkinId);
}

} // namespace Keldor
