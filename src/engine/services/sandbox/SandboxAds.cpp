/*
 * Plays the part of an ad network by raising the notices a real one would, with at most one ad
 * pending at a time. A show call opens the ad and leaves it pending; Finish closes it, called from
 * outside or by Update when the policy is not Ask. Initialize has to come first, since without a
 * listener no ad can be shown.
 */
#include "engine/services/sandbox/SandboxAds.h"

#include <utility>

#include "engine/services/Settings.h"

namespace gm {

using enum AdNotice::Kind;

void SandboxAds::Initialize(std::string_view, std::string_view, Listener listener) {
    listener_ = std::move(listener);
    Raise(VideoAvailabilityChanged, IsVideoAvailable() ? "available" : "not available");
}

bool SandboxAds::IsVideoAvailable() const { return CanShow(); }

void SandboxAds::ShowVideo() {
    if (!IsVideoAvailable()) return Raise(VideoShowFailed, "no video is available");
    // Set before the notices go out, so a listener that asks during them finds no other ad
    // available.
    pending_ = Ad::Video;
    Raise(VideoOpened);
    Raise(VideoStarted);
}

bool SandboxAds::IsInterstitialReady() const { return interstitialLoaded_ && CanShow(); }

// Stock is looked up on each load, and showing uses the loaded one up, so every interstitial needs
// a load of its own.
void SandboxAds::LoadInterstitial() {
    interstitialLoaded_ = policy != Policy::NoAds && settings_.Flag("ads/interstitialsInStock");
    if (!interstitialLoaded_) return Raise(InterstitialLoadFailed, "none is in stock");
    Raise(InterstitialReady);
}

void SandboxAds::ShowInterstitial() {
    if (!IsInterstitialReady()) return Raise(InterstitialShowFailed, "none is loaded");
    interstitialLoaded_ = false;
    pending_ = Ad::Interstitial;
    Raise(InterstitialOpened);
    Raise(InterstitialShowSucceeded);
}

void SandboxAds::Finish(bool watchedToTheEnd) {
    // Cleared before the notices, so a listener may show the next ad from the closing notice
    // without it being wiped here.
    const Ad finished = std::exchange(pending_, Ad::None);
    if (finished == Ad::Interstitial) Raise(InterstitialClosed);
    if (finished != Ad::Video) return;
    if (watchedToTheEnd) {
        Raise(VideoEnded);
        Raise(VideoRewarded, "1 reward");
    }
    Raise(VideoClosed);
}

void SandboxAds::Update() {
    // Reward finishes a video as watched; Skip and NoAds close it without a reward.
    if (policy != Policy::Ask) Finish(policy == Policy::Reward);
}

bool SandboxAds::CanShow() const { return listener_ && policy != Policy::NoAds && pending_ == Ad::None; }

void SandboxAds::Raise(AdNotice::Kind kind, std::string detail) const {
    if (listener_) listener_({kind, std::move(detail)});
}

}  // namespace gm
