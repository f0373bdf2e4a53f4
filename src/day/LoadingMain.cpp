/*
 * Spins an image while it waits for the advertising service or for a time limit, then runs the
 * install bookkeeping, shows the banner and loads the day scene, once.
 */
#include "day/LoadingMain.h"

#include "day/DayController.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/NativeCalls.h"
#include "platform/VornKit.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/DataManager.h"
#include "services/RemoteConfigManager.h"

#include <ctime>

namespace Keldor::Loading {
namespace {

constexpr float SpinDegreesPerSecond = -180;

/// As yyyyMMddHH.
std::string utcHourNow() {
    const auto now = static_cast<std::time_t>(Time::UtcNow());
    std::tm date{};
    gmtime_r(&now, &date);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 prints as 03.
    return fmt::format("{:04}{:02}{:02}{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour);
}

} // namespace

void LoadingMain::OnFirstFrame() {
    VornKit::Current().OnAdServiceInitialized().Subscribe(*this, [this](Unit) { _isAdServiceReady = true; });
}

void LoadingMain::OnUpdate() {
    _waitSec += Time::Delta();
    _definition.loadingImage->Rotate({0, 0, SpinDegreesPerSecond * Time::Delta()});
    // With the default limits, a service ready after 0.4 seconds still waits until 1 second, and
    // one that never reports lets the screen go on at 10.
    const bool isDue = (_isAdServiceReady && _waitSec >= _definition.minWaitSec) || _waitSec >= _definition.maxWaitSec;
    // The exchange is reached only when due, and keeps later frames from calling onNext again
    // while the scene loads.
    if (isDue && !std::exchange(_isDone, true))
        onNext();
}

void LoadingMain::onNext() {
    AnalyticsSink& analytics = AnalyticsSink::Current();
    // Kept in a local because the version is stored below, before the last use of this answer.
    const bool isFirstRun = DataManager::InstallVersion().empty();
    if (isFirstRun) {
        const std::string version = NativeCalls::Current().ApplicationVersion();
        DataManager::SetInstallVersion(version);
        analytics.SetUserProperty("install_version", version);
        analytics.SetUserProperty("install_time", utcHourNow());
    }
    analytics.SetUserProperty("ab_pattern", RemoteConfigManager::LoadRemoteData().abPattern);
    if (isFirstRun)
        AnalyticsManager::Instance().LogInstall();
    AdManager::Instance().ShowBanner();
    Scenes::LoadAsync(Day::DayController::SceneName).Detach(*this);
}

} // namespace Keldor::Loading
