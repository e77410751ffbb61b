#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/Ticks.h"

namespace gm::playtest {

// The command line.
struct Options {
    // Empty for a new temporary folder.
    std::string data;
    int width = 1280, height = 720;
    int64_t seed = 1;
    Ticks date = *ParseDate("2027-01-04T09:00:00");
    std::string language = "en";
    // Empty for standard input.
    std::string script;

    // What a restart hands to the next run: how many commands are done, and whether the data folder is temporary.
    int commandsDone = 0;
    bool discardData = false;

    // Changes the options that the words name.
    void Read(std::span<const std::string> words);
    std::vector<std::string> Words() const;

private:
    bool Set(std::string_view name, const std::string& value);
};

}  // namespace gm::playtest
