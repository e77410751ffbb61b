/*
 * Runs a playtest script line by line against one Game and writes one JSON answer per line to
 * standard output. Main reads the options, prepares the data folder and hands over to Play, which
 * loops over the script until it ends, a scripted command fails or the game asks for another run.
 * In the last case the process replaces itself with a fresh one that is told how many commands are
 * done.
 */
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/window/Folders.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "playtest/Script.h"

namespace gm::playtest {
namespace {

// Invalid UTF-8 is replaced instead of making dump throw, so odd text from the game cannot break
// an answer.
std::string OneLine(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// An exception from a command becomes an ordinary answer here, which keeps the loop in Play going.
// Assigning "ok" also turns a null result into an object.
Json Answer(const Script::Line& line) {
    try {
        Json answer = Execute(line.text);
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

// "ok" comes first, for whoever reads the answers by eye.
void Send(Json answer) {
    const bool ok = answer["ok"];
    answer.erase("ok");
    // The rest of the object is dumped and loses its opening brace: {"hp":5} becomes "hp":5} and
    // follows {"ok":true and a comma. An empty object leaves just the closing brace, so the comma
    // is dropped.
    std::cout << fmt::format(R"({{"ok":{}{}{})", ok, answer.empty() ? "" : ",", OneLine(answer).substr(1)) << std::endl;
}

void ReportFailure(const Script::Line& line, const std::string& error) {
    std::cerr << fmt::format("{}: {}: {}\nOn screen:\n", line.place, line.text, error);
    // Names that have no registered field are skipped.
    for (const std::string_view name : {"scene", "view", "dialogs", "top", "overlay", "fight", "buttons", "texts"})
        if (const auto field = StateField::All().find(name); field != StateField::All().end())
            std::cerr << fmt::format("  {}: {}\n", name, OneLine(field->second()));
}

struct Outcome {
    int status = EXIT_SUCCESS;
    std::optional<Options> nextRun;
};

Outcome Play(const Options& options) {
    Script script(options.script, options.commandsDone);
    Game game(options);
    // The count goes on from the earlier runs: with commandsDone at 3, the first line here is
    // number 4, and that is what the next run receives if this line asks for one.
    for (int done = options.commandsDone + 1; const auto line = script.Next(); ++done) {
        const Json answer = Answer(*line);
        Send(answer);
        // A failure ends the run when a script was named; otherwise it is just answered and the
        // next line is read.
        if (answer["ok"] == false && !options.script.empty()) {
            ReportFailure(*line, answer["error"]);
            return {EXIT_FAILURE};
        }
        if (!game.nextRun) continue;
        game.nextRun->commandsDone = done;
        break;
    }
    return {EXIT_SUCCESS, game.nextRun};
}

// Only a new process is free of everything that the last run left in memory.
[[noreturn]] void Restart(const Options& options) {
    std::vector<std::string> words = options.Words();
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    // The extra element stays null, which execv needs as the end of the list. The other pointers
    // refer into words, so words must not change after this.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    // execv returns only when it fails.
    execv("/proc/self/exe", argv.data());
    Fail("the tool cannot start itself again");
}

int Main(std::span<const std::string> words) {
    Options options;
    options.Read(words);
    Assets::SetRoot(FindAssetsFolder());
    std::optional<TemporaryFolder> temporary;
    if (options.data.empty()) {
        options.data = temporary.emplace().Path();
        options.discardData = true;
    }
    const Outcome outcome = Play(options);
    // Play has returned, so its Game is already destroyed. A successful restart runs no
    // destructors and skips the removal below, which leaves the data folder in place for the next
    // process.
    if (outcome.nextRun) Restart(*outcome.nextRun);
    // The flag decides this, not the temporary object, so a run that was given the folder by path
    // can remove it too.
    if (options.discardData) std::filesystem::remove_all(options.data);
    return outcome.status;
}

}  // namespace
}  // namespace gm::playtest

int main(int argc, char** argv) {
    try {
        return gm::playtest::Main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        // Failures of commands are caught in Answer; what arrives here comes from the setup, the
        // script or a restart.
        gm::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
