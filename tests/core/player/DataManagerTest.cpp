/*
 * Checks how the player's record, balances, campaign marks, daily counters and tournament bracket
 * are changed, stored and read back. Tests act through DataManager or write raw preferences, then
 * restart to see what a new session makes of them. Restart is the orderly way, while
 * RestartAfterKill starts from what had reached the disk. Values out of range are brought back to
 * a usable one, and unreadable data is restored from a copy, set aside or drawn anew.
 */
#include <gmock/gmock.h>

#include "core/player/Offers.h"
#include "core/timers/TrueTime.h"
#include "engine/base/Log.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

using testing::HasSubstr;

class PlayerData : public CoreFixture {
protected:
    // The text is set inside the restart, so the new session is the one that reads it.
    void StartWith(const std::string& key, const std::string& text) {
        Restart(0, [&] { Prefs().SetString(key, text); });
    }
};

TEST_F(PlayerData, TheRecordIsStoredInItsExactForm) {
    // POSIX time zone strings reverse the sign, so ICT-7 is seven hours ahead of UTC and gives the
    // +07:00 in the stored times. It has to be set before any time is written out.
    setenv("TZ", "ICT-7", 1);
    EXPECT_TRUE(Data().firstLaunch);
    EXPECT_FALSE(Prefs().HasKey("SAVE_GAME_DATA"));
    Data().UpdateDailyMission(TypeMission::LOGIN, 2);
    Data().ClaimedDailyMission(TypeMission::CASINO);
    Data().EarnStone(2, 5, "Chest");
    Data().SpendKrell(200, "Shop");
    const std::string stored = Prefs().GetString("SAVE_GAME_DATA");
    // The comparison is exact, so key order and number format count too. Spending without funds
    // gives krell -200, and the daily tasks are ordered by number, 3 before 11, not as text.
    EXPECT_EQ(stored,
              R"({"playedDay_":0,"codeVersion":0,"stone_0":0,"stone_1":0,"stone_2":5,"stone_3":0,"stone_4":0,)"
              R"("stone_5":0,"stone_6":0,"isGetFreeVideoReward":false,"get_online_reward_counter_video":-1,)"
              R"("isUnlockAds":false,"get_online_reward_counter":-1,"freeRevival":0,"commonkey":0,"epickey":0,)"
              R"("krell":-200,"diamond":0,"buffgold":false,"dayLogin":0,"playedDay":0,"ratingCounter":0,)"
              R"("rewardVideoView":0,"doubleDailyTaskReward":false,"refreshDailyTaskReward":false,)"
              R"("dailyDiamondRemain":0,"morrakAdsWatched":0,"futureAdsWatched":0,"morrak3AdsWatched":0,)"
              R"("blueDorvanAdsWatched":0,"totalAdsWatched":0,"totalIapPurchased":0,)"
              R"("dailyTask":{"3":{"number":0,"isClaimed":true},"11":{"number":2,"isClaimed":false}},)"
              R"("lastHeroChoose":0,"lastLogin":"0001-01-01T00:00:00","lastFreeCasino":"2026-01-04T09:00:00+07:00",)"
              R"("starterPackTime":"2027-01-04T09:00:00+07:00"})");
    // An hour passes, so a record that refreshed its times on loading would no longer match.
    Restart(TicksPerHour);
    EXPECT_FALSE(Data().firstLaunch);
    EXPECT_EQ(Data().saveData.ToJson(), stored);
}

TEST_F(PlayerData, AChangeIsSavedThenAnnouncedThenLogged) {
    int notices = 0;
    Data().OnItemChange.Add(&Data(), [&] {
        // Only the first notice is checked, since later changes have other balances and events;
        // the rest are just counted. At that first notice the new balance is already stored, but
        // the last event is still the login.
        if (notices++ > 0) return;
        EXPECT_THAT(Prefs().GetString("SAVE_GAME_DATA"), HasSubstr(R"("diamond":30)"));
        EXPECT_EQ(LastEvent(), "login");
    });
    Data().AddDiamond(30, "Gift");
    EXPECT_EQ(LastEvent(), "earn_virtual_currency action= itemsID=gem value=30 location=Gift");
    // A negative amount is logged as spending, with the value turned positive to 4.
    Data().AddFragment(3, -4, "Shop");
    Data().EarnStone(0, 5, "cheat");
    EXPECT_EQ(LastEvent(), "spend_virtual_currency action= itemsID=hero_3 value=4 location=Shop");
    // Stone 7 does not exist, and the call must not take from stone 0. Reading stone -1 gives
    // stone 0, which still holds 5. The four changes since the listener was added make the four
    // notices.
    Data().SpendStone(7, 1, "Merge");
    EXPECT_EQ(Data().GetStone(-1), 5);
    EXPECT_EQ(notices, 4);
}

