#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gm {

struct AdNotice {
    enum class Kind {
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialOpened,
        InterstitialClosed,
        VideoOpened,
        VideoClosed,
        VideoAvailabilityChanged,
        VideoStarted,
        VideoEnded,
        VideoRewarded,
        VideoShowFailed,
    };

    Kind kind;
    // The reason for a failure, the reward or the new availability, in words for the log.
    std::string detail;
};

// Rewarded videos and interstitials. Every ad shown ends in its Closed or its ShowFailed notice, and a video that
// earned its reward says so before it closes.
class AdService {
public:
    using Listener = std::function<void(const AdNotice&)>;

    virtual ~AdService() = default;

    // The listener is kept until the next call, so it should hold its owner weakly.
    virtual void Initialize(std::string_view applicationKey, std::string_view userId, Listener listener) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace gm
