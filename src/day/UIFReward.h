#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "services/FRewardType.h"

namespace Keldor {
class Button;
class Label;
class UIRewardButton;
} // namespace Keldor

namespace Keldor::Day {

/// Offers a free reward for an advertisement. One that is earned goes into the player's record; the caller saves.
class UIFReward : public Component {
public:
    struct Setting {
        FReward::FRewardType type = FReward::FRewardType::None;
        std::string text;
        /// The advertisement's placement.
        std::string logText;
        Ref<SceneObject> model;
    };

    struct Definition {
        Ref<UIRewardButton> rewardButton;
        Ref<Button> closeButton;
        Ref<Label> text;
        /// Turned to spin the model.
        Ref<Transform> modelContainer;
        std::vector<Setting> settings;
    };

    explicit UIFReward(Definition definition) : _definition(std::move(definition)) {}

    /// Ends when the screen has closed, and at once for a type without a setting.
    Task<> ShowAsync(FReward::FRewardType type);
    void Hide();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void onRewardClose(bool isRewarded);
    void setRotationY(float degrees);

    Definition _definition;
    Setting _setting;
    float _rotationY = 0;
    bool _shouldClose = false;
};

} // namespace Keldor::Day
