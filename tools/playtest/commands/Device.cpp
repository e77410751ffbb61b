// Commands that stand in for the device and the services.
#include "engine/data/Parse.h"
#include "engine/scene/World.h"
#include "engine/services/Settings.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/Preferences.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

void Set(Arguments& arguments, Json&) {
    const std::string key = arguments.Word("a key"), value = arguments.Rest();
    // A value that reads as an int is stored as one, and anything else as a string, so `set level
    // 5` and `set level five` write different types.
    if (int number = 0; Parse(value, number)) return Platform::I().Prefs().SetInt(key, number);
    Platform::I().Prefs().SetString(key, value);
}

void Remote(Arguments& arguments, Json&) {
    const std::string key = arguments.Word("a key");
    Platform::I().Sandbox().remoteConfig.Serve(key, arguments.Rest());
}

void Setting(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("a setting");
    Platform::I().Config().Override(name, arguments.Rest());
}

void Ads(Arguments& arguments, Json&) {
    // The position of the word is cast to the policy, so the words must stay in the order of the
    // enum's values. The same goes for `store`.
    Platform::I().Sandbox().ads.policy =
        static_cast<SandboxAds::Policy>(arguments.Choice({"ask", "reward", "skip", "none"}));
}

void Store(Arguments& arguments, Json&) {
    Platform::I().Sandbox().store.policy =
        static_cast<SandboxStore::Policy>(arguments.Choice({"ask", "buy", "cancel"}));
}

// The absence reaches the game as a single frame of that length, not as many short ones.
// Preferences are flushed between losing and regaining focus, so they are written out before the
// time passes.
void Away(Arguments& arguments, Json&) {
    const double seconds = arguments.Seconds();
    World::SetFocus(false);
    Platform::I().Prefs().Flush();
    World::SetFocus(true);
    Game::I().Step(seconds);
}

void Size(Arguments& arguments, Json&) {
    // Goes through a copy and the command-line reader, so a size is checked just as at the start,
    // and a bad one fails before the window changes.
    Options sized = Game::I().options;
    sized.Read(std::vector<std::string>{"--size", arguments.Word("a size such as 1024x768")});
    Game::I().Resize(sized.width, sized.height);
}

void Restart(Arguments& arguments, Json&) {
    std::vector<std::string> words;
    while (!arguments.Empty()) words.push_back(arguments.Word("an option"));
    double closedFor = 0;
    // The first word may be the number of seconds the game stays closed: `restart 3600 --seed 2`
    // comes back an hour later with another seed. If it is no number, it is read as an option.
    if (!words.empty() && Parse(words.front(), closedFor)) words.erase(words.begin());
    Options next = Game::I().options;
    // Counts from the simulated clock, so time spent in this run is kept. It is set before the
    // words are read, so an explicit `--date` wins.
    next.date = Platform::I().Now() + std::llround(closedFor * TicksPerSecond);
    next.Read(words);
    if (next.data != Game::I().options.data || next.script != Game::I().options.script)
        Fail("a restart keeps the data folder and the script");
    // Just leaves the request, and only after the checks, so a refused restart changes nothing.
    // The current run is not ended here.
    Game::I().nextRun = next;
}

using enum Command::When;

const Command commands[] = {
    {"set", Set, Always},     {"remote", Remote, Always},   {"setting", Setting, Always}, {"ads", Ads, Always},
    {"store", Store, Always}, {"restart", Restart, Always}, {"size", Size, Always},       {"away", Away}};

}  // namespace
}  // namespace gm::playtest
