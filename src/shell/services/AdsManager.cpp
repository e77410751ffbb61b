/*
 * Passes requests for rewarded videos and interstitials to the platform's ad service and turns its
 * notices into callbacks. A request parks its callback in a member before the ad opens, OnNotice
 * receives what becomes of the ad, and a close starts a routine that waits for focus before the
 * callback runs. Interstitials are also held back by a countdown, which restarts after one has
 * closed and after a rewarded video.
 */
#include "shell/services/AdsManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AdService.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "shell/audio/AudioManager.h"

namespace gm {
namespace {

AdService& Service() { return Platform::I().Ads(); }

bool IsSwitchedOn(const std::string& testSwitch) { return Platform::I().Config().Flag("ads/" + testSwitch); }

}  // namespace

void AdsManager::Started() {
    const std::string applicationKey = Platform::I().Config().Text("ads/applicationKey");
    // The handler holds a Ref and tests it at each notice, so one that comes when the manager is
    // gone is dropped.
    Service().Initialize(applicationKey, Platform::I().DeviceId(),
                         [self = Ref<AdsManager>(this)](const AdNotice& notice) {
                             if (self) self->OnNotice(notice);
                         });
    Log::Debug("AdsManager init");
}

void AdsManager::Update() {
    // Unscaled time keeps the countdown going while the game is frozen at a time scale of zero. It
    // ends at or just below zero, and IsInterstitialDue accepts both.
    if (timeShowInter > 0) timeShowInter -= Time::UnscaledDelta();
}

void AdsManager::FocusChanged(bool focused) { Service().SetPaused(!focused); }

void AdsManager::Quitting() { StoredInt{"first_session"}.Set(1); }

bool AdsManager::IsVideoReady() const { return Service().IsVideoAvailable(); }

void AdsManager::ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> callback) {
    const bool cheating = IsSwitchedOn("isCheatVideo") || IsSwitchedOn("TestAPK");
    // A request that is refused must not take the place of a video that is still running.
    if (cheating || !IsVideoReady()) {
        // Under either test flag the reward is reported as earned with no video shown; otherwise
        // the missing video is reported as not earned.
        if (callback) callback(cheating);
        return;
    }
    OnVideoClosed = std::move(callback);
    // The flag outlives each video, so without this a video that is closed early would pay out on
    // the strength of an earlier one.
    isRewarded = false;
    AudioManager::I().StopMusic();
    AnalyticsManager::I().videoAds(location);
    AnalyticsManager::I().LogEvent("show_video");
    Service().ShowVideo();
}

void AdsManager::RequestInterstitial() {
    if (!Service().IsInterstitialReady() && !IsSwitchedOn("isCheatInter")) Service().LoadInterstitial();
}

void AdsManager::ShowInterstitial(Callback callback) {
    if (IsInterstitialDue() && Service().IsInterstitialReady()) {
        // Stored before the ad is shown, so that a notice arriving during the call already finds
        // it.
        OnCloseInter = std::move(callback);
        Service().ShowInterstitial();
    } else if (callback) {
        callback();
    }
}

bool AdsManager::IsInterstitialDue() const {
    if (DataManager::I().totalIapPurchased() > 0 || IsSwitchedOn("TestAPK")) return false;
    // The level must be above the remote limit, not just reach it: with a limit of 3, a total
    // level of 3 shows nothing and 4 does.
    return MatchState::GetTotalLevel() > AnalyticsManager::I().remote.LevelShowInter() && timeShowInter <= 0;
}

void AdsManager::OnResetTimer() { timeShowInter = static_cast<float>(AnalyticsManager::I().remote.TimeShowInter()); }

void AdsManager::OnNotice(const AdNotice& notice) {
    using enum AdNotice::Kind;
    Log::Debug("Ad notice {} {}", NameOf(notice.kind), notice.detail);
    switch (notice.kind) {
        // A failed show ends at once, with no wait for focus, and leaves the countdown as it is.
        case InterstitialShowFailed: EndInterstitial(); break;
        case InterstitialClosed: Start(IEWaitIntersClose()); break;
        case VideoEnded:
        // The closing routine reads this flag only once the game has focus, so a reward notice
        // that follows the close still counts if it comes before then.
        case VideoRewarded: isRewarded = true; break;
        case VideoClosed:
            Start(IEWaitVideoClose());
            AudioManager::I().PlayMusic();
            break;
        case VideoShowFailed:
            EndVideo(false);
            AudioManager::I().PlayMusic();
            break;
        default: break;
    }
}

Routine AdsManager::IEWaitVideoClose() {
    while (!World::HasFocus()) co_await NextFrame{};
    // The video counts as watched in the same commit as whatever it pays for.
    const PaidAction paid;
    if (isRewarded) {
        DataManager::I().AddAdReward();
        // A rewarded video also restarts the pause before the next interstitial; one that earned
        // nothing leaves it alone.
        OnResetTimer();
    }
    EndVideo(isRewarded);
}

Routine AdsManager::IEWaitIntersClose() {
    while (!World::HasFocus()) co_await NextFrame{};
    EndInterstitial();
    OnResetTimer();
    AnalyticsManager::I().LogEvent("show_inter");
}

// The callbacks are taken out first: each runs once, and may well ask for the next ad.
void AdsManager::EndVideo(bool rewarded) {
    if (const auto callback = std::exchange(OnVideoClosed, nullptr)) callback(rewarded);
}

void AdsManager::EndInterstitial() {
    // A second closing notice finds the member empty and does nothing.
    if (const auto callback = std::exchange(OnCloseInter, nullptr)) callback();
}

GM_COMPONENT(AdsManager);

}  // namespace gm
