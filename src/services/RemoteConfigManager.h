#pragma once

#include <string>

namespace Keldor::RemoteConfigManager {

struct ConfigData {
    /// Recorded as the user property "ab_pattern".
    std::string abPattern;
    /// Seconds until the complete screen offers its plain continue button.
    float dayCompleteCancelDelay = 1.8f;
    /// Seconds until the free reward's screen shows its close button.
    float cancelDelay = 2;
    /// The day whose completion opens the review dialog.
    int reviewDialogDay = 2;
    /// Free rewards are offered unless this is 0.
    int fReward = 1;
};

/// The first result stays for the whole run: the defaults, if the kit is not initialised by then.
const ConfigData& LoadRemoteData();

} // namespace Keldor::RemoteConfigManager
