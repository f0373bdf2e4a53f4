#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Keldor {

/// Turns a request for an advertisement into exactly one close callback, and counts and logs what was shown and paid.
/// With none ready the callback comes at once. It may be null, and may come after its caller is gone: the tasks are
/// safe from that.
class AdManager {
public:
    static AdManager& Instance();

    void ShowInterstitial(std::function<void()> onClose);
    Task<> ShowInterstitialAsync(CancellationToken token = {});

    /// `logName` names the placement in the analytics.
    void ShowReward(std::function<void(bool isRewarded)> onClose, std::string logName);
    Task<bool> ShowRewardAsync(std::string logName, CancellationToken token = {});
    bool IsRewardReady() const;

    void ShowBanner();
};

} // namespace Keldor
