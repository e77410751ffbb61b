#include "engine/services/sandbox/SandboxAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/services/Platform.h"
#include "engine/storage/DataFolder.h"

namespace gm {

void SandboxAnalytics::SetUserId(std::string_view id) { SetUserProperty("user_id", id); }

void SandboxAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collecting_) return;
    properties_[std::string(name)] = value;
    Record("property", {std::string(name), {{"value", std::string(value)}}});
}

void SandboxAnalytics::SetVisitTimeout(int seconds) { SetUserProperty("visit_timeout", std::to_string(seconds)); }

void SandboxAnalytics::LogEvent(AnalyticsEvent event) {
    if (!collecting_) return;
    Record("event", event);
    if (events_.size() == MostEventsKept) events_.pop_front();
    events_.push_back(std::move(event));
}

void SandboxAnalytics::TrackRevenue(std::string_view eventToken, double revenue, std::string_view currency,
                                    std::string_view transactionID) {
    revenues_.push_back(revenue);
    Record("attribution",
           {std::string(eventToken),
            {{"revenue", revenue}, {"currency", std::string(currency)}, {"transaction", std::string(transactionID)}}});
}

void SandboxAnalytics::Record(std::string_view kind, const AnalyticsEvent& entry) const {
    using Json = nlohmann::ordered_json;
    Json line = {{"time", FormatDate(Platform::I().Now())}, {kind, entry.name}};
    for (const auto& parameter : entry.parameters)
        std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (folder_.SizeOf(JournalName) + text.size() > JournalLimit) folder_.Rename(JournalName, OlderJournalName);
    // An entry that finds no room on the disk is not worth troubling the player with.
    folder_.Append(JournalName, text);
}

}  // namespace gm
