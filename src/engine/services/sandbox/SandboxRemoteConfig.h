#pragma once

#include <map>

#include "engine/services/AnalyticsService.h"

namespace gm {

class DataFolder;

// Remote values that come from a JSON object in the data folder, if the player has put one there.
class SandboxRemoteConfig : public RemoteConfigService {
public:
    static constexpr std::string_view FileName = "remote.json";

    explicit SandboxRemoteConfig(const DataFolder& folder) : folder_(folder) {}

    void SetDefault(std::string_view key, std::string_view value) override { defaults_[std::string(key)] = value; }
    FetchStatus Fetch() override;
    void Activate() override { active_ = fetched_; }
    std::string Value(std::string_view key) const override;

    // Gives later fetches a value, whatever the file says.
    void Serve(std::string_view key, std::string_view value) { served_[std::string(key)] = value; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const DataFolder& folder_;
    Values defaults_, served_, fetched_, active_;
};

}  // namespace gm
