#pragma once

#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/services/AnalyticsService.h"
#include "support/PlatformFixture.h"

namespace gm {

// A new player's game with nothing on screen: the clock, the profile, analytics, the tables and the record.
class CoreFixture : public PlatformFixture {
protected:
    CoreFixture() : PlatformFixture(DataManager::HoldsSoundRecord) { Boot(); }
    ~CoreFixture() override { Quit(); }

    static DataManager& Data() { return DataManager::I(); }
    static CurrentUser& User() { return *CurrentUser::main(); }
    static MatchState& Match() { return MatchState::Current(); }
    // The latest analytics event, as "name a=1 b=2".
    static std::string LastEvent();
    // Where each earning was logged, the first first, of the items whose names begin so ("hero_" for fragments).
    static std::vector<std::string> EarnedAt(std::string_view items);
    // Every earning logged from the one at that place on, the first first, as "ITEM VALUE LOCATION".
    static std::vector<std::string> Earnings(size_t from = 0);

    static void Step(double seconds);
    static void Run(double seconds);
    // Quits in order, and starts again that much later. The action runs just before the core is created.
    void Restart(Ticks later = 0, const std::function<void()>& beforeBoot = {});
    // Ends the game as a kill would, with only what it has stored by now and nothing done as it quits, and starts it
    // again.
    void RestartAfterKill();

private:
    static void Boot();
    static void Quit();

    // The match state that the test's rules read until a game manager takes over, new for each test.
    MatchState match_;
};

}  // namespace gm
