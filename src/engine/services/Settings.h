#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// The ids, keys, links and test switches of assets/settings.json, addressed like "ads/applicationKey".
// A setting that is missing or of another type is logged as an error, and reads as empty.
class Settings {
public:
    // Throws std::runtime_error when the file is missing or broken.
    Settings();
    ~Settings();

    std::string Text(std::string_view name) const;
    bool Flag(std::string_view name) const;
    double Number(std::string_view name) const;
    // The names inside a group, in alphabetical order.
    std::vector<std::string> Names(std::string_view group) const;

    // Replaces a setting for this run, for tests. The value is JSON, or else taken as a text.
    void Override(std::string_view name, std::string_view value);

private:
    template <class T>
    T Get(std::string_view name) const;

    std::unique_ptr<nlohmann::json> values_;
};

}  // namespace gm
