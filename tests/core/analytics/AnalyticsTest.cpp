/*
 * Runs the analytics manager against the sandbox services and checks which remote values it
 * accepts and what its events carry. A test changes the sandbox in the callback it hands to
 * Restart, so the new session starts with the changed service. Events are read back as text
 * through LastEvent, which shows just the newest one, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "core/analytics/AnalyticsManager.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

class Analytics : public CoreFixture {
protected:
    static AnalyticsManager& Manager() { return AnalyticsManager::instance(); }
    static Sandboxes& Sandbox() { return Platform::I().Sandbox(); }
};

TEST_F(Analytics, RemoteValuesCountOnlyWhenTheyAreUsable) {
    Restart(0, [] {
        // The 1.5 and the 2 are turned down, which leaves 60 and no sale, while 70 and 12.7 are
        // taken as served.
        for (auto [key, value] : {std::pair{"time_show_inter", "1.5"},
                                  {"sale_x2", "2"},
                                  {"base_coin_win", "70"},
                                  {"version_current", "12.7"}})
            Sandbox().remoteConfig.Serve(key, value);
    });
    const RemoteValues& remote = Manager().remote;
    EXPECT_EQ(remote.TimeShowInter(), 60);
    EXPECT_FALSE(remote.isSaleX2());
    EXPECT_TRUE(remote.isLock_Skill());
    EXPECT_EQ(MatchState::GetCoinReward(0, 0), 70);
    EXPECT_EQ(remote.GetDoubleValue(RemoteValues::RemoteKey::VersionCurrent), 12.7);
    EXPECT_EQ(remote.appid_android(), "");
}

TEST_F(Analytics, AnUnavailableServiceDropsEventsAndLeavesTheDefaults) {
    Restart(0, [] {
        // With the service down the served 70 is not picked up, and base_CoinWin stays at 1500.
        Sandbox().analytics.available = false;
        Sandbox().remoteConfig.Serve("base_coin_win", "70");
    });
    Data().AddKrell(5, "Gift");
    EXPECT_EQ(LastEvent(), "");
    EXPECT_EQ(Manager().remote.base_CoinWin(), 1500);
    EXPECT_EQ(Manager().remote.appid_android(), "org.example.galemask");
}

TEST_F(Analytics, EventsCarryThePlayersProgress) {
    Data().saveData.playedDay = 4;
    Data().SaveGameData();
    Restart();
    EXPECT_EQ(Sandbox().analytics.UserProperties().at("playDayTotal"), "4");
    DataManager::SetMapCurrent(2);
    MatchState::SetDif(1);
    ConfigDataManager::Hero(0).AddLevel();

    Manager().iapPurchased("gems");
    EXPECT_EQ(LastEvent(), "iapPurchased item_id=gems dayLogin=4 hero_id=0 level=28");
    // The text form would read the same for a level sent as a string, so the stored type is
    // checked as well.
    EXPECT_TRUE(std::holds_alternative<int64_t>(Sandbox().analytics.Events().back().parameters.back().value));
    Manager().winrate(31, "win");
    EXPECT_EQ(LastEvent(), "winrate level=31 status=win dif=hard firstWinCount= level_hero=1");
    Manager().hero_profile(0, 31);
    EXPECT_EQ(LastEvent(), "hero_profile level=31 hero_0=1");

    // Neither of the next two calls may send anything, hero_profile because the tutorial is on, so
    // this event is still the newest.
    Manager().winrateTournament("lose");
    Manager().videoAds("");
    TutorialState::isTutorial = true;
    Manager().hero_profile(0, 31);
    EXPECT_EQ(LastEvent(), "winrate_tournament level=Round_1_16 status=lose");
}

}  // namespace
}  // namespace gm
