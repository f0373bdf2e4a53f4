#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIAcquired.h"

namespace Keldor {
class Animator;
class Button;
class Label;
class UISetting;
} // namespace Keldor

namespace Keldor::Day {

/// The camp's HUD: Start, the buttons of the camp's screens with their badges, and the two counters.
class UIDay : public Component {
public:
    struct Definition {
        Ref<Button> startButton, upgradeButton, skinButton, gardenButton;
        Ref<SceneObject> upgradeBadge, skinBadge, gardenBadge;
        /// The counters. Icons fly to their positions.
        Ref<SceneObject> wood, cotton;
        Ref<Label> woodText, cottonText;
        /// With the states "Show" and "Hide".
        Ref<Animator> animator;
        Ref<Label> gardenRemainText;
        Ref<UIAcquired> acquired;
        Ref<UISetting> settingUi;
        Ref<Button> settingButton;
    };

    /// Each may be null.
    struct Callbacks {
        std::function<void()> onStartClick, onUpgradeClick, onSkinClick, onGardenClick, onSettingClick;
    };

    explicit UIDay(Definition definition) : _definition(definition) {}

    void Setup(Callbacks callbacks) { _callbacks = std::move(callbacks); }
    /// Shows what the player's record unlocks. It slides in only the first time, and after HideAsync.
    Task<> ShowAsync(bool isHouseBadge, bool isSkinBadge);
    /// Slides it out; its object stays active.
    Task<> HideAsync();
    void Hide() { GetObject().SetActive(false); }

    /// Icons fly from that point of the screen to their counter.
    Task<> PlayAcquired(UIAcquired::Type type, Vector3 departure);
    Task<> PlayCountUpAsync(UIAcquired::Type type, int before, int after);
    /// Ends when the settings have been closed.
    Task<> ShowSetting();

    void OnCreate() override;
    /// Keeps the garden's timer and badge up to date.
    void OnUpdate() override;

private:
    void hook(Button& button, std::function<void()> Callbacks::* callback);

    Definition _definition;
    Callbacks _callbacks;
    bool _isShowing = false;
};

} // namespace Keldor::Day
