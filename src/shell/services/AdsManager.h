#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"

namespace gm {

struct AdNotice;

// The one way to show ads. A result reaches its callback only once the game has focus again, which can be long
// after the request: wrap a callback that captures an object in WhileAlive.
class AdsManager : public SingletonMono<AdsManager> {
public:
    static AdsManager& Instance() { return I(); }

    // The callback learns whether the reward was earned. The location names the button, for analytics.
    void ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> callback);
    bool IsVideoReady() const;

    // The callback runs when the flow may go on: at once, unless an interstitial is due and loaded.
    void ShowInterstitial(Callback callback);
    // Loads one ahead of its use.
    void RequestInterstitial();
    // Restarts the pause between interstitials.
    void OnResetTimer();

private:
    void Started() override;
    void Update() override;
    void FocusChanged(bool focused) override;
    void Quitting() override;

    bool IsInterstitialDue() const;
    void OnNotice(const AdNotice& notice);
    Routine IEWaitVideoClose();
    Routine IEWaitIntersClose();
    void EndVideo(bool rewarded);
    void EndInterstitial();

    std::function<void(bool)> OnVideoClosed;
    Callback OnCloseInter;
    bool isRewarded = false;
    float timeShowInter = 0;
};

}  // namespace gm
