/*
 * Supplies tunable numbers, flags and app ids, from the remote service where it has a usable value
 * and from local defaults otherwise. Init registers the defaults and starts a fetch, and
 * FetchComplete activates what a successful one brought. The getters all end in ValueOr, which
 * tests the analytics manager's IsInit and not the one in this class. A named number uses one
 * table entry both as the service's default and as the local fallback, so the two cannot drift
 * apart.
 */
#include "core/analytics/RemoteValues.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/base/Log.h"
#include "engine/data/Parse.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace gm {
namespace {

namespace Remote {

using Number = RemoteValues::Number;

// Entries read through IsOn are flags for which only 1 means on: by default LockLuckyCard is on
// and StartSaleX2 is off, and a remote 2 would also read as off.
constexpr Number TimeShowInter{"time_show_inter", 60};
constexpr Number ShowInter{"show_inter", 0};
// This number and LockUpdate have no getter of their own. Their keys are public in RemoteKey, so
// callers can ask for them through GetLongValue with a fallback of their choice.
constexpr Number VersionCurrent{RemoteValues::RemoteKey::VersionCurrent, 0};
constexpr Number LockUpdate{RemoteValues::RemoteKey::LockUpdate, 0};
constexpr Number LockLuckyCard{"lock_luckycard", 1};
constexpr Number StartSaleX2{"sale_x2", 0};
constexpr Number Rate_Show_PopupFree{"rate_popup_free", 3};
constexpr Number Tutorial_SkipAd{"tutorial_skip_ad", 0};
constexpr Number Test_IAP{"test_iap", 0};
constexpr Number Random_Fragments{"random_fragment", 0};
constexpr Number BASE_COINLEVEL_WIN{"xcoin_win", 100};
constexpr Number BASE_COIN_WIN{"base_coin_win", 1500};
constexpr Number BASE_COINMAP_WIN{"base_coinmap_win", 500};
constexpr Number LOCK_SKILL{"lock_skill", 1};
constexpr Number ShowPackInGame{"show_pack_ingame", 5};
constexpr Number ShowATT{"show_att", 0};
constexpr Number LevleShowATT{"level_show_att", 1};
constexpr Number LOCK_FEATURE{"lock_feature", 1};
constexpr Number IDPackX2{"idpack_x2", 1};
constexpr Number LevelShowInter{"level_show_inter", 0};

// A new number has to be listed here as well, because Init registers just these entries. One left
// out would still reach its getter's fallback, but the service would have no default for it.
constexpr Number All[] = {TimeShowInter,
                          ShowInter,
                          VersionCurrent,
                          LockUpdate,
                          LockLuckyCard,
                          StartSaleX2,
                          Rate_Show_PopupFree,
                          Tutorial_SkipAd,
                          Test_IAP,
                          Random_Fragments,
                          BASE_COINLEVEL_WIN,
                          BASE_COIN_WIN,
                          BASE_COINMAP_WIN,
                          LOCK_SKILL,
                          ShowPackInGame,
                          ShowATT,
                          LevleShowATT,
                          LOCK_FEATURE,
                          IDPackX2,
                          LevelShowInter};

}  // namespace Remote

RemoteConfigService& Service() { return Platform::I().RemoteConfig(); }
std::string StoreId() { return Platform::I().Config().Text("app/storeId"); }
std::string PackageId() { return Platform::I().Config().Text("app/packageId"); }

template <class T>
T ValueOr(std::string_view key, T fallback) {
    const AnalyticsManager* analytics = AnalyticsManager::Existing();
    // A manager that does not exist counts as not ready, so values can be read at any point of
    // start-up.
    if (!analytics || !analytics->IsInit) return fallback;
    T value{};
    // The parsed value is used only when Parse succeeds; otherwise the caller's fallback stands,
    // not the zero that value started with.
    return Parse(Service().Value(key), value) ? value : fallback;
}

}  // namespace

