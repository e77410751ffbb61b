#pragma once

#include <vector>

#include "core/player/CampaignProgress.h"
#include "core/player/GameSaveData.h"
#include "core/player/TournamentData.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Preferences.h"

namespace gm {

// A payment of coins or gems as it is handed over: in up to ten shares, the last taking the remainder (75 as nine of
// 7 and one of 12, 7 as seven of 1), and none for an amount of 0 or less.
std::vector<int> SharesOf(int amount);

// The player's data: balances, switches, missions, campaign marks and the tournament bracket.
// A location names the screen or button behind a change, for analytics. Spending checks no balance: callers do.
class DataManager : public SingletonMono<DataManager>, public CampaignProgress {
public:
    // There was no record to load.
    bool firstLaunch = false;
    // Whoever changes a member directly calls SaveGameData.
    GameSaveData saveData;
    TournamentData tournamentData = TournamentData::Blank();
    // After a change of a balance, stone, key, revival, fragment, the energy or the count of videos.
    Notice<> OnItemChange;
    Notice<> OnDailyQuestUpdate;

    // Whether stored preferences hold a record that reads, or none: the test of a file that the game can go on from.
    static bool HoldsSoundRecord(const Preferences::Values& stored);
    // Loads the record and the bracket, once the tables are loaded.
    void Init(const std::function<void()>& callback = {});
    void LoadSaveGameData();
    // Also flushes every other preference.
    void SaveGameData();
    // Starts a new game day, unless the day timer is still counting down.
    void CheckResetNewDay();

    int krell() const { return saveData.krell; }
    int diamond() const { return saveData.diamond; }
    int commonkey() const { return saveData.commonkey; }
    int epickey() const { return saveData.epickey; }
    int freeRevival() const { return saveData.freeRevival; }
    // An unknown kind reads as kind 0.
    int GetStone(int id) const;
    static int GetFragment(int index_hero);

    void AddKrell(int krell, std::string_view location) { Earn(saveData.krell, "coin", krell, location); }
    void SpendKrell(int krell, std::string_view location) { Spend(saveData.krell, "coin", krell, location); }
    void AddDiamond(int diamond, std::string_view location) { Earn(saveData.diamond, "gem", diamond, location); }
    void SpendDiamond(int diamond, std::string_view location) { Spend(saveData.diamond, "gem", diamond, location); }
    // Coins or gems stored in one sum and logged as they are handed over, one earn event a share. An amount of 0 or
    // less changes nothing.
    void AddKrellInShares(int krell, std::string_view location) {
        EarnInShares(saveData.krell, "coin", krell, location);
    }
    void AddDiamondInShares(int diamond, std::string_view location) {
        EarnInShares(saveData.diamond, "gem", diamond, location);
    }
    void AddCommonKey(int key, std::string_view location) { Earn(saveData.commonkey, "common_key", key, location); }
    void SpendCommonKey(int key, std::string_view location) { Spend(saveData.commonkey, "common_key", key, location); }
    // The first one makes the epic chest's guide due.
    void AddEpicKey(int key, std::string_view location);
    void SpendEpicKey(int key, std::string_view location) { Spend(saveData.epickey, "epic_key", key, location); }
    void AddFreeRevival(int value, std::string_view location) {
        Earn(saveData.freeRevival, "freeRevival", value, location);
    }
    void SpendFreeRevival(std::string_view location) { Spend(saveData.freeRevival, "freeRevival", 1, location); }
    void EarnStone(int id, int value, std::string_view location);
    void SpendStone(int id, int value, std::string_view location);
    // A negative value spends. The change reaches the disk with the next save.
    void AddFragment(int index_hero, int value, std::string_view location);

    int totalAdsWatched() const { return saveData.totalAdsWatched; }
    int totalIapPurchased() const { return saveData.totalIapPurchased; }
    bool isUnlockAds() const { return saveData.isUnlockAds; }
    bool isGetFreeVideoReward() const { return saveData.isGetFreeVideoReward; }
    int get_online_reward_counter() const { return saveData.get_online_reward_counter; }
    int get_online_reward_counter_video() const { return saveData.get_online_reward_counter_video; }
    void AddAdReward() { Change(saveData.totalAdsWatched, 1); }
    void UnlockAds();
    void LockAds();

    static bool isSoundOn();
    static void SetSoundOn(bool on);
    static bool isMusicOn();
    static void SetMusicOn(bool on);
    static bool isVibrateOn();
    static void SetVibrateOn(bool on);
    static bool isCollectDailyGift();
    static void SetCollectDailyGift(bool collected);

    DailyTaskData& GetDailyMission(TypeMission taskID) { return saveData.dailyTask[taskID]; }
    void UpdateDailyMission(TypeMission taskID, int num);
    void ClaimedDailyMission(TypeMission taskID);
    // Does not save.
    void ResetDailyTask(bool newday);

    // Draws a new bracket when none is stored, or the stored one is damaged.
    void LoadTournamentData();
    // Stores the bracket at once, or with the paid action it is part of.
    void SaveTournamentData() const;
    static void OnClearTour();
    // These three change the bracket in memory only. A new draw owes its prize again.
    void ResetTournamentData();
    void OnWinTournament() { tournamentData.Win(); }
    void OnLoseTournament() { tournamentData.Lose(); }
    // The prize of a won bracket is paid once. This lives beside the stored bracket, which keeps its form.
    static bool IsTournamentPrizeTaken();
    static void SetTournamentPrizeTaken(bool taken);

private:
    void Change(int& balance, int64_t amount);
    void Earn(int& balance, std::string_view item, int amount, std::string_view location);
    void EarnInShares(int& balance, std::string_view item, int amount, std::string_view location);
    void Spend(int& balance, std::string_view item, int amount, std::string_view location);
};

}  // namespace gm
