#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

class Button;
class Image;
class PointerTrigger;

/// A switch that shows one of two images.
class UIToggle : public Component {
public:
    struct Definition {
        Ref<Button> button;
        Ref<Image> imageOn, imageOff;
        bool isOn = true;
    };

    explicit UIToggle(const Definition& definition) : _definition(definition) {}

    void Show(bool isOn);
    void Hide() { GetObject().SetActive(false); }
    bool IsOn() const { return _definition.isOn; }
    /// The new state, after each click.
    Observable<bool> OnToggle() const { return _toggled.AsObservable(); }

    void OnCreate() override;

private:
    Definition _definition;
    Subject<bool> _toggled;
};

/// The haptics switch by itself, for a scene without the settings panel.
class UIMenu : public Component {
public:
    explicit UIMenu(UIToggle& hapticToggle) : _hapticToggle(hapticToggle) {}

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<UIToggle> _hapticToggle;
};

/// The settings panel, with its about window.
class UISetting : public Component {
public:
    struct Definition {
        /// The two rows that not every device and player gets.
        Ref<SceneObject> haptic, privacy;
        Ref<UIToggle> hapticToggle;
        Ref<Button> privacyButton, twitterButton, instagramButton, facebookButton, youtubeButton, vornButton;
        /// On the backdrop.
        Ref<PointerTrigger> tapTrigger;
        Ref<SceneObject> aboutWindow;
        Ref<Button> aboutButton;
        Ref<PointerTrigger> aboutWindowTrigger;
    };

    explicit UISetting(const Definition& definition) : _definition(definition) {}

    void Show();
    void Hide();
    bool IsShowing() const { return _isShowing; }
    /// Closes the about window if that is open, and otherwise the panel.
    void OnTap();
    void OnTapAboutWindow() { setAboutShowing(false); }

    void OnCreate() override;

private:
    void setAboutShowing(bool isShowing);

    Definition _definition;
    bool _isShowing = false, _isAboutShowing = false;
};

/// The place of the publisher's cross-promotion tile, which fills the widget on its object.
class UICrossPromo : public Component {
public:
    void Show();
    void Hide() { GetObject().SetActive(false); }
};

} // namespace Keldor