void RemoteValues::Init() {
    // FetchComplete sets the flag, so once any fetch has ended, whoever started it, this does
    // nothing.
    if (IsInit) return;
    // The defaults go in ahead of the fetch, so they are in place whatever its outcome.
    for (const auto& [key, fallback] : Remote::All) Service().SetDefault(key, std::to_string(fallback));
    Service().SetDefault(RemoteKey::APPID_IOS, StoreId());
    Service().SetDefault(RemoteKey::APPID_ANDROID, PackageId());
    FetchDataAsync();
}

// Fetch hands back its status directly, so FetchComplete has run and IsInit is true by the time
// this returns.
void RemoteValues::FetchDataAsync() { FetchComplete(Service().Fetch()); }

void RemoteValues::FetchComplete(RemoteConfigService::FetchStatus status) {
    using enum RemoteConfigService::FetchStatus;
    switch (status) {
        case Success:
            // Only a successful fetch gets activated; the other outcomes just leave a line in the
            // log.
            Service().Activate();
            Log::Debug("Remote data loaded and ready (last fetch time {}).", FormatDate(Platform::I().Now()));
            break;
        case Throttled: Log::Debug("Fetch throttled"); break;
        case Error: Log::Debug("Fetch failed for unknown reason"); break;
        case Pending: Log::Debug("Latest Fetch call still pending."); break;
    }
    // Set for every status, so it must not be taken to mean that remote values are in use.
    IsInit = true;
}

// Behind all the named numbers and flags. Get narrows the result to int, while IsOn compares the
// full 64-bit value with 1.
int64_t RemoteValues::GetLongValue(std::string_view key, int64_t fallback) const { return ValueOr(key, fallback); }
// Parses the text as a bool, unlike the named flags, which are parsed as numbers.
bool RemoteValues::GetBooleanValue(std::string_view key, bool fallback) const { return ValueOr(key, fallback); }
double RemoteValues::GetDoubleValue(std::string_view key) const { return ValueOr(key, 0.0); }

std::string RemoteValues::GetStringValue(std::string_view key, std::string_view fallback) const {
    // The copy makes ValueOr work with std::string, so the caller gets text of its own and not a
    // view into the service.
    return ValueOr(key, std::string(fallback));
}

int RemoteValues::TimeShowInter() const { return Get(Remote::TimeShowInter); }
// A 1 under "show_inter" means stop, so the default of 0 answers false.
bool RemoteValues::isStopShowInter() const { return IsOn(Remote::ShowInter); }
bool RemoteValues::isLockLuckyCard() const { return IsOn(Remote::LockLuckyCard); }
bool RemoteValues::isSaleX2() const { return IsOn(Remote::StartSaleX2); }
int RemoteValues::Rate_Show_Popup() const { return Get(Remote::Rate_Show_PopupFree); }
bool RemoteValues::isTutorial_SkipAd() const { return IsOn(Remote::Tutorial_SkipAd); }
bool RemoteValues::isTest_IAP() const { return IsOn(Remote::Test_IAP); }
bool RemoteValues::isRandom_Fragments() const { return IsOn(Remote::Random_Fragments); }
int RemoteValues::xCoin_Win() const { return Get(Remote::BASE_COINLEVEL_WIN); }
int RemoteValues::base_CoinWin() const { return Get(Remote::BASE_COIN_WIN); }
int RemoteValues::base_CoinMapWin() const { return Get(Remote::BASE_COINMAP_WIN); }
bool RemoteValues::isLock_Skill() const { return IsOn(Remote::LOCK_SKILL); }
int RemoteValues::ShowPackInGame() const { return Get(Remote::ShowPackInGame); }
bool RemoteValues::isShowATT() const { return IsOn(Remote::ShowATT); }
int RemoteValues::LevelShowATT() const { return Get(Remote::LevleShowATT); }
int RemoteValues::GetIDPackX2() const { return Get(Remote::IDPackX2); }
int RemoteValues::LevelShowInter() const { return Get(Remote::LevelShowInter); }

// Falls back to the configured store id, the same text that Init registers as the service's
// default.
std::string RemoteValues::appid_ios() const { return GetStringValue(RemoteKey::APPID_IOS, StoreId()); }
std::string RemoteValues::appid_android() const { return GetStringValue(RemoteKey::APPID_ANDROID, PackageId()); }

}  // namespace gm
