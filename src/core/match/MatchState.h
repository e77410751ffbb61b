#pragma once

#include <vector>

#include "core/heroes/HeroDataRecord.h"
#include "core/match/Selection.h"
#include "core/match/SharedPictures.h"

namespace gm {

// What the menus and the fight tell each other about a match, and the rules of its rewards.
// GameManager derives from it and adds the screen routing.
class MatchState : public SharedPictures {
public:
    // Rows of the opponent table and of the battle map table.
    int npc = 0, map = 0;
    // The HP that the player carries to the next fight of a survival chain; 0 for none.
    int currentHP = 0;
    bool isWin = false, isPrefectWin = false;
    int totalBonus = 0;
    GameMode gameMode = GameMode::ARCADE;
    GameDifficult gameDifficult = GameDifficult::EASY;
    // Bought for the next fight. They are stored as they are bought and as the fight spends them, so that a game killed
    // in between keeps what was paid for.
    bool BoostPower = false, BoostHp = false, BoostKi = false;
    // The battle sets these from the player's fighter, which a tournament opponent is measured against.
    int playerLevel = 0, playerMaxHP = 0;

    MatchState();
    MatchState(const MatchState&) = delete;
    MatchState& operator=(const MatchState&) = delete;
    ~MatchState();
    // The one made last, which in the game is the GameManager.
    static MatchState& Current();

    void StoreBoosters() const;
    void LoadBoosters();

    // The hero who fights, and the campaign's difficulty (0 easy, 1 hard). Both are stored.
    static int player();
    static void SetPlayer(int hero);
    static int dif();
    static void SetDif(int difficulty);

    // Draws an opponent that the chain has not beaten, and sets its AI level.
    void RandomNewEnemy();
    void RandomMap();
    void SetEnemyAI();
    // A row of the AI table.
    int GetEnemyAILevel() const;
    // Counts the opponent as beaten, and draws the next one and its map.
    void AdvanceChain();
    // Forgets the beaten opponents and the carried HP.
    void EndChain();
    bool CheckEndSurvivalMode() const;

    // The overall level number. A chapter's last level shares its number with the first of the next.
    static int GetLevelCurrent(int level, int chapter) { return level + 14 * chapter; }
    // The overall number of the furthest level reached on easy.
    static int GetTotalLevel();
    bool isLevelBoss(int level) const;
    bool isFinalBoss(int level) const;

    // For winning a campaign level: much less once it is completed. The hero reward is fragments.
    static int GetCoinReward(int level, int chapter);
    int GetGemReward(int level, int chapter) const;
    static int GetHeroReward(int level, int chapter);
    // Coins for a fight of the other modes.
    int GetKrelleReward() const;
    // What the hero's own features, and everyone's shared ones, add to the base value.
    static float GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option option);
    static bool isHasX2Gem();

    static int RandomStoneCommon();
    static int RandomStoneEpic();
    static int RandomHero();
    // A hero that is still locked, while there is one.
    static int RandomHeroUnlock();
    // Any hero but that one.
    static int RandomHeroConvert(int id);
    // 0 remove ads, 1 money, 2 to 11 the chapters' packs, 12 super sale, 13 combo; -1 when nothing is on offer.
    static int RandomSalePack();

private:
    static inline MatchState* current_ = nullptr;

    int enemyAILv = 0;
    std::vector<int> arcadeLastEnemy;
};

}  // namespace gm
