#pragma once

#include <deque>
#include <optional>
#include <string>

namespace gm::playtest {

// The commands to run, without comments and blank lines. In a file, `include PATH` stands for another file's.
class Script {
public:
    struct Line {
        std::string text;
        // "file:line"; empty on standard input.
        std::string place;
    };

    // An empty path means standard input, which has nothing to skip.
    Script(const std::string& path, int commandsToSkip);

    std::optional<Line> Next();

private:
    void Load(const std::string& path, int depth);

    bool interactive_;
    std::deque<Line> lines_;
};

}  // namespace gm::playtest
