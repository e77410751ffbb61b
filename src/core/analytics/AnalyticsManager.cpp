/*
 * Brings the analytics service up and passes events and user properties on to it. Started checks
 * the service's dependencies and puts InitializeService off by a frame; that call sets IsInit,
 * which LogEvent and OnSetProperty both test. When the check fails, IsInit stays false for good.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/player/DataManager.h"
#include "engine/base/Log.h"
#include "engine/data/Parse.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/storage/Preferences.h"

namespace gm {
namespace {

constexpr int VisitTimeoutSeconds = 30 * 60;

AnalyticsService& Service() { return Platform::I().Analytics(); }

}  // namespace

void PushMessaging::OnInit() const { Log::Debug("Push messaging is ready"); }

Ticks AnalyticsManager::StoredDate::Get() const {
    Ticks date = 0;
    // Text that does not parse also reads as now, so a time span measured from it comes out near
    // zero.
    return Parse(Platform::I().Prefs().GetString(key), date) ? date : Platform::I().Now();
}

void AnalyticsManager::StoredDate::Set(Ticks date) const { Platform::I().Prefs().SetString(key, std::to_string(date)); }

void AnalyticsManager::Started() {
    if (!Service().CheckDependencies()) return Log::Error("Analytics is unavailable on this device");
    // A frame later, by when start-up has loaded the player record.
    After(0, [this] { InitializeService(); });
}

void AnalyticsManager::InitializeService() {
    // Set before the rest, because the sign-up property, the login event and the day count below
    // pass through the methods that test it.
    IsInit = true;
    Service().SetCollectionEnabled(true);
    OnSetProperty(AnalyticsService::SignUpMethodProperty, Platform::I().Config().Text("analytics/signUpMethod"));
    Service().SetUserId(Platform::I().DeviceId());
    Service().SetVisitTimeout(VisitTimeoutSeconds);
    LogEvent(AnalyticsService::LoginEvent);
    remote.FetchDataAsync();
    message.OnInit();
    Props_playDayTotal(DataManager::I().saveData.playedDay);
    Log::Debug("Analytics is ready");
}

void AnalyticsManager::LogEvent(Text name, std::vector<AnalyticsParameter> parameters) {
    if (IsInit) Service().LogEvent({std::move(name), std::move(parameters)});
}

void AnalyticsManager::OnSetProperty(const Text& key, const Text& value) {
    if (IsInit) Service().SetUserProperty(key, value);
}

GM_COMPONENT(AnalyticsManager);

}  // namespace gm
