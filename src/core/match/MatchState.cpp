/*
 * Draws the opponent, the map and the AI level of the next fight, and remembers which opponents a
 * chain has beaten. AdvanceChain records npc before it draws again, so the draw leaves that
 * opponent out, and EndChain empties the list. The hero, the difficulty and the boosters go
 * through stored integers, while the chain and the AI level live in the object that Current
 * returns.
 */
#include "core/match/MatchState.h"

#include <algorithm>

#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/Random.h"

namespace gm {
namespace {

const StoredInt StoredPlayer{"player.current"}, StoredDifficulty{"dif.current"};

constexpr int HighestAILevel = 9, TutorialAILevel = 3;
constexpr int SurvivalChainLength = 4;

}  // namespace

MatchState::MatchState() { current_ = this; }

MatchState::~MatchState() {
    // An older object that dies after a newer one was made must leave the newer one's pointer
    // alone.
    if (current_ == this) current_ = nullptr;
}

namespace {

const StoredInt BoostersBought{"boosters.bought"};
enum BoosterBit { PowerBit = 1, HpBit = 2, KiBit = 4 };

}  // namespace

void MatchState::StoreBoosters() const {
    // Three flags share one number: power and ki without HP store 1 + 4 = 5.
    BoostersBought.Set((BoostPower ? PowerBit : 0) | (BoostHp ? HpBit : 0) | (BoostKi ? KiBit : 0));
    DataManager::I().SaveGameData();
}

void MatchState::LoadBoosters() {
    const int bought = BoostersBought.Get();
    BoostPower = (bought & PowerBit) != 0;
    BoostHp = (bought & HpBit) != 0;
    BoostKi = (bought & KiBit) != 0;
}

MatchState& MatchState::Current() {
    if (current_) return *current_;
    // Its constructor sets current_, so later calls return it from the check above until another
    // MatchState is made.
    static MatchState standalone;
    return standalone;
}

int MatchState::player() { return StoredPlayer.Within(0, ConfigDataManager::HeroCount() - 1); }
void MatchState::SetPlayer(int hero) { StoredPlayer.Set(hero); }
int MatchState::dif() { return StoredDifficulty.Within(0, 1); }
void MatchState::SetDif(int difficulty) { StoredDifficulty.Set(difficulty); }

void MatchState::RandomNewEnemy() {
    std::vector<int> candidates;
    for (int i = 0; i < ConfigDataManager::configFighterNPC->Count(); ++i)
        if (i != player() && std::ranges::count(arcadeLastEnemy, i) == 0) candidates.push_back(i);
    // The table needs more rows than the beaten opponents and the player's own together, since at
    // throws on an empty list.
    npc = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    SetEnemyAI();
}

void MatchState::RandomMap() { map = Random::Range(0, ConfigDataManager::configBattleMap->Count()); }

// With no chapter chosen, MapSelected is -1 and easy would give -1, which is raised to 0. Chapter
// 9 on hard gives 10, which is cut to 9.
void MatchState::SetEnemyAI() { enemyAILv = std::clamp(CampaignSelection::MapSelected + dif(), 0, HighestAILevel); }

int MatchState::GetEnemyAILevel() const {
    if (TutorialState::isTutorial) return TutorialAILevel;
    if (gameMode != GameMode::TOURNAMENT) return enemyAILv;
    return DataManager::I().tournamentData.ByRound({2, 4, 9, 9}, enemyAILv);
}

void MatchState::AdvanceChain() {
    arcadeLastEnemy.push_back(npc);
    RandomNewEnemy();
    RandomMap();
}

void MatchState::EndChain() {
    currentHP = 0;
    arcadeLastEnemy.clear();
}

// An exact match: true after the fourth AdvanceChain since EndChain, and false again after a
// fifth.
bool MatchState::CheckEndSurvivalMode() const { return std::ssize(arcadeLastEnemy) == SurvivalChainLength; }

int MatchState::GetTotalLevel() { return GetLevelCurrent(DataManager::LevelCurrent(), DataManager::MapCurrent()); }

// In a tournament isFinalBoss holds for any level, so each fight there is a boss fight too.
bool MatchState::isLevelBoss(int level) const { return level == 4 || level == 9 || isFinalBoss(level); }

bool MatchState::isFinalBoss(int level) const {
    return level == GameConfig::LevelsPerChapter - 1 || gameMode == GameMode::TOURNAMENT;
}

}  // namespace gm
