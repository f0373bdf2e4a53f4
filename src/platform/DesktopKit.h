#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Ref.h"
#include "platform/VornKit.h"

namespace Keldor {

class AdBanner;

/// How the desktop's kit behaves; times are real seconds. As constructed it is initialised and has no advertisement.
struct KitSettings {
    struct Advertisement {
        bool isReady = false;
        bool failsToDisplay = false;
    };

    /// Reads Kit.json.
    static KitSettings Load();

    bool initializes = true;
    /// From the start of the run, like the next.
    float initializeAfter = 0;
    float firstInterstitialAfter = 0;
    /// From the end of one interstitial until the next is ready.
    float interstitialInterval = 0;
    /// How long a rewarded card must stay open to pay.
    float rewardAfter = 3;
    Advertisement interstitial, rewarded;
    bool hasBanner = false, hasCrossPromo = false;
    ConsentStatus consentStatus = ConsentStatus::DoesNotApply;
    DataNode remoteVariables = DataNode::Parse("{}");
};

/// A kit with no network behind it, which shows cards of its own. Tools and tests may change
/// `Service<DesktopKit>().settings` at any time. In a run without the cards' templates an advertisement lasts one
/// frame, and pays.
class DesktopKit : public VornKit {
public:
    Observable<> OnAdServiceInitialized() override;
    std::optional<DataNode> RemoteVariables() const override;

    bool IsInterstitialReady() const override;
    void ShowInterstitial(ShowAdRequest request, int level) override;
    bool IsRewardReady() const override;
    void ShowReward(ShowAdRequest request, int level) override;
    void ShowBanner() override;
    void SetBannerBackground(Color color) override;

    ConsentStatus GetConsentStatus() const override { return settings.consentStatus; }
    void ShowConsentDialog() override;
    void ShowCrossPromo(SceneObject& holder) override;
    void ShowDebugger() override;
    void LogLevelComplete(const std::string& levelId) override { _lastLevelId = levelId; }

    bool IsShowingAd() const { return _isShowingAd; }

    KitSettings settings;

private:
    enum class AdKind { Interstitial, Rewarded };

    bool isInitialized() const;
    bool isAvailable(const KitSettings::Advertisement& ad) const;
    std::string statusText() const;
    Task<> adTask(AdKind kind, ShowAdRequest request);

    bool _isShowingAd = false;
    std::optional<double> _lastInterstitialTime;
    std::optional<bool> _hasConsent;
    Ref<AdBanner> _banner;
    Ref<SceneObject> _crossPromo;
    std::string _lastLevelId = "none";
    Lifetime _lifetime;
};

} // namespace Keldor
