/*
 * Loads, changes and stores the player's data. The record is one JSON text and the tournament
 * bracket another, while switches and hero fragments are integers of their own in the same
 * preferences. Earn, EarnInShares and Spend pass through Change, which updates the balance, saves
 * and then notifies, and they log to analytics afterwards. Init loads the record first and the
 * bracket after it, and needs the tables, because both are checked against them.
 */
#include "core/player/DataManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/player/EpicKeyGuide.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"

namespace gm {
namespace {

constexpr std::string_view RecordKey = "SAVE_GAME_DATA", DamagedRecordKey = "SAVE_GAME_DATA.damaged";
constexpr std::string_view BracketKey = "tournament.data";
constexpr int MostShares = 10;
// A stored text no longer than this counts as no record.
constexpr size_t BlankRecordLength = 10;

const StoredInt SoundOn{"SoundOn", 1}, MusicOn{"MusicOn", 1}, VibrateOn{"VibrateOn", 1};
const StoredInt DailyGiftCollected{"isCollectDailyGift"};
const StoredInt TournamentPrizeTaken{"tournament.prize"};

Preferences& Prefs() { return Platform::I().Prefs(); }
StoredInt Fragments(int hero) { return {"hero_" + std::to_string(hero)}; }
bool IsStoneKind(int id) { return id >= 0 && id < GameConfig::StoneKindCount; }
std::string StoneName(int id) { return "stone_" + std::to_string(id); }

bool IsBlank(std::string_view record) { return record.size() <= BlankRecordLength; }

// Gives nothing both for a blank text and for a damaged one, so the caller starts afresh in either
// case; only the damaged text is kept.
std::optional<GameSaveData> ReadRecord() {
    const std::string text = Prefs().GetString(RecordKey);
    if (IsBlank(text)) return std::nullopt;
    std::string damage;
    if (auto record = GameSaveData::FromJson(text, &damage)) return record;
    Log::Error("The player record is damaged ({}). It is kept under {}, and a fresh one starts", damage,
               DamagedRecordKey);
    Prefs().SetString(DamagedRecordKey, text);
    // Flushed at once, because the next SaveGameData overwrites the damaged text under its usual
    // key.
    Prefs().Flush();
    return std::nullopt;
}

}  // namespace

std::vector<int> SharesOf(int amount) {
    // Below ten units the count equals the amount, so no share is 0: 3 gives three shares of 1. A
    // negative amount gives no shares.
    const int count = std::clamp(amount, 0, MostShares);
    // The test of count avoids a division by zero when there are no shares.
    std::vector<int> shares(static_cast<size_t>(count), count > 0 ? amount / count : 0);
    if (count > 0) shares.back() += amount % count;
    return shares;
}

bool DataManager::HoldsSoundRecord(const Preferences::Values& stored) {
    const auto found = stored.find(RecordKey);
    // A value under the key that is not a string gives null here, and so counts as no record.
    const auto* text = found == stored.end() ? nullptr : std::get_if<std::string>(&found->second);
    return !text || IsBlank(*text) || GameSaveData::Reads(*text);
}

void DataManager::Init(const std::function<void()>& callback) {
    LoadSaveGameData();
    if (callback) callback();
}

void DataManager::LoadSaveGameData() {
    const auto stored = ReadRecord();
    // Also true when a record was there but could not be read.
    firstLaunch = !stored;
    saveData = stored.value_or(GameSaveData{});
    // A choice past the heroes there are falls back to the first, never to another hero who may be locked.
    if (saveData.lastHeroChoose < 0 || saveData.lastHeroChoose >= ConfigDataManager::HeroCount())
        saveData.lastHeroChoose = 0;
    LoadTournamentData();
}

void DataManager::SaveGameData() {
    Prefs().SetString(RecordKey, saveData.ToJson());
    Prefs().Flush();
}

// The amount is 64 bits wide, so the sum is too: 2,000,000,000 + 500,000,000 does not fit an int,
// but reaches Saturated intact. The save comes before the notice, so listeners run when the new
// balance is already stored.
void DataManager::Change(int& balance, int64_t amount) {
    balance = Saturated(balance + amount);
    SaveGameData();
    OnItemChange();
}

void DataManager::Earn(int& balance, std::string_view item, int amount, std::string_view location) {
    Change(balance, amount);
    AnalyticsManager::instance().earn_virtual_currency(item, amount, "", location);
}

// The balance changes and is saved once, and only the log is split: 12 gives nine events of 1 and
// one of 3.
void DataManager::EarnInShares(int& balance, std::string_view item, int amount, std::string_view location) {
    if (amount <= 0) return;
    Change(balance, amount);
    for (const int share : SharesOf(amount))
        AnalyticsManager::instance().earn_virtual_currency(item, share, "", location);
}

void DataManager::Spend(int& balance, std::string_view item, int amount, std::string_view location) {
    // Widened before the minus sign, since the lowest int has no positive counterpart in an int.
    Change(balance, -int64_t{amount});
    AnalyticsManager::instance().spend_virtual_currency(item, amount, "", location);
}

int DataManager::GetStone(int id) const { return saveData.stones[IsStoneKind(id) ? id : 0]; }

void DataManager::AddEpicKey(int key, std::string_view location) {
    // Only stage 0 moves on, so later keys do not start the guide again. It is set before Earn,
    // whose save then flushes the stage together with the key.
    if (key > 0 && EpicKeyGuide::Stage.Get() == 0) EpicKeyGuide::Stage.Set(EpicKeyGuide::DueInMenu);
    Earn(saveData.epickey, "epic_key", key, location);
}

void DataManager::EarnStone(int id, int value, std::string_view location) {
    // For an unknown kind the change lands in this local and is dropped, so no real stone is
    // touched. The save, the notice and the logging still happen.
    int unknownKind = 0;
    int& stones = IsStoneKind(id) ? saveData.stones[id] : unknownKind;
    // This location changes the stones without an analytics event.
    if (location == "cheat") return Change(stones, value);
    Earn(stones, StoneName(id), value, location);
}

void DataManager::SpendStone(int id, int value, std::string_view location) {
    // As in EarnStone, an unknown kind is charged to a local that is then dropped.
    int unknownKind = 0;
    Spend(IsStoneKind(id) ? saveData.stones[id] : unknownKind, StoneName(id), value, location);
}

int DataManager::GetFragment(int index_hero) { return Fragments(index_hero).Get(); }

// Fragments live in integers of their own, outside saveData, so this does not go through Change
// and has to notify and log by itself.
void DataManager::AddFragment(int index_hero, int value, std::string_view location) {
    const StoredInt fragments = Fragments(index_hero);
    fragments.Add(value);
    OnItemChange();
    AnalyticsManager& analytics = AnalyticsManager::instance();
    if (value > 0) return analytics.earn_virtual_currency(fragments.key, value, "", location);
    // Spending is logged as a positive amount: a value of -5 logs 5. Negating in 64 bits and then
    // saturating covers the lowest int as well.
    analytics.spend_virtual_currency(fragments.key, Saturated(-int64_t{value}), "", location);
}

void DataManager::UnlockAds() {
    saveData.isUnlockAds = true;
    SaveGameData();
}

void DataManager::LockAds() {
    saveData.isUnlockAds = false;
    SaveGameData();
}

bool DataManager::isSoundOn() { return SoundOn.IsOn(); }
void DataManager::SetSoundOn(bool on) { SoundOn.Set(on); }
bool DataManager::isMusicOn() { return MusicOn.IsOn(); }
void DataManager::SetMusicOn(bool on) { MusicOn.Set(on); }
bool DataManager::isVibrateOn() { return VibrateOn.IsOn(); }
void DataManager::SetVibrateOn(bool on) { VibrateOn.Set(on); }
bool DataManager::isCollectDailyGift() { return DailyGiftCollected.IsOn(); }
void DataManager::SetCollectDailyGift(bool collected) { DailyGiftCollected.Set(collected); }

void DataManager::UpdateDailyMission(TypeMission taskID, int num) {
    // A reference into saveData, so the save below stores the new count. Listeners run before that
    // save, which therefore also takes in what they change in the record.
    int& count = GetDailyMission(taskID).number;
    count = Saturated(int64_t{count} + num);
    OnDailyQuestUpdate();
    SaveGameData();
}

void DataManager::ClaimedDailyMission(TypeMission taskID) {
    GetDailyMission(taskID).isClaimed = true;
    SaveGameData();
}

void DataManager::LoadTournamentData() {
    const std::string text = Prefs().GetString(BracketKey);
    // An empty text is also what OnClearTour leaves behind, so the first load after it draws a new
    // bracket.
    if (text.empty()) return ResetTournamentData();
    // The number of opponents goes along so that the stored bracket can be checked against the
    // present table.
    const auto stored = TournamentData::FromJson(text, ConfigDataManager::configFighterNPC->Count());
    tournamentData = stored.value_or(TournamentData::Blank());
    if (stored) return;
    Log::Error("The stored {} is not a playable bracket, so a new one is drawn", BracketKey);
    ResetTournamentData();
}

void DataManager::SaveTournamentData() const {
    Prefs().SetString(BracketKey, tournamentData.ToJson());
    Prefs().Flush();
}

// The new bracket stays in memory until SaveTournamentData. The prize mark is reset with it, or
// the winner of the new bracket would count as already paid.
void DataManager::ResetTournamentData() {
    tournamentData.Draw();
    SetTournamentPrizeTaken(false);
}

bool DataManager::IsTournamentPrizeTaken() { return TournamentPrizeTaken.IsOn(); }

void DataManager::SetTournamentPrizeTaken(bool taken) { TournamentPrizeTaken.Set(taken ? 1 : 0); }

// Clears only the stored text; tournamentData keeps its bracket until the next load or reset.
void DataManager::OnClearTour() { Prefs().SetString(BracketKey, ""); }

GM_COMPONENT(DataManager);

}  // namespace gm
