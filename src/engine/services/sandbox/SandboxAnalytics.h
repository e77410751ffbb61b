#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/services/AnalyticsService.h"
#include "engine/storage/Preferences.h"

namespace gm {

class DataFolder;

// Analytics and attribution that go no further than a journal in the data folder, one JSON object a line.
// A full journal becomes the older one, so the two together stay below twice the limit.
// The journal keeps no more than the disk does: what is logged under a transaction of the preferences (a paid action)
// is written once its changes are stored, and dropped if it takes them back. Outside one, a line is written at once.
class SandboxAnalytics : public AnalyticsService, public AttributionService, private Preferences::Follower {
public:
    static constexpr std::string_view JournalName = "events.jsonl";
    static constexpr std::string_view OlderJournalName = "events.older.jsonl";
    static constexpr size_t JournalLimit = size_t{256} * 1024;
    static constexpr size_t MostEventsKept = 2000;
    // Lines wait only for a disk that refuses the changes they came with; past this many, the oldest go.
    static constexpr size_t MostLinesWaiting = 2000;

    SandboxAnalytics(const DataFolder& folder, Preferences& preferences);
    SandboxAnalytics(const SandboxAnalytics&) = delete;
    SandboxAnalytics& operator=(const SandboxAnalytics&) = delete;
    ~SandboxAnalytics() override;

    bool CheckDependencies() override { return available; }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetVisitTimeout(int seconds) override;
    void LogEvent(AnalyticsEvent event) override;
    void TrackRevenue(std::string_view eventToken, double revenue, std::string_view currency,
                      std::string_view transactionID) override;

    // The latest events of this run that have reached the journal, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    const std::map<std::string, std::string>& UserProperties() const { return properties_; }
    // The revenue of each purchase tracked in this run.
    const std::vector<double>& Revenues() const { return revenues_; }

    bool available = true;

private:
    // A line of the journal as it was logged, with the transactions open then, waiting for them to be stored.
    struct Waiting {
        int depth;
        std::string text;
        std::optional<AnalyticsEvent> event;
    };

    void Keep(std::string_view kind, const AnalyticsEvent& entry, bool isEvent = false);
    void Write(Waiting line);
    void Ended(int depth, bool takenBack) override;
    void Stored() override;

    const DataFolder& folder_;
    Preferences& preferences_;
    std::deque<Waiting> waiting_;
    std::deque<AnalyticsEvent> events_;
    std::map<std::string, std::string> properties_;
    std::vector<double> revenues_;
    bool collecting_ = false;
};

}  // namespace gm
