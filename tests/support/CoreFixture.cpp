/*
 * Boots, steps and quits the game's core for a test, and reads the sandbox's analytics log back as
 * text to compare. A listener clears the static selection state and the clock before each test,
 * since these outlive a fixture. Both kinds of restart quit the world, replace the platform under
 * it and boot again, in that order.
 */
#include "support/CoreFixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/match/Selection.h"
#include "core/timers/TrueTime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/services/sandbox/Sandboxes.h"

namespace gm {
namespace {

// Every test starts with the chosen level, the tutorial flags and the clock as a new process has them.
struct FreshSelection : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        CampaignSelection::MapSelected = CampaignSelection::LevelSelected = -1;
        ChapterOpponents::ListEnemyId.clear();
        TutorialState::isTutorial = TutorialState::isTutorialUI = false;
        TrueTime::ForgetTime();
    }
};

// Registered while the program's globals are initialised, so no test has to ask for it. The
// listener list takes ownership of the object.
const bool freshSelection = (testing::UnitTest::GetInstance()->listeners().Append(new FreshSelection), true);

}  // namespace

std::string CoreFixture::LastEvent() {
    const auto& events = Platform::I().Sandbox().analytics.Events();
    if (events.empty()) return {};
    std::string text = events.back().name;
    for (const AnalyticsParameter& parameter : events.back().parameters)
        std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    return text;
}

std::vector<std::string> CoreFixture::EarnedAt(std::string_view items) {
    std::vector<std::string> locations;
    for (const AnalyticsEvent& event : Platform::I().Sandbox().analytics.Events()) {
        if (event.name != "earn_virtual_currency") continue;
        std::string item, location;
        for (const AnalyticsParameter& parameter : event.parameters) {
            const auto* text = std::get_if<std::string>(&parameter.value);
            if (text && parameter.name == "itemsID") item = *text;
            if (text && parameter.name == "location") location = *text;
        }
        // An event without a text itemsID leaves the item empty, which only an empty prefix
        // matches.
        if (item.starts_with(items)) locations.push_back(location);
    }
    return locations;
}

std::vector<std::string> CoreFixture::Earnings(size_t from) {
    std::vector<std::string> earnings;
    for (const AnalyticsEvent& event : Platform::I().Sandbox().analytics.Events()) {
        if (event.name != "earn_virtual_currency") continue;
        std::map<std::string, std::string> texts;
        for (const AnalyticsParameter& parameter : event.parameters)
            if (const auto* text = std::get_if<std::string>(&parameter.value)) texts[parameter.name] = *text;
        // Only text parameters were collected, so a missing or numeric one shows as an empty
        // string here.
        earnings.push_back(fmt::format("{} {} {}", texts["itemsID"], texts["value"], texts["location"]));
    }
    // Clamped, so that a start of 5 among 3 earnings gives an empty list instead of erasing past
    // the end.
    earnings.erase(earnings.begin(), earnings.begin() + static_cast<std::ptrdiff_t>(std::min(from, earnings.size())));
    return earnings;
}

void CoreFixture::Step(double seconds) {
    Platform::I().Update(seconds);
    World::Step(seconds);
}

void CoreFixture::Run(double seconds) {
    // Rounds to whole frames: half a second is 30 frames of a sixtieth, and 0.005 seconds is none.
    for (long frames = std::lround(seconds / Time::FrameSeconds); frames > 0; --frames) Step(Time::FrameSeconds);
}

void CoreFixture::Restart(Ticks later, const std::function<void()>& beforeBoot) {
    Quit();
    RestartPlatform(later);
    if (beforeBoot) beforeBoot();
    Boot();
}

void CoreFixture::RestartAfterKill() {
    // Read before quitting, because whatever the game writes as it quits must not survive a kill.
    const StoredFiles stored = ReadStoredFiles();
    Quit();
    RestartPlatform(0, stored);
    Boot();
}

void CoreFixture::Boot() {
    // Frames of no length, so that a test starts at a round time.
    Step(0);
    Template::Find("scenes/parts/Core").Instantiate();
    ConfigDataManager::I().Init([] { Data().Init(); });
    Step(0);
    Step(0);
}

void CoreFixture::Quit() {
    World::Quit();
    // The main user is held statically, so it is cleared by hand once the world has quit.
    CurrentUser::SetMain(nullptr);
}

}  // namespace gm
