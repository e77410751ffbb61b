#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsService.h"

namespace gm {

// The values that can be tuned from afar. Each reads as its default until analytics is ready,
// and a number also when the remote side gives nothing usable. A text that it does not define is then empty.
class RemoteValues {
public:
    struct Number {
        std::string_view key;
        int fallback;
    };

    struct RemoteKey {
        static constexpr std::string_view VersionCurrent = "version_current", LockUpdate = "lock_update";
        static constexpr std::string_view APPID_IOS = "appid_ios", APPID_ANDROID = "appid_android";
    };

    // The first fetch has ended, however it went.
    bool IsInit = false;

    // Hands the defaults to the service, then fetches.
    void Init();
    void FetchDataAsync();
    void FetchComplete(RemoteConfigService::FetchStatus status);

    int64_t GetLongValue(std::string_view key, int64_t fallback) const;
    std::string GetStringValue(std::string_view key, std::string_view fallback) const;
    bool GetBooleanValue(std::string_view key, bool fallback) const;
    // 0 when there is no value.
    double GetDoubleValue(std::string_view key) const;

    // Seconds between interstitials, and the overall level up to which there are none.
    int TimeShowInter() const;
    int LevelShowInter() const;
    bool isStopShowInter() const;
    bool isTutorial_SkipAd() const;

    bool isSaleX2() const;
    // The gem pack that is doubled from the start.
    int GetIDPackX2() const;
    // How many results pass between two sale popups.
    int ShowPackInGame() const;
    int Rate_Show_Popup() const;
    bool isTest_IAP() const;

    // A won level pays the base, plus an amount for each chapter and each overall level before it.
    int base_CoinWin() const;
    int base_CoinMapWin() const;
    int xCoin_Win() const;
    bool isRandom_Fragments() const;

    bool isLock_Skill() const;
    bool isLockLuckyCard() const;
    bool isLockFeature() const { return false; }
    bool isShowATT() const;
    int LevelShowATT() const;

    std::string appid_ios() const;
    std::string appid_android() const;

private:
    int Get(Number number) const { return static_cast<int>(GetLongValue(number.key, number.fallback)); }
    bool IsOn(Number number) const { return GetLongValue(number.key, number.fallback) == 1; }
};

}  // namespace gm
