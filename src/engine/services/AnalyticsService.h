#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gm {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// Events and user properties. Nothing is recorded until collection is switched on.
class AnalyticsService {
public:
    static constexpr std::string_view LoginEvent = "login";
    static constexpr std::string_view SignUpMethodProperty = "sign_up_method";

    virtual ~AnalyticsService() = default;

    // Whether the service has all it needs on this device.
    virtual bool CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // The idle time after which a new visit starts.
    virtual void SetVisitTimeout(int seconds) = 0;
    virtual void LogEvent(AnalyticsEvent event) = 0;
};

// Values that can be tuned without a new build. Fetched values count only once they are activated.
class RemoteConfigService {
public:
    enum class FetchStatus { Success, Throttled, Error, Pending };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefault(std::string_view key, std::string_view value) = 0;
    virtual FetchStatus Fetch() = 0;
    virtual void Activate() = 0;
    // Empty for a key that has neither a value nor a default.
    virtual std::string Value(std::string_view key) const = 0;
};

// Tells advertisers which of their players paid.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void TrackRevenue(std::string_view eventToken, double revenue, std::string_view currency,
                              std::string_view transactionID) = 0;
};

}  // namespace gm
