// What the game has stored, sent and logged.
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/Preferences.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// Pairs names with functions that build JSON from the platform's current state, and hands those
// pairs to StateField. Passing functions rather than finished values means that each call reads
// the state afresh, as nothing is cached here. Stored preferences and event parameters both go
// through one variant conversion.
Json ToJson(const auto& variant) {
    // The held alternative picks the JSON type, so a number stays a number; an alternative that
    // Json cannot be built from fails to compile.
    return std::visit([](const auto& value) { return Json(value); }, variant);
}

Json Prefs() {
    // Without this, having no preferences would give null instead of {}.
    Json all = Json::object();
    for (const auto& [key, value] : Platform::I().Prefs().All()) all[key] = ToJson(value);
    return all;
}

Json Events() {
    Json all = Json::array();
    for (const AnalyticsEvent& event : Platform::I().Sandbox().analytics.Events()) {
        Json parameters = Json::object();
        for (const auto& [name, value] : event.parameters) parameters[name] = ToJson(value);
        // Pairs that each begin with a string become one object, not nested arrays.
        all.push_back({{"name", event.name}, {"params", parameters}});
    }
    return all;
}

Json Notifications() {
    Json all = Json::array();
    for (const LocalNotification& each : Platform::I().Sandbox().notifications.Pending())
        all.push_back({{"id", each.id}, {"title", each.title}, {"text", each.text}, {"time", FormatDate(each.time)}});
    return all;
}

const StateField fields[] = {{"prefs", Prefs},
                             {"events", Events},
                             {"notifications", Notifications},
                             {"links", [] { return Json(Platform::I().Sandbox().device.links); }},
                             {"date", [] { return Json(FormatDate(Platform::I().Now())); }},
                             {"errors", [] { return Json(Log::Errors()); }}};

}  // namespace
}  // namespace gm::playtest
