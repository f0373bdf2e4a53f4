#pragma once

#include "day/camp/HomeGardenController.h"

namespace Keldor {
class Button;
class Label;
class UIRewardButton;
} // namespace Keldor

namespace Keldor::Day {

/// The garden's screen: the time left with an offer to skip it, or the button to plant or to harvest.
class UIHomeGarden : public Component {
public:
    using GardenStatus = HomeGardenController::GardenStatus;

    struct Definition {
        Ref<SceneObject> seedArea, growingArea, harvestArea;
        Ref<Button> seedButton;
        Ref<UIRewardButton> harvestRewardButton;
        Ref<Button> harvestButton, backButton;
        Ref<Label> remainText;
        /// With the states "Show" and "Hide".
        Ref<Animator> animator;
    };

    explicit UIHomeGarden(const Definition& definition) : _definition(definition) {}

    void Show(GardenStatus status);
    void Hide() { GetObject().SetActive(false); }
    void HideWithAnimation();

    /// What the player has done since the last Show.
    bool IsSeedClick() const { return _isSeedClick; }
    bool IsGrowingRewarded() const { return _isGrowingRewarded; }
    bool IsHarvestClick() const { return _isHarvestClick; }
    bool IsBackClick() const { return _isBackClick; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void refreshRemainTime();
    Task<> hideTask();

    Definition _definition;
    GardenStatus _gardenStatus = GardenStatus::Lock;
    bool _isSeedClick = false, _isGrowingRewarded = false, _isHarvestClick = false, _isBackClick = false;
};

} // namespace Keldor::Day
