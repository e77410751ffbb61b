/*
 * Writes analytics and revenue as journal lines, held back while a preferences transaction is
 * open. Keep builds each line and either writes it or queues it with the current depth. The
 * preferences then call Ended, which drops or re-labels queued lines, and Stored, which writes
 * them out. Events join events_ only in Write, so that list matches what was sent to the journal.
 */
#include "engine/services/sandbox/SandboxAnalytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/services/Platform.h"
#include "engine/storage/DataFolder.h"

namespace gm {

SandboxAnalytics::SandboxAnalytics(const DataFolder& folder, Preferences& preferences)
    : folder_(folder), preferences_(preferences) {
    preferences_.Follow(this);
}

// The preferences must not call back into an object that is gone.
SandboxAnalytics::~SandboxAnalytics() { preferences_.Follow(nullptr); }

void SandboxAnalytics::SetUserId(std::string_view id) { SetUserProperty("user_id", id); }

void SandboxAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collecting_) return;
    properties_[std::string(name)] = value;
    Keep("property", {std::string(name), {{"value", std::string(value)}}});
}

void SandboxAnalytics::SetVisitTimeout(int seconds) { SetUserProperty("visit_timeout", std::to_string(seconds)); }

void SandboxAnalytics::LogEvent(AnalyticsEvent event) {
    if (collecting_) Keep("event", event, true);
}

void SandboxAnalytics::TrackRevenue(std::string_view eventToken, double revenue, std::string_view currency,
                                    std::string_view transactionID) {
    // Revenue does not depend on the collection switch, and it is counted here at once, even if
    // its line has to wait.
    revenues_.push_back(revenue);
    Keep("attribution",
         {std::string(eventToken),
          {{"revenue", revenue}, {"currency", std::string(currency)}, {"transaction", std::string(transactionID)}}});
}

// The line carries the time it was logged at, however long it waits.
void SandboxAnalytics::Keep(std::string_view kind, const AnalyticsEvent& entry, bool isEvent) {
    using Json = nlohmann::ordered_json;
    // The ordered JSON type keeps the time at the start of the line; plain nlohmann::json would
    // sort the keys.
    Json line = {{"time", FormatDate(Platform::I().Now())}, {kind, entry.name}};
    for (const auto& parameter : entry.parameters)
        std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
    // Text that is not valid UTF-8 gets replacement characters, as the default handler would
    // throw.
    Waiting logged{preferences_.Depth(), line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n',
                   isEvent ? std::optional(entry) : std::nullopt};
    if (logged.depth == 0) return Write(std::move(logged));
    if (waiting_.size() == MostLinesWaiting) waiting_.pop_front();
    waiting_.push_back(std::move(logged));
}

void SandboxAnalytics::Write(Waiting line) {
    // The check counts the new line too: with 262,100 bytes in the journal, a line of 60 would
    // pass the limit of 262,144, so it starts a new journal.
    if (folder_.SizeOf(JournalName) + line.text.size() > JournalLimit) folder_.Rename(JournalName, OlderJournalName);
    // An entry that finds no room on the disk is not worth troubling the player with.
    folder_.Append(JournalName, line.text);
    // Properties and revenues carry no event and end here.
    if (!line.event) return;
    if (events_.size() == MostEventsKept) events_.pop_front();
    events_.push_back(std::move(*line.event));
}

// The lines of a transaction go with its changes: dropped when they are taken back, else joining the one around it.
void SandboxAnalytics::Ended(int depth, bool takenBack) {
    // If depth 2 is taken back, lines logged at 2 or deeper go and those at 1 stay.
    if (takenBack) std::erase_if(waiting_, [depth](const Waiting& line) { return line.depth >= depth; });
    // If depth 2 is kept, its lines move to 1. Once depth 1 ends they are at 0, where a later
    // transaction taken back cannot drop them, and they wait for Stored.
    for (Waiting& line : waiting_) line.depth = std::min(line.depth, depth - 1);
}

// Oldest first, so the waiting lines reach the journal in the order they were logged.
void SandboxAnalytics::Stored() {
    for (; !waiting_.empty(); waiting_.pop_front()) Write(std::move(waiting_.front()));
}

}  // namespace gm
