#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "playtest/Arguments.h"

// What the tool can do. Each piece announces itself with a constant of one of these types in its own file.
namespace gm::playtest {

using Json = nlohmann::json;

// A command fails by throwing; see Fail. What it puts into the answer is sent along with "ok".
struct Command {
    enum class When { Running, Always };
    using Run = void (*)(Arguments& arguments, Json& answer);

    Command(std::string_view name, Run run, When when = When::Running) : run(run), when(when) { All()[name] = this; }
    static std::map<std::string_view, const Command*>& All();

    Run run;
    When when;
};

// A member of the answer to `state`. Reading it must not change the game.
struct StateField {
    using Read = Json (*)();

    StateField(std::string_view name, Read read) { All()[name] = read; }
    static std::map<std::string_view, Read>& All();
};

// `until NAME` ends when any condition holds for that name.
struct Condition {
    using Holds = bool (*)(std::string_view name);

    explicit Condition(Holds holds) { All().push_back(holds); }
    static std::vector<Holds>& All();
};

// Runs before every frame.
struct FrameHook {
    using Run = void (*)();

    explicit FrameHook(Run run) { All().push_back(run); }
    static std::vector<Run>& All();
};

// Runs one line of a script, and gives what the command added to the answer.
Json Execute(std::string_view line);

}  // namespace gm::playtest
