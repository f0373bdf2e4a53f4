/*
 * Shows advertisements through VornKit and reports back when they close. ShowInterstitial and
 * ShowReward each put the caller's callback in a shared Showing, and the lambdas of the request
 * hold it until the kit reports a hiding or a failure. The Async methods wrap the callback
 * versions in an Observable and await its first value.
 */
#include "services/AdManager.h"

#include "engine/core/Runtime.h"
#include "platform/VornKit.h"
#include "services/AnalyticsManager.h"
#include "services/SaveData.h"

namespace Keldor {
namespace {

using SaveData::AnalyticsData;

/// What the callbacks of one request share. It closes once, even if the kit reports both a failure and a hiding.
struct Showing {
    // The callback is taken out before it is called, so a second Close, even from inside the
    // callback, finds null and does nothing.
    void Close(bool result) {
        if (const auto callback = std::exchange(onClose, nullptr))
            callback(result);
    }

    std::function<void(bool)> onClose;
    // Read when the ad is hidden: a reward and then a hiding closes with true, a hiding alone with
    // false.
    bool isRewarded = false;
};

// Each lambda owns a share of `showing`. `kind` is kept as a bare pointer, so pass a literal.
ShowAdRequest requestThatCloses(const std::shared_ptr<Showing>& showing, const char* kind) {
    ShowAdRequest request;
    request.onHidden = [showing](const std::string&) { showing->Close(showing->isRewarded); };
    request.onFailedToDisplay = [showing, kind](const std::string& adUnitId, int errorCode) {
        Log::Warning("Failed To Display {} Ad :: Error = {} :: Ad Unit ID = {}", kind, errorCode, adUnitId);
        showing->Close(false);
    };
    return request;
}

} // namespace

AdManager& AdManager::Instance() {
    return Service<AdManager>();
}

void AdManager::ShowInterstitial(std::function<void()> onClose) {
    const auto showing = std::make_shared<Showing>();
    // Wrapping a null onClose would give a non-null function that throws std::bad_function_call
    // when Close calls it.
    if (onClose)
        showing->onClose = [onClose = std::move(onClose)](bool) { onClose(); };
    if (!VornKit::Current().IsInterstitialReady())
        return showing->Close(false);

    ShowAdRequest request = requestThatCloses(showing, "Inter");
    request.onDisplayed = [](const std::string&) {
        AnalyticsManager::Instance().LogImpressionInterstitial();
        ++AnalyticsData::Data().interImpressionCount;
        AnalyticsData::Data().Save();
    };
    VornKit::Current().ShowInterstitial(std::move(request), VornKit::NoLevel);
}

void AdManager::ShowReward(std::function<void(bool)> onClose, std::string logName) {
    const auto showing = std::make_shared<Showing>(std::move(onClose));
    if (!IsRewardReady())
        return showing->Close(false);

    ShowAdRequest request = requestThatCloses(showing, "Rewarded");
    request.onDisplayed = [](const std::string&) { AnalyticsManager::Instance().LogImpressionReward(); };
    // This only marks and counts the reward; the caller hears of it from onHidden.
    request.onReceivedReward = [showing, logName = std::move(logName)](const std::string&) {
        showing->isRewarded = true;
        ++AnalyticsData::Data().rewardReceiveCount;
        AnalyticsData::Data().Save();
        AnalyticsManager::Instance().LogReceiveReward(logName);
    };
    VornKit::Current().ShowReward(std::move(request), VornKit::NoLevel);
}

Task<> AdManager::ShowInterstitialAsync(CancellationToken token) {
    const Observable<> closing([this](Observer<> observer) { ShowInterstitial([observer] { observer.EmitLast(); }); });
    co_await closing.FirstAsync(token);
}

Task<bool> AdManager::ShowRewardAsync(std::string logName, CancellationToken token) {
    const Observable<bool> closing([this, logName](Observer<bool> observer) {
        // `logName` is copied, not moved: a capture is const in a lambda that is not mutable.
        ShowReward([observer](bool isRewarded) { observer.EmitLast(isRewarded); }, logName);
    });
    co_return co_await closing.FirstAsync(token);
}

bool AdManager::IsRewardReady() const {
    return VornKit::Current().IsRewardReady();
}

void AdManager::ShowBanner() {
    VornKit::Current().ShowBanner();
    VornKit::Current().SetBannerBackground(Color::White);
}

} // namespace Keldor
