// Shows everything that `list` knows, and finds fault with it.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "playtest/Sample.h"

namespace gm::playtest {
namespace {

// Some screens bring their parts in one after another, so each is looked at more than once.
constexpr double SecondsBetweenLooks[] = {1.5, 2};

std::set<std::string> Inspect(std::string_view name, const std::string& pictureFolder) {
    const size_t errorsBefore = Log::Errors().size();
    std::set<std::string> found;
    Execute(fmt::format("show {}", name));
    for (const double seconds : SecondsBetweenLooks) {
        Game::I().Run(seconds);
        const Json faults = Execute("get /faults")["value"];
        for (const Json& fault : faults) found.insert(fault.get<std::string>());
    }
    if (!pictureFolder.empty()) Execute(fmt::format("shot {}/{}.png", pictureFolder, name));
    found.insert(Log::Errors().begin() + static_cast<ptrdiff_t>(errorsBefore), Log::Errors().end());
    return found;
}

const Command tour("tour", [](Arguments& arguments, Json&) {
    const std::string pictureFolder = arguments.Rest();
    std::vector<std::string> complaints;
    for (const auto& [name, sample] : Sample::All())
        for (const std::string& found : Inspect(name, pictureFolder))
            complaints.push_back(fmt::format("{}: {}", name, found));
    if (!complaints.empty()) Fail("{}", fmt::join(complaints, "\n"));
});

}  // namespace
}  // namespace gm::playtest
