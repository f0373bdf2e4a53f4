/*
 * Wires the settings widgets to the haptics, link and consent services. A click on a toggle
 * redraws it first and then emits the new state, which switchHaptics passes on both to the running
 * haptics and to the saved choice. The panels read the saved choice back when they are shown, and
 * Show on a toggle emits nothing, so this refresh can't write the choice again.
 */
#include "ui/UISetting.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/Haptics.h"
#include "platform/NativeCalls.h"
#include "platform/VornKit.h"
#include "services/DataManager.h"

namespace Keldor {
namespace {

void switchHaptics(bool isOn) {
    Haptics::SetEnabled(isOn);
    DataManager::SetHapticOn(isOn);
}

} // namespace

void UIToggle::OnCreate() {
    Show(IsOn());
    _definition.button->Clicks().Subscribe(*this, [this] {
        // Show stores the flipped state, so the IsOn that is emitted next is already the new one.
        Show(!IsOn());
        _toggled.Emit(IsOn());
    });
}

void UIToggle::Show(bool isOn) {
    _definition.isOn = isOn;
    _definition.imageOn->SetEnabled(isOn);
    _definition.imageOff->SetEnabled(!isOn);
    // Undoes an earlier Hide as well, so giving the switch a state also makes it visible.
    GetObject().SetActive(true);
}

void UIMenu::OnCreate() {
    _hapticToggle->OnToggle().Subscribe(*this, switchHaptics);
}

void UIMenu::OnFirstFrame() {
    if (Haptics::IsSupported())
        _hapticToggle->Show(DataManager::IsHapticOn());
    else
        _hapticToggle->Hide();
}

void UISetting::OnCreate() {
    _definition.hapticToggle->OnToggle().Subscribe(*this, switchHaptics);
    _definition.aboutButton->Clicks().Subscribe(*this, [this] { setAboutShowing(true); });
    _definition.privacyButton->Clicks().Subscribe(*this, [] { VornKit::Current().ShowConsentDialog(); });
    const auto opens = [this](const Ref<Button>& button, Link link) {
        // The link is captured by value, because the parameter is gone by the time a click
        // arrives.
        button->Clicks().Subscribe(*this, [link] { Links::Open(link); });
    };
    opens(_definition.twitterButton, Link::Twitter);
    opens(_definition.instagramButton, Link::Instagram);
    opens(_definition.facebookButton, Link::Facebook);
    opens(_definition.youtubeButton, Link::YouTube);
    opens(_definition.vornButton, Link::Home);
    _definition.privacy->SetActive(VornKit::Current().GetConsentStatus() == ConsentStatus::Applies);
    _definition.tapTrigger->OnClick().Subscribe(*this, [this](const PointerEvent&) { OnTap(); });
    _definition.aboutWindowTrigger->OnClick().Subscribe(*this, [this](const PointerEvent&) { OnTapAboutWindow(); });
    setAboutShowing(false);
    // A panel that was built inactive is only created by its first Show.
    if (!_isShowing)
        Hide();
}

void UISetting::Show() {
    // Set before the object is activated, since the first activation may run OnCreate, which hides
    // the panel again while this is false.
    _isShowing = true;
    _definition.haptic->SetActive(Haptics::IsSupported());
    _definition.hapticToggle->Show(DataManager::IsHapticOn());
    GetObject().SetActive(true);
}

void UISetting::Hide() {
    GetObject().SetActive(false);
    _isShowing = false;
}

void UISetting::OnTap() {
    if (_isAboutShowing)
        setAboutShowing(false);
    else
        Hide();
}

void UISetting::setAboutShowing(bool isShowing) {
    _isAboutShowing = isShowing;
    _definition.aboutWindow->SetActive(isShowing);
}

void UICrossPromo::Show() {
    GetObject().SetActive(true);
    VornKit::Current().ShowCrossPromo(GetObject());
}

} // namespace Keldor