TEST_F(PlayerData, BalancesStopAtTheIntegerLimits) {
    // The second pass is the one that would overflow. Spending INT_MAX once leaves -2147483647, a
    // single step above INT_MIN, and the next spend has to stop there.
    for (int i = 0; i < 2; ++i) {
        Data().AddKrell(INT_MAX, "");
        Data().SpendDiamond(INT_MAX, "");
        Data().AddFragment(0, INT_MAX, "");
        User().lifeSystem.AddLife(INT_MAX);
    }
    EXPECT_EQ(Data().krell(), INT_MAX);
    EXPECT_EQ(Data().diamond(), INT_MIN);
    EXPECT_EQ(Data().GetFragment(0), INT_MAX);
    EXPECT_EQ(LifeSystemTask::LifeCurrent(), INT_MAX);
}

TEST_F(PlayerData, ADamagedRecordWithNoGoodCopyIsKeptAside) {
    const std::string torn = R"({"krell":5000,"diam)";
    Prefs().SetString("SAVE_GAME_DATA", torn);
    // Puts the torn text on the disk, so that the start after the kill finds it. No earlier
    // restart has left a good copy to fall back on.
    Prefs().Flush();
    RestartAfterKill();
    // The rest of what was stored is kept, and the player is told that only part of it was.
    EXPECT_EQ(Prefs().Started(), Preferences::Start::KeptInPart);
    EXPECT_EQ(Data().krell(), 0);
    EXPECT_TRUE(Data().firstLaunch);
    EXPECT_EQ(Prefs().GetString("SAVE_GAME_DATA.damaged"), torn);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("no good copy"), HasSubstr("kept under")));
}

TEST_F(PlayerData, ARecordWithOneBrokenByteComesBackFromTheLastGoodCopy) {
    Data().AddKrell(5000, "Gift");
    Data().EarnStone(1, 3, "Gift");
    // This start leaves the copy.
    Restart();
    const std::string sound = Prefs().GetString("SAVE_GAME_DATA");
    // Each pair swaps one byte and keeps the length. Most of the results are still valid JSON, so
    // parsing alone would not reveal the damage.
    const std::pair<std::string_view, std::string_view> breaks[] = {
        {R"({"playedDay_")", R"(["playedDay_")"},  // no longer JSON
        {R"("krell":)", R"("krelL":)"},            // a key name
        {R"("stone_1":)", R"("stone_2":)"},        // a key made into another
        {R"(:5000,)", R"(:5.00,)"},                // a number of the wrong type
        {R"("0001-01-01T00:00:00")", R"("0001-01-01T00:0x:00")"}};
    for (const auto& [from, to] : breaks) {
        // Each round starts from the sound text, so the breaks do not add up. The replace also
        // needs its pattern to be present, because a failed find would make it throw.
        std::string broken = sound;
        Prefs().SetString("SAVE_GAME_DATA", broken.replace(broken.find(from), from.size(), to));
        Prefs().Flush();
        RestartAfterKill();
        EXPECT_EQ(Prefs().Started(), Preferences::Start::Restored) << to;
        EXPECT_EQ(std::pair(Data().krell(), Data().GetStone(1)), std::pair(5000, 3)) << to;
        // Nothing is set aside under this key when a good copy could be restored.
        EXPECT_FALSE(Prefs().HasKey("SAVE_GAME_DATA.damaged"));
    }
    // The five breaks leave numbered files, and the last one bears the 5.
    EXPECT_EQ(ReadStoredFiles().count("preferences.damaged-5.db"), 1u);
}

