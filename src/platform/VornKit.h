#pragma once

#include "engine/async/Subject.h"
#include "engine/data/DataNode.h"

namespace Keldor {

class SceneObject;

/// What becomes of one advertisement. Any callback may be null. A reward comes before the hiding.
struct ShowAdRequest {
    std::function<void(const std::string& adUnitId)> onDisplayed, onReceivedReward, onHidden;
    std::function<void(const std::string& adUnitId, int errorCode)> onFailedToDisplay;
};

/// Whether the rules on consent apply to this user.
enum class ConsentStatus { Unknown, Applies, DoesNotApply };

/// The publisher's kit. It alone decides when an advertisement is ready. The game shows them through AdManager.
class VornKit {
public:
    static constexpr int NoLevel = -1;

    /// The DesktopKit, unless another is plugged in.
    static VornKit& Current();
    virtual ~VornKit() = default;

    /// Emits once, when the advertisement service is initialised: at once if it is, and perhaps never.
    virtual Observable<> OnAdServiceInitialized() = 0;
    /// Nothing until then.
    virtual std::optional<DataNode> RemoteVariables() const = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(ShowAdRequest request, int level) = 0;
    virtual bool IsRewardReady() const = 0;
    virtual void ShowReward(ShowAdRequest request, int level) = 0;
    virtual void ShowBanner() = 0;
    virtual void SetBannerBackground(Color color) = 0;

    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void ShowConsentDialog() = 0;
    /// Shows the kit's tile inside a widget of the game's, and leaves with it. Showing it again adds no second one.
    virtual void ShowCrossPromo(SceneObject& holder) = 0;
    virtual void ShowDebugger() = 0;
    virtual void LogLevelComplete(const std::string& levelId) = 0;
};

} // namespace Keldor
