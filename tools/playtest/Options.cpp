/*
 * Turns command-line words into options and back again. Read walks the words and hands each name
 * with its value to Set, which answers false for an unknown name or a bad value, and Read then
 * fails with the usage text. Words writes the same form, so its result can be fed to Read to
 * rebuild the options for a following run.
 */
#include "playtest/Options.h"

#include "engine/data/Parse.h"
#include "playtest/Arguments.h"

namespace gm::playtest {
namespace {

constexpr std::string_view Usage =
    "playtest [--data DIR] [--size WxH] [--seed N] [--date 2027-01-04T09:00:00] [--language en] [SCRIPT]";

}  // namespace

void Options::Read(std::span<const std::string> words) {
    // Options take two words, and a word without leading dashes is the script: `--seed 7 a.txt`
    // sets the seed to 7 and the script to a.txt. If a name is the last word, the step to its
    // value reaches the end and the read fails.
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (!name.starts_with("--")) {
            script = name;
        } else if (++word == words.end() || !Set(name, *word)) {
            Fail("{} is not understood. Usage: {}", name, Usage);
        }
    }
}

bool Options::Set(std::string_view name, const std::string& value) {
    if (name == "--data") return Parse(value, data);
    if (name == "--seed") return Parse(value, seed);
    if (name == "--language") return Parse(value, language);
    if (name == "--commands-done") return Parse(value, commandsDone);
    if (name == "--discard-data") return Parse(value, discardData);
    if (name == "--size") {
        // Takes exactly two positive numbers, so `1280x720` passes while `1280`, `0x720` and
        // `1x2x3` are refused.
        const auto sides = Split(value, "x");
        return sides.size() == 2 && Parse(sides[0], width) && Parse(sides[1], height) && width > 0 && height > 0;
    }
    // Names that matched nothing above also end here: they give no date and so are refused.
    const auto parsed = name == "--date" ? ParseDate(value) : std::nullopt;
    if (parsed) date = *parsed;
    return parsed.has_value();
}

std::vector<std::string> Options::Words() const {
    // clang-format off
    return {"--data", data,
            "--size", fmt::format("{}x{}", width, height),
            "--seed", std::to_string(seed),
            "--date", FormatDate(date),
            "--language", language,
            "--commands-done", std::to_string(commandsDone),
            "--discard-data", discardData ? "true" : "false",
            script};
    // clang-format on
}

}  // namespace gm::playtest
