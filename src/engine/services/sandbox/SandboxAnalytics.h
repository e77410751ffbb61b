#pragma once

#include <deque>
#include <map>

#include "engine/services/AnalyticsService.h"

namespace gm {

class DataFolder;

// Analytics and attribution that go no further than a journal in the data folder, one JSON object a line.
// A full journal becomes the older one, so the two together stay below twice the limit.
class SandboxAnalytics : public AnalyticsService, public AttributionService {
public:
    static constexpr std::string_view JournalName = "events.jsonl";
    static constexpr std::string_view OlderJournalName = "events.older.jsonl";
    static constexpr size_t JournalLimit = size_t{256} * 1024;
    static constexpr size_t MostEventsKept = 2000;

    explicit SandboxAnalytics(const DataFolder& folder) : folder_(folder) {}

    bool CheckDependencies() override { return available; }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetVisitTimeout(int seconds) override;
    void LogEvent(AnalyticsEvent event) override;
    void TrackRevenue(std::string_view eventToken, double revenue, std::string_view currency,
                      std::string_view transactionID) override;

    // The latest events of this run, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    const std::map<std::string, std::string>& UserProperties() const { return properties_; }
    // The revenue of each purchase tracked in this run.
    const std::vector<double>& Revenues() const { return revenues_; }

    bool available = true;

private:
    void Record(std::string_view kind, const AnalyticsEvent& entry) const;

    const DataFolder& folder_;
    std::deque<AnalyticsEvent> events_;
    std::map<std::string, std::string> properties_;
    std::vector<double> revenues_;
    bool collecting_ = false;
};

}  // namespace gm
