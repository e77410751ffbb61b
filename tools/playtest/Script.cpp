/*
 * Supplies the commands of a script one by one, from a file or from standard input. A file is read
 * whole at the start, with its includes put in place, so a missing include fails before the first
 * command runs. Standard input is read line by line, as Next is called.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "playtest/Arguments.h"

namespace gm::playtest {
namespace {

constexpr int DeepestInclude = 8;

// A "#" inside a word, as in a colour tag, starts no comment.
std::string WithoutComment(const std::string& line) {
    // The added space lets a "#" at the very start of the line count as a comment too. Where
    // neither pattern is found, both searches give npos and the whole line stays.
    const std::string padded = ' ' + line;
    return Arguments(padded.substr(0, std::min(padded.find(" #"), padded.find("\t#")))).Rest();
}

}  // namespace

Script::Script(const std::string& path, int commandsToSkip) : interactive_(path.empty()) {
    if (interactive_) {
        // Whatever is not read ahead is still there for the run after a restart.
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        return;
    }
    Load(path, 0);
    // Counts commands after includes are expanded and comments dropped. The clamp keeps the range
    // valid: skipping 9 of 5 commands leaves none.
    lines_.erase(lines_.begin(), lines_.begin() + std::clamp<ptrdiff_t>(commandsToSkip, 0, std::ssize(lines_)));
}

std::optional<Script::Line> Script::Next() {
    // Blank and comment lines are passed over here. At the end of the input the queue below is
    // empty as well, so the caller gets nullopt.
    for (std::string line; interactive_ && std::getline(std::cin, line);)
        if (std::string text = WithoutComment(line); !text.empty()) return Line{std::move(text)};
    if (lines_.empty()) return std::nullopt;
    Line next = std::move(lines_.front());
    lines_.pop_front();
    return next;
}

void Script::Load(const std::string& path, int depth) {
    std::ifstream file(path);
    if (!file) Fail("{} cannot be read", path);
    // The script itself has depth 0, so eight nested includes pass and the ninth fails. This is
    // what ends a file that includes itself.
    if (depth > DeepestInclude) Fail("{} includes itself", path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        const std::string text = WithoutComment(line);
        if (text.empty()) continue;
        if (Arguments words(text); words.Word("a command") == "include") {
            // A relative path starts from the folder of the including file, not from the working
            // directory. The included commands join the queue at this point, ahead of the rest of
            // this file.
            Load(std::filesystem::path(path).parent_path() / words.Rest(), depth + 1);
        } else {
            lines_.push_back({text, fmt::format("{}:{}", path, number)});
        }
    }
}

}  // namespace gm::playtest
