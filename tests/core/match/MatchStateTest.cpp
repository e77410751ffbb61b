/*
 * Checks the match rules for rewards, survival chains, AI levels and random picks. Rewards and
 * levels are compared exactly, while the random pickers are drawn a thousand times and judged by
 * how often, or whether, each result appears. Several tests change the state step by step, so each
 * expectation builds on the changes before it.
 */
#include <gmock/gmock.h>

#include "core/player/Offers.h"
#include "support/CoreFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;

using MatchRules = CoreFixture;

// How often each result comes up in a thousand draws.
std::map<int, int> Tally(const std::function<int()>& draw) {
    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[draw()];
    return counts;
}

// The map sorts its keys, so results come out in ascending order and can be matched with
// ElementsAre. A result much rarer than one in a thousand could be missed.
std::vector<int> Outcomes(const std::function<int()>& draw) {
    std::vector<int> results;
    for (const auto& [result, count] : Tally(draw)) results.push_back(result);
    return results;
}

TEST_F(MatchRules, ALevelPaysInFullOnlyUntilItIsCompletedAtThatDifficulty) {
    const auto rewards = [](int level) {
        return std::tuple(Match().GetCoinReward(level, 2), Match().GetGemReward(level, 2),
                          Match().GetHeroReward(level, 2));
    };
    EXPECT_EQ(rewards(3), std::tuple(5600, 0, 2));
    // The arguments are level, difficulty and map. Completing level 9 at difficulty 0 leaves 620
    // and no gems or hero, while difficulty 1 is still open and pays 6200.
    DataManager::SetCompletedLevel(9, 0, 2);
    EXPECT_EQ(rewards(9), std::tuple(620, 0, 0));
    MatchState::SetDif(1);
    EXPECT_EQ(rewards(9), std::tuple(6200, 5, 2));
}

TEST_F(MatchRules, ASurvivalChainPaysMoreForEachOpponentAndRepeatsNone) {
    Match().gameMode = GameMode::SURVIVAL;
    for (ConfigGameModeRecord& mode : ConfigDataManager::configGameMode->records) mode.reward = mode.id == 2 ? 101 : 0;
    // Six records leave opponents 1 to 5, just enough for the first draw and four advances, so a
    // single repeat would show.
    ConfigDataManager::configFighterNPC->records.resize(6);
    Match().RandomNewEnemy();
    std::vector<int> opponents{Match().npc};
    // With the mode's reward at 101, the chain pays nothing, then half (50.5 cut to 50), then
    // double and four times.
    for (const int reward : {0, 50, 202, 404}) {
        EXPECT_EQ(Match().GetKrelleReward(), reward);
        EXPECT_FALSE(Match().CheckEndSurvivalMode());
        Match().AdvanceChain();
        opponents.push_back(Match().npc);
    }
    EXPECT_TRUE(Match().CheckEndSurvivalMode());
    EXPECT_THAT(opponents, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST_F(MatchRules, TheAILevelFollowsChapterAndDifficulty) {
    struct {
        // Hard adds one to the chapter, but the result stays within 0 and 9.
        int chapter, dif, level;
    } cases[] = {{-1, 0, 0}, {4, 0, 4}, {4, 1, 5}, {9, 1, 9}};
    for (auto [chapter, dif, level] : cases) {
        CampaignSelection::MapSelected = chapter;
        MatchState::SetDif(dif);
        Match().SetEnemyAI();
        EXPECT_EQ(Match().GetEnemyAILevel(), level);
    }
}

TEST_F(MatchRules, HeroPicksFavourAndExcludeWhomTheyShould) {
    EXPECT_NEAR(Tally(MatchState::RandomHero)[0], 770, 50);
    Data().AddFragment(0, 8, "");
    // After eight fragments hero 0 loses its advantage and falls to about an even share among ten.
    EXPECT_NEAR(Tally(MatchState::RandomHero)[0], 100, 40);
    EXPECT_THAT(Outcomes([] { return MatchState::RandomHeroConvert(4); }), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8, 9));
    for (const int hero : {1, 2, 3, 4, 5, 7, 8, 9}) ConfigDataManager::Hero(hero).setUnlocked();
    EXPECT_THAT(Outcomes(MatchState::RandomHeroUnlock), ElementsAre(6));
    ConfigDataManager::Hero(6).setUnlocked();
    EXPECT_THAT(Outcomes(MatchState::RandomHeroUnlock), ElementsAre(9));
}

TEST_F(MatchRules, OnlyOffersThatCanStillBeBoughtArePicked) {
    EXPECT_THAT(Outcomes(MatchState::RandomSalePack), ElementsAre(0, 1, 2, 13));
    DataManager::SetMapCurrent(1);
    User()._X2SuperSaleSchedule.OnResetTimer();
    Data().saveData.totalIapPurchased = 1;
    for (auto key : {"OnBuyPackGem", "buy_pack_chap0", "combo.pack0", "combo.pack1", "combo.pack2", "combo.pack3"})
        Prefs().SetInt(key, 1);
    // Pack 3 hangs on the budget of chapter 1 and pack 12 on the super sale budget, as using up
    // each one below shows. With nothing left the pick is -1.
    EXPECT_THAT(Outcomes(MatchState::RandomSalePack), ElementsAre(3, 12));
    Offers::ChapterBudget(1).Set(-60);
    EXPECT_THAT(Outcomes(MatchState::RandomSalePack), ElementsAre(12));
    Offers::SuperSaleBudget.Set(0);
    EXPECT_THAT(Outcomes(MatchState::RandomSalePack), ElementsAre(-1));
}

}  // namespace
}  // namespace gm
