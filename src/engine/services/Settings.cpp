/*
 * Loads the settings file into one JSON tree at construction and answers typed lookups from it.
 * The readers go through Get, which turns a failed lookup into a logged error and an empty value,
 * so only construction can stop the game. Override changes the tree in memory and leaves the file
 * as it was.
 */
#include "engine/services/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace gm {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FileName = "settings.json";

// A JSON pointer starts with a slash, so "ads/applicationKey" becomes "/ads/applicationKey".
Json::json_pointer PointerTo(std::string_view name) { return Json::json_pointer(fmt::format("/{}", name)); }

}  // namespace

Settings::Settings() {
    const auto text = Assets::Read(FileName);
    if (!text)
        throw std::runtime_error(fmt::format("The assets are missing: there is no {}", Assets::FullPath(FileName)));
    try {
        values_ = std::make_unique<Json>(Json::parse(*text));
    } catch (const Json::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", Assets::FullPath(FileName), failure.what()));
    }
}

// Defined here because the header only forward-declares the JSON type, which must be complete to
// be deleted.
Settings::~Settings() = default;

// Both a missing name and a wrong type throw inside the try, and give "", false, 0 or an empty
// group.
template <class T>
T Settings::Get(std::string_view name) const {
    try {
        return values_->at(PointerTo(name)).get<T>();
    } catch (const Json::exception& failure) {
        Log::Error("{}: {}: {}", FileName, name, failure.what());
        return {};
    }
}

std::string Settings::Text(std::string_view name) const { return Get<std::string>(name); }

bool Settings::Flag(std::string_view name) const { return Get<bool>(name); }

double Settings::Number(std::string_view name) const { return Get<double>(name); }

std::vector<std::string> Settings::Names(std::string_view group) const {
    std::vector<std::string> names;
    for (const auto& [name, value] : Get<Json::object_t>(group)) names.push_back(name);
    return names;
}

// An override of true becomes a flag and 12 a number, which Text would then refuse; a plain word
// is not JSON and is stored as a text.
void Settings::Override(std::string_view name, std::string_view value) {
    (*values_)[PointerTo(name)] = Json::accept(value) ? Json::parse(value) : Json(value);
}

}  // namespace gm
