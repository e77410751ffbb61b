#pragma once

#include "engine/services/AdService.h"

namespace gm {

class Settings;

// Ads with no network behind them. An ad that is shown stays pending until the player's panel finishes it or, under
// any policy but Ask, until the next frame.
class SandboxAds : public AdService {
public:
    enum class Ad { None, Video, Interstitial };
    enum class Policy { Ask, Reward, Skip, NoAds };

    explicit SandboxAds(const Settings& settings) : settings_(settings) {}

    void Initialize(std::string_view applicationKey, std::string_view userId, Listener listener) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsVideoAvailable() const override;
    void ShowVideo() override;
    bool IsInterstitialReady() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    Ad Pending() const { return pending_; }
    bool Paused() const { return paused_; }
    // Closes the pending ad, if there is one.
    void Finish(bool watchedToTheEnd);
    void Update();

    Policy policy = Policy::Ask;

private:
    bool CanShow() const;
    void Raise(AdNotice::Kind kind, std::string detail = {}) const;

    const Settings& settings_;
    Listener listener_;
    Ad pending_ = Ad::None;
    bool interstitialLoaded_ = false;
    bool paused_ = false;
};

}  // namespace gm
