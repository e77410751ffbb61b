/*
 * Reads remote values from a file in the data folder, with served_ taking precedence, and looks
 * keys up among the active values before the defaults.
 */
#include "engine/services/sandbox/SandboxRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace gm {

RemoteConfigService::FetchStatus SandboxRemoteConfig::Fetch() {
    // With exceptions off, broken JSON gives a discarded value, which is no object either. A
    // missing file counts as an empty object and succeeds.
    const auto file = nlohmann::json::parse(folder_.Read(FileName).value_or("{}"), nullptr, false);
    if (!file.is_object()) {
        Log::Warning("{} is not a JSON object", folder_.PathOf(FileName));
        return FetchStatus::Error;
    }
    fetched_ = served_;
    // emplace leaves existing keys alone, so a served value beats the file's. A number such as 5
    // is kept as the text "5".
    for (const auto& [key, value] : file.items())
        fetched_.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    return FetchStatus::Success;
}

std::string SandboxRemoteConfig::Value(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_})
        if (const auto entry = values->find(key); entry != values->end()) return entry->second;
    return {};
}

}  // namespace gm
