#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Animator;
class ParticleSystem;
class PointerTrigger;
} // namespace Keldor

namespace Keldor::Day {

/// The treasure chest that waits in the camp every fifth day. It is hidden until it is shown.
class DayChest : public Component {
public:
    /// The wood that it pays.
    static constexpr int RewardNum = 400;

    struct Definition {
        /// With the states "Idle" and "Open".
        Ref<Animator> animator;
        /// Plays while the chest is closed.
        Ref<ParticleSystem> particle;
        Ref<PointerTrigger> eventTrigger;
        Ref<SceneObject> playSprite;
    };

    explicit DayChest(Definition definition) : _definition(definition) {}

    bool IsOpened() const { return _isOpened; }
    /// Called when the chest is tapped.
    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }

    bool ShouldShow(int day) const;
    void ShowOrHideIfNeed(int day);
    void Hide();
    Task<> PlayOpenAsync();
    /// Where the wood comes out, in the world.
    Vector3 GetTreasurePosition() const;

    void OnCreate() override;

private:
    Definition _definition;
    bool _isOpened = false;
    std::function<void()> _onClick;
};

} // namespace Keldor::Day
