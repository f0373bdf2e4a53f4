#pragma once

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "platform/NativeCalls.h"

namespace Keldor {

class Button;
class Graphic;
class Image;
class Label;

/// Where the content adds the looks of the desktop's panels, and as which type of resource.
namespace KitPanelPath {
/// Template<AdCard>
inline constexpr const char *Interstitial = "Kit/Interstitial", *Rewarded = "Kit/Rewarded";
/// Template<KitDialog>
inline constexpr const char *Consent = "Kit/Consent", *Debugger = "Kit/Debugger", *Review = "Kit/Review";
/// Template<AdBanner>
inline constexpr const char* Banner = "Kit/Banner";
/// Template<Button>
inline constexpr const char* CrossPromo = "Kit/CrossPromo";
} // namespace KitPanelPath

/// A root that covers the screen: it outlives the scene, and keeps the pointer from the levels.
class KitPanel : public Component {
public:
    void OnCreate() override;

private:
    Subscription _swallowing;
};

/// An advertisement, which can be closed at any time.
class AdCard : public KitPanel {
public:
    struct Definition {
        Ref<Button> closeButton;
        /// Only on a rewarded card: what shows until it pays, with a bar and the seconds left, and what shows after.
        Ref<SceneObject> waiting;
        Ref<Image> progress;
        Ref<Label> secondsLeft;
        Ref<SceneObject> paid;
        Ref<Button> collectButton;
    };

    explicit AdCard(const Definition& definition) : _definition(definition) {}

    /// Ends when the card has been closed. If it stays open for `rewardAfter` real seconds, `onReward` is called then.
    static Task<> Show(const char* path, float rewardAfter, std::function<void()> onReward);

private:
    Task<> countDownTask(float seconds, std::function<void()> onReward);

    Definition _definition;
};

/// A title, a message, and one or two buttons.
class KitDialog : public KitPanel {
public:
    struct Definition {
        Ref<Label> title, message;
        Ref<Button> confirmButton, cancelButton;
        Ref<Label> confirmLabel, cancelLabel;
    };

    explicit KitDialog(const Definition& definition) : _definition(definition) {}

    /// Returns at once. Does nothing in a run without the template.
    static void Open(const char* path, DialogContent content);

private:
    void fillIn(const DialogContent& content);

    Definition _definition;
};

/// The strip along the bottom of the screen. It outlives the scene, and takes no presses.
class AdBanner : public Component {
public:
    explicit AdBanner(Graphic& background);

    void SetBackground(Color color);
    void OnCreate() override;

private:
    Ref<Graphic> _background;
};

} // namespace Keldor