TEST_F(PlayerData, NumbersOutsideTheIntRangeStopAtItsLimits) {
    StartWith("SAVE_GAME_DATA", R"({"krell":2147483648,"diamond":-2147483649,"epickey":9999999999,"commonkey":1e30,
                                    "lastHeroChoose":40,"dailyTask":{"x":1,"3":{"number":2147483648}},"unknown":1,"stone_2":4})");
    const GameSaveData& record = Data().saveData;
    // 2147483648 and -2147483649 are each one past the limit, and 1e30 is not even written as an
    // integer; all stop at the nearest limit.
    EXPECT_EQ(std::tuple(record.krell, record.diamond, record.epickey, record.commonkey),
              std::tuple(INT_MAX, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(record.lastHeroChoose, 0) << "a choice past the roster is the first hero, not the last";
    // Keys that are missing keep their first values, beside members whose names differ from theirs in one byte.
    EXPECT_EQ(std::pair(record.get_online_reward_counter, Data().GetStone(2)), std::pair(-1, 4));
    // The entry with key x is passed over without spoiling its neighbour, and none of these
    // repairs logs an error.
    EXPECT_EQ(Data().GetDailyMission(TypeMission::CASINO).number, INT_MAX);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(PlayerData, CampaignMarksUseTheirKeysAndStayInsideTheCampaign) {
    // The arguments are level, difficulty, map and star, in the same order as in the key. The two
    // calls below take level, difficulty and map.
    DataManager::SetStarLevel(3, 1, 2, 1);
    DataManager::SetCompletedLevel(10, 0, 0);
    DataManager::OnUnlockedLevel(4, 1, 9);
    for (auto key : {"campaign.star.level.3.dif.1.map2.st1", "campaign.complete.level.10.dif.0.map0",
                     "storymode.level.4.dif.1.map9"})
        EXPECT_EQ(Prefs().GetInt(key), 1) << key;
    for (auto key : {"campaign.target.map", "campaign.target.level", "campaign.target.map.hard", "player.current"})
        Prefs().SetInt(key, 77);
    Prefs().SetInt("campaign.target.level.hard", -2);
    // The 77 is cut to 10 for the normal map but to 9 for the hard one, and the level stops at 14.
    // The hard level of -2 becomes 0.
    EXPECT_EQ(std::pair(DataManager::MapCurrent(), DataManager::LevelCurrent()), std::pair(10, 14));
    EXPECT_EQ(std::pair(DataManager::MapHardCurrent(), DataManager::LevelHardCurrent()), std::pair(9, 0));
    EXPECT_EQ(MatchState::player(), 9);
}

TEST_F(PlayerData, TheDayResetsOnceItsTimerHasRunOut) {
    struct {
        const char* key;
        // The day does not simply clear everything: the chapter and super sale counters are filled
        // up to 3 and 50, while counter.salehero.3 and freegift_2 keep what they had.
        int before, after;
    } counters[] = {{"counter.chapter.9", 0, 3},
                    {"counter.supersale", 0, 50},
                    {"counter.salehero.3", 2, 2},
                    {"remaining.spin", 4, 0},
                    {"daily_freegift_3", 1, 0},
                    {"freegift_2", 4, 4},
                    {"freegift_3", 20, 0},
                    {"isCollectDailyGift", 1, 0},
                    {"onlinereward.itemonline4", 1, 0},
                    {"time_get_online_reward", 60, 0},
                    {"packgemx22", 0, 0}};
    for (auto [key, before, after] : counters) Prefs().SetInt(key, before);
    Data().UpdateDailyMission(TypeMission::LOGIN, 1);
    Data().AddAdReward();
    // After 23 hours the call must change nothing. The next step brings the total to one second
    // past 24 hours.
    Step(23 * 3600);
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay, 0);

    Step(3601);
    Data().CheckResetNewDay();
    // A second call on the same day must not count another day, so playedDay ends at 1.
    Data().CheckResetNewDay();
    // The counters are read after a restart, which shows that the reset was stored and not only
    // held in memory.
    Restart();
    for (auto [key, before, after] : counters) EXPECT_EQ(Prefs().GetInt(key), after) << key;
    EXPECT_EQ(Data().saveData.playedDay, 1);
    EXPECT_EQ(Data().totalAdsWatched(), 0);
    EXPECT_TRUE(Data().saveData.dailyTask.empty());
    // Without a remote sale exactly one of the first two gem packs is doubled.
    EXPECT_EQ(Offers::GemPackDoubled(0).Get() + Offers::GemPackDoubled(1).Get(), 1);
}

TEST_F(PlayerData, ARemoteSaleDoublesEveryGemPack) {
    Restart(2 * TicksPerDay, [] { Platform::I().Sandbox().remoteConfig.Serve("sale_x2", "1"); });
    // The served sale takes effect with the daily reset, not at the start, so two days have to
    // pass and the reset has to be called.
    EXPECT_FALSE(MatchState::isHasX2Gem());
    Data().CheckResetNewDay();
    for (int pack = 0; pack < 5; ++pack) EXPECT_TRUE(Offers::GemPackDoubled(pack).IsOn());
}

TEST_F(PlayerData, WinnersMoveOnInSlotOrderUntilTheFinal) {
    const TournamentData& bracket = Data().tournamentData;
    // Character ids end at 71, which is why 72 serves as the limit and as a bad id further down.
    for (const TournamentNodeData& slot : bracket.rounds[0].nodes) EXPECT_TRUE(slot.CharId >= 42 && slot.CharId <= 71);
    for (int stage = 0; stage < 3; ++stage) {
        Data().OnWinTournament();
        const auto& fought = bracket.rounds[stage].nodes;
        const auto& next = bracket.rounds[stage + 1];
        EXPECT_TRUE(fought[0].isWin && next.unlock && next.nodes[0].isUser);
        for (size_t pair = 0; pair < next.nodes.size(); ++pair) {
            EXPECT_NE(fought[2 * pair].isWin, fought[2 * pair + 1].isWin);
            // Slots 2p and 2p+1 meet, and the winner goes to slot p. Exactly one of them has won,
            // so adding the second slot's isWin as 0 or 1 picks the winner: for p = 1, slot 2 or
            // slot 3.
            EXPECT_EQ(next.nodes[pair].CharId, fought[2 * pair + fought[2 * pair + 1].isWin].CharId);
        }
    }
    // Three wins lead through the earlier rounds, and the fourth wins the final.
    Data().OnWinTournament();
    EXPECT_EQ(bracket.ERoundCurrent(), ETounamentRound::Completed);
}

TEST_F(PlayerData, ALostBracketIsStoredUntilItIsCleared) {
    Data().OnWinTournament();
    Data().OnLoseTournament();
    Data().SaveTournamentData();
    // A loss is stored as round 5 and survives a restart unchanged; only OnClearTour followed by a
    // load gives a new bracket at round 0, with -1 in the slots not yet filled.
    const std::string stored = Prefs().GetString("tournament.data");
    EXPECT_THAT(stored, testing::StartsWith(
                            R"({"playerWin":false,"roundCurrent":5,"rounds":[{"unlock":true,"nodes":[{"CharId":)"));
    Restart();
    EXPECT_EQ(Data().tournamentData.ToJson(), stored);
    EXPECT_FALSE(Data().tournamentData.rounds[1].unlock);
    DataManager::OnClearTour();
    Data().LoadTournamentData();
    EXPECT_EQ(Data().tournamentData.roundCurrent, 0);
    EXPECT_EQ(Data().tournamentData.rounds[1].nodes[0].CharId, -1);
}

TEST_F(PlayerData, ABracketThatCannotBePlayedIsDrawnAnew) {
    // One win puts the sound bracket at round 1, so a round of 0 after loading can only come from
    // a new draw.
    Data().OnWinTournament();
    const TournamentData sound = Data().tournamentData;
    // Each fault spoils one rule: the number of rounds, the number of slots, the id limit, a
    // filled slot in the round reached, an unlocked current round, and a round number of at most
    // 5.
    const std::function<void(TournamentData&)> faults[] = {[](auto& b) { b.rounds.pop_back(); },
                                                           [](auto& b) { b.rounds[2].nodes.pop_back(); },
                                                           [](auto& b) { b.rounds[0].nodes[3].CharId = 72; },
                                                           [](auto& b) { b.rounds[1].nodes[1].CharId = -1; },
                                                           [](auto& b) { b.rounds[1].unlock = false; },
                                                           [](auto& b) { b.roundCurrent = 6; }};
    std::vector<std::string> texts{"{", "[]", R"({"rounds":7})"};
    for (const auto& spoil : faults) {
        TournamentData bracket = sound;
        spoil(bracket);
        texts.push_back(bracket.ToJson());
    }
    // A round too wide for an int must not wrap round to the one it was.
    std::string wide = sound.ToJson();
    // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass as sound. The 16 is the
    // length of the text being replaced.
    texts.push_back(wide.replace(wide.find(R"("roundCurrent":1)"), 16, R"("roundCurrent":4294967297)"));
    for (const std::string& text : texts) {
        Prefs().SetString("tournament.data", text);
        Data().LoadTournamentData();
        EXPECT_EQ(Data().tournamentData.roundCurrent, 0) << text;
        EXPECT_TRUE(TournamentData::FromJson(Data().tournamentData.ToJson(), 72));
    }
    // Every rejected text logs exactly one error: three malformed, six spoiled and one too wide
    // make ten.
    EXPECT_EQ(Log::Errors().size(), texts.size());
}

}  // namespace
}  // namespace gm
