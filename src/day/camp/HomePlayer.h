#pragma once

#include "day/ManModel.h"

namespace Keldor {

/// The castaway standing in the camp.
class HomePlayer : public Component {
public:
    /// Each name is that of a state of his animator.
    enum class AnimationType {
        Idle,
        Hungry1,
        Hungry2,
        Hungry3,
        Sleepy,
        Bored,
        LyingDown,
        Pushups,
        Sad,
        StandingUp1,
        StandingUp2,
        Stretching1,
        Stretching2,
        Fanning,
        Confused,
        Swatting,
        Kneeling,
        Looking1,
        Looking2,
        Sweating,
        Waving,
        Boxing,
        JumpingJacks,
        WarmingUp,
    };

    struct Definition {
        Ref<ManModel> manModel;
    };

    explicit HomePlayer(Definition definition) : _manModel(definition.manModel) {}

    Skin::SkinId GetSkinId() const { return _manModel->GetSkinId(); }
    void PlayAnimation(AnimationType type);
    void ChangeSkin(Skin::SkinId id) { _manModel->SetSkin(id); }
    /// Puts on the selected skin.
    void Refresh();

private:
    Ref<ManModel> _manModel;
};

} // namespace Keldor
