/*
 * Holds the registries of commands, state fields, conditions and frame hooks, and runs one script
 * line against them. Constants in other files fill the registries while the program starts up;
 * Execute then looks up the first word, checks that the game runs if the command needs it, and
 * lets the command read its own arguments.
 */
#include "playtest/Registry.h"

#include <nlohmann/json.hpp>

#include "playtest/Game.h"

namespace gm::playtest {

std::map<std::string_view, const Command*>& Command::All() {
    // Created on first call, because the order in which constants of different files are
    // initialised is not fixed. A plain global might be used before it exists.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

std::map<std::string_view, StateField::Read>& StateField::All() {
    static std::map<std::string_view, Read> fields;
    return fields;
}

std::vector<Condition::Holds>& Condition::All() {
    static std::vector<Holds> conditions;
    return conditions;
}

std::vector<FrameHook::Run>& FrameHook::All() {
    static std::vector<Run> hooks;
    return hooks;
}

Json Execute(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word("a command");
    const auto command = Command::All().find(name);
    if (command == Command::All().end()) Fail("there is no command \"{}\"", name);
    if (command->second->when == Command::When::Running) Game::I().RequireRunning();
    Json answer = Json::object();
    command->second->run(arguments, answer);
    // Only the command knows how many words it takes, so leftovers show after it has run. The line
    // then fails, but what the command did stays done.
    if (!arguments.Empty()) Fail("\"{}\" is more than {} takes", arguments.Rest(), name);
    return answer;
}

}  // namespace gm::playtest
