/*
 * Plays the part of an advertisement and consent kit, with behaviour taken from settings.
 * Readiness is worked out from the settings and the real clock at each question, so a changed
 * setting counts at once. Both kinds of advertisement run through adTask, which lets one show at a
 * time and reports to the callbacks of its request. The banner, the dialogs and the promotion tile
 * are built from panel templates and do not depend on initialisation.
 */
#include "platform/DesktopKit.h"

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "platform/KitPanels.h"
#include "platform/Plug.h"

namespace Keldor {
namespace {

constexpr int DisplayErrorCode = 1;

KitSettings::Advertisement readAdvertisement(const DataNode& node) {
    return {.isReady = node["IsReady"].Bool(), .failsToDisplay = node["FailsToDisplay"].Bool()};
}

template <class Callback, class... Args>
void report(const Callback& callback, const Args&... args) {
    // A request may leave callbacks empty, and those are passed over.
    if (callback)
        Guarded([&] { callback(args...); });
}

} // namespace

VornKit& VornKit::Current() {
    return PluggedOr<VornKit, DesktopKit>();
}

KitSettings KitSettings::Load() {
    constexpr FloatLimits Seconds{.min = 0};
    const DataNode kit = DataNode::Load("Kit.json");
    return {.initializes = kit["Initializes"].Bool(),
            .initializeAfter = kit["InitializeAfterSeconds"].Float(Seconds),
            .firstInterstitialAfter = kit["Interstitial"]["FirstAfterSeconds"].Float(Seconds),
            .interstitialInterval = kit["Interstitial"]["IntervalSeconds"].Float(Seconds),
            .rewardAfter = kit["Rewarded"]["PaysAfterSeconds"].Float(Seconds),
            .interstitial = readAdvertisement(kit["Interstitial"]),
            .rewarded = readAdvertisement(kit["Rewarded"]),
            .hasBanner = kit["HasBanner"].Bool(),
            .hasCrossPromo = kit["HasCrossPromo"].Bool(),
            .consentStatus = kit["ConsentStatus"].Enum<ConsentStatus>(),
            .remoteVariables = kit["RemoteVariables"]};
}

bool DesktopKit::isInitialized() const {
    // No flag records the start: with initializeAfter at 2 this turns true at 2 seconds, and
    // raising the setting later turns it false again.
    return settings.initializes && Time::RealNow() >= settings.initializeAfter;
}

Observable<> DesktopKit::OnAdServiceInitialized() {
    // Whether to answer at once or to wait is decided when this method is called, not when the
    // result is subscribed to.
    if (isInitialized())
        return Observable<>([](const Observer<>& observer) { observer.EmitLast(); });
    // While the initializes setting is off, this goes on checking each frame and emits nothing.
    return EveryFrame().Where([this](Unit) { return isInitialized(); }).First();
}

std::optional<DataNode> DesktopKit::RemoteVariables() const {
    return isInitialized() ? std::optional(settings.remoteVariables) : std::nullopt;
}

bool DesktopKit::isAvailable(const KitSettings::Advertisement& ad) const {
    return ad.isReady && isInitialized() && !_isShowingAd;
}

bool DesktopKit::IsInterstitialReady() const {
    // The first wait counts from the start of the run, later ones from the end of the last
    // interstitial. With an interval of 30, one that closed at 100 makes the next due at 130.
    const double due = _lastInterstitialTime ? *_lastInterstitialTime + settings.interstitialInterval
                                             : settings.firstInterstitialAfter;
    return isAvailable(settings.interstitial) && Time::RealNow() >= due;
}

bool DesktopKit::IsRewardReady() const {
    return isAvailable(settings.rewarded);
}

void DesktopKit::ShowInterstitial(ShowAdRequest request, int) {
    // Readiness is not asked here, so an interstitial that is not yet due still shows. The
    // _lifetime member is declared last, and so is destroyed before the members that the task
    // uses.
    adTask(AdKind::Interstitial, std::move(request)).Detach(_lifetime);
}

void DesktopKit::ShowReward(ShowAdRequest request, int) {
    adTask(AdKind::Rewarded, std::move(request)).Detach(_lifetime);
}

// The request is taken by value because the coroutine uses its callbacks after the caller has
// returned.
Task<> DesktopKit::adTask(AdKind kind, ShowAdRequest request) {
    const bool isRewarded = kind == AdKind::Rewarded;
    const std::string adUnitId(EnumName(kind));
    // A refused request gets this one callback, and the advertisement already showing is not
    // disturbed.
    if (_isShowingAd || (isRewarded ? settings.rewarded : settings.interstitial).failsToDisplay) {
        report(request.onFailedToDisplay, adUnitId, DisplayErrorCode);
        co_return;
    }
    // Set before onDisplayed is reported, so that a callback which asks for another advertisement
    // is refused.
    _isShowingAd = true;
    report(request.onDisplayed, adUnitId);
    co_await AdCard::Show(isRewarded ? KitPanelPath::Rewarded : KitPanelPath::Interstitial, settings.rewardAfter,
                          [&] { report(request.onReceivedReward, adUnitId); });
    // The time and the flag are both settled before onHidden, so that a callback which asks for
    // the next advertisement finds them up to date. A rewarded one does not restart the
    // interstitial interval.
    if (!isRewarded)
        _lastInterstitialTime = Time::RealNow();
    _isShowingAd = false;
    report(request.onHidden, adUnitId);
}

void DesktopKit::ShowBanner() {
    const auto build = Resources::Load<Template<AdBanner>>(KitPanelPath::Banner);
    // A banner that is already up is kept, so repeated calls do not add a second.
    if (settings.hasBanner && build && !_banner)
        _banner = Instantiate(build);
}

void DesktopKit::SetBannerBackground(Color color) {
    // The color is not kept for later: without a banner, the call has no effect on one shown
    // afterwards.
    if (_banner)
        _banner->SetBackground(color);
}

void DesktopKit::ShowConsentDialog() {
    // The answer goes into _hasConsent alone, and GetConsentStatus still returns the setting.
    KitDialog::Open(KitPanelPath::Consent,
                    {.title = "Privacy",
                     .message = "May ads be chosen for you?\nEither way, nothing about\nyou leaves this device.",
                     .confirmText = "Allow",
                     .cancelText = "Decline",
                     .onClose = [this](bool isAllowed) { _hasConsent = isAllowed; }});
}

void DesktopKit::ShowCrossPromo(SceneObject& holder) {
    const auto build = Resources::Load<Template<Button>>(KitPanelPath::CrossPromo);
    // Calling again for the holder of the latest tile leaves that tile as it is.
    if (!settings.hasCrossPromo || !build || (_crossPromo && _crossPromo->Parent() == &holder))
        return;
    Button& tile = Instantiate(build, &holder.GetTransform());
    tile.GetWidget().Arrange();
    tile.Clicks().Subscribe(tile, [] { Links::Open(Link::Home); });
    _crossPromo = tile.GetObject();
}

void DesktopKit::ShowDebugger() {
    KitDialog::Open(KitPanelPath::Debugger, {.title = "Kit debugger", .message = statusText(), .cancelText = "Close"});
}

// An empty _hasConsent reads as "not asked", which keeps it apart from a refusal. While an
// advertisement is showing, both kinds read as not ready.
std::string DesktopKit::statusText() const {
    const auto yesOrNo = [](bool isTrue) { return isTrue ? "yes" : "no"; };
    return fmt::format("Initialised: {}\nInterstitial ready: {}\nRewarded ready: {}\nBanner shown: {}\n"
                       "Consent status: {}\nConsent given: {}\nLast level completed: {}",
                       yesOrNo(isInitialized()), yesOrNo(IsInterstitialReady()), yesOrNo(IsRewardReady()),
                       yesOrNo(_banner.Get()), EnumName(settings.consentStatus),
                       _hasConsent ? yesOrNo(*_hasConsent) : "not asked", _lastLevelId);
}

} // namespace Keldor
