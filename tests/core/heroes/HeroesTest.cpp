/*
 * Checks the figures derived for heroes and opponents, and how fighter definitions are read from
 * XML. The fixture edits the live hero configuration and writes progress straight into the
 * preferences, then asks CharacterInfo, HitData and MatchState for the results. Player figures
 * follow stored level, rank and features, while opponent figures follow the chosen campaign level
 * or the tournament round. The last test needs no fixture, as it loads fighters from a snippet it
 * writes itself.
 */
#include <gmock/gmock.h>

#include "core/heroes/CharacterInfo.h"
#include "engine/base/Log.h"
#include "support/CoreFixture.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using Option = HeroDataRecord::Option;

// The heroes without their features, so that the figures do not move with the game's balance.
class Heroes : public CoreFixture {
protected:
    Heroes() {
        for (HeroDataRecord& each : records) each.feature_atlevel.clear();
        hero.rankup = {};
        hero.MaxLevel = hero.MaxLevel_UpRank = 49;
    }

    // Writes past the hero's own methods, so a test can store values that they would not produce,
    // such as level 999 or rank -3.
    void Store(int level, int rankUps) {
        Prefs().SetInt(hero.saveKey + "level", level);
        Prefs().SetInt(hero.saveKey + ".rankuped", rankUps);
    }

    static void Choose(int chapter, int level) {
        CampaignSelection::MapSelected = chapter;
        CampaignSelection::LevelSelected = level;
    }

    // This must stay declared before hero, which is bound to its first element; resizing the
    // vector would leave hero dangling.
    std::vector<HeroDataRecord>& records = ConfigDataManager::configHeroData->records;
    HeroDataRecord& hero = records[0];
    CharacterInfo info{.maxHP = 1000, .moveSpd = {300, 400}};
};

TEST_F(Heroes, StoredProgressOutsideTheTablesReadsAsTheNearestValid) {
    Store(999, 9);
    EXPECT_EQ(hero.getLevel(), 49);
    EXPECT_EQ(hero.getRankNext(), hero.getMaxRank());
    // Ranking up at the top replaces the stored 9 with 4, the highest rank, instead of counting on
    // to 10.
    hero.OnUpRank();
    EXPECT_EQ(Prefs().GetInt(hero.saveKey + ".rankuped"), 4);
    EXPECT_FALSE(hero.isShowUpgrade());
    Store(-3, -3);
    EXPECT_EQ(hero.getLevel() + hero.getRank_Upped(), 0);
    EXPECT_TRUE(hero.isShowRankup());
}

TEST_F(Heroes, ALockedHeroShowsItsFirstRankWhateverIsStored) {
    Store(0, 2);
    EXPECT_EQ(info.getMaxKI(), 250);
    EXPECT_EQ(hero.getSprite2(true), hero.sprite_avatar2[2]);
    // Rank 2 stays stored, but a locked hero is read as rank 0, so KI falls from 250 to 150.
    Prefs().SetInt(hero.saveKey + "unlock", 0);
    hero.spriteLocked2 = "locked";
    EXPECT_EQ(info.getMaxKI(), 150);
    EXPECT_EQ(hero.getSprite2(true), hero.sprite_avatar2[0]);
    EXPECT_EQ(hero.getSprite2(false), "locked");
}

TEST_F(Heroes, HPGrowsByATenthALevelAndThreeTenthsARank) {
    struct {
        // Each part is cut to a whole number before the sum. For 999 at level 3 and rank 4 that is
        // 999 + 299 + 1198 = 2496, where cutting only the total of 2497.5 would give 2497. The
        // next rank counts a fifth step: 999 + 299 + 1498 = 2796.
        int maxHP, level, rankUps, hp, nextRankHP;
    } cases[] = {{333, 7, 2, 765, 865}, {1000, 10, 1, 2300, 2600}, {1000, 0, 0, 1000, 1300}, {999, 3, 4, 2496, 2796}};
    for (auto [maxHP, level, rankUps, hp, nextRankHP] : cases) {
        Store(level, rankUps);
        const CharacterInfo fighter{.maxHP = maxHP};
        EXPECT_EQ(fighter.getMaxHP(level), hp) << maxHP << " at " << level;
        EXPECT_EQ(fighter.getMaxHP_NextRank(level), nextRankHP) << maxHP << " at " << level;
    }
}

// Each stat takes the bonuses of its own kind, from the hero's features and from those shared by every hero.
TEST_F(Heroes, MaxHPTakesTheHPBonusesAlone) {
    hero.feature_atlevel = {{"", Option::HP, 0.5f, false, 1},
                            {"", Option::Damge, 0.2f, false, 1},
                            {"", Option::KI, 0.7f, false, 1},
                            {"", Option::Speed, 0.9f, false, 1}};
    records[5].feature_atlevel = {{"", Option::HP, 0.25f, true, 1}, {"", Option::Damge, 0.4f, true, 1}};
    Store(2, 1);
    const CharacterInfo fighter{.maxHP = 1000};
    EXPECT_EQ(fighter.getMaxHP(2), 1000 + 200 + 750 + 300);
    EXPECT_EQ(fighter.getMaxHP_NextRank(2), 1000 + 200 + 750 + 600);
}

TEST_F(Heroes, StatsGrowWithLevelAndRank) {
    Store(7, 1);
    EXPECT_EQ(info.totalMoveSpeed(50), 750);
    // The level comes from the argument, not from the stored 7, and the rank is one above the
    // stored 1: 10 + 5 + 6 = 21.
    EXPECT_EQ(HitData{.dame = 10}.getDamage_NextRank(5, 0), 21);
    Store(7, 2);
    EXPECT_EQ(ConfigDataManager::Prices().GetTrueLevel(0), 7 + 10 * (static_cast<int>(hero.ranks[2]) - 1));
    Store(0, 3);
    hero.feature_atlevel = {{"", Option::Damge, 0.127f, false, 1}};
    // 100, plus 90 for nine levels, 90 for three ranks and 12.7 for the feature, is cut to 292.
    EXPECT_EQ(HitData{.dame = 100}.getDamage(9, 0), 292);
}

TEST_F(Heroes, FeaturesCountUpToTheFirstThatIsNotReached) {
    // The level 2 feature is not reached yet and also holds back the one after it, so the hero
    // gives 50 and the shared feature of record 5 adds 25. One level later both count: 50 + 100 +
    // 200 + 25 = 375. The 4 in record 5 is not shared and adds nothing here.
    hero.feature_atlevel = {{"", Option::HP, 0.5f, false, 1},
                            {"", Option::KI, 8, false, 1},
                            {"", Option::HP, 1, false, 2},
                            {"", Option::HP, 2, false, 1}};
    records[5].feature_atlevel = {{"", Option::HP, 0.25f, true, 1}, {"", Option::HP, 4, false, 1}};
    EXPECT_EQ(MatchState::GetValueBonus(0, 100, Option::HP), 75);
    hero.AddLevel();
    EXPECT_EQ(MatchState::GetValueBonus(0, 100, Option::HP), 375);
}

TEST_F(Heroes, TheTutorialHasFiguresOfItsOwn) {
    EXPECT_EQ(info.getMaxHP_NPC(), 100);
    TutorialState::isTutorial = true;
    EXPECT_EQ(info.getMaxHP_NPC(), 400);
    EXPECT_EQ(info.getMaxKI(), 300);
    EXPECT_EQ(hero.getLevel(), 49);
}

TEST_F(Heroes, OpponentsGrowWithTheCampaign) {
    struct {
        int chapter, level, hp;
    } cases[] = {{0, 2, 1500}, {0, 5, 2500}, {0, 14, 5900}, {1, 0, 7000}};
    for (auto [chapter, level, hp] : cases)
        for (int hard : {0, 1}) {
            Choose(chapter, level);
            MatchState::SetDif(hard);
            EXPECT_EQ(info.getMaxHP_NPC(), hp << hard) << chapter << '.' << level;
        }
    Choose(1, 7);
    // The loop above ends on hard, so 245 is the hard figure, five times the 49 below, whereas HP
    // only doubles.
    EXPECT_EQ(HitData{.dame = 10}.getDamage_NPC(), 245);
    MatchState::SetDif(0);
    EXPECT_EQ(HitData{.dame = 10}.getDamage_NPC(), 49);
    Choose(1, 4);
    EXPECT_EQ(info.getMoveSpeed_X_NPC(), 414);
    EXPECT_EQ(info.getMaxKI_NPC(), 200);
}

TEST_F(Heroes, TournamentOpponentsAreMeasuredAgainstThePlayer) {
    Match().gameMode = GameMode::TOURNAMENT;
    Match().playerMaxHP = 1234;
    struct {
        // HP is a multiple of the player's 1234, not of the fighter's own 1000: 0.75, 1.5, 2 and
        // 2.5 times, cut to whole numbers. Damage scales the hit's 50 by 0.75, 1.25, 2 and 2.5.
        // The last row is the state after four wins, where both return to one times but KI and
        // speed still rise.
        int hp, damage, ki, speed, ai;
    } rounds[] = {{925, 37, 150, 200, 2},
                  {1851, 62, 200, 250, 4},
                  {2468, 100, 250, 300, 9},
                  {3085, 125, 300, 350, 9},
                  {1234, 50, 350, 400, 0}};
    for (auto [hp, damage, ki, speed, ai] : rounds) {
        EXPECT_EQ(info.getMaxHP_NPC(), hp);
        EXPECT_EQ(HitData{.dame = 50}.getDamage_NPC(), damage);
        EXPECT_EQ(info.getMaxKI_NPC(), ki);
        EXPECT_EQ(info.getMoveSpeed_X_NPC(), speed);
        EXPECT_EQ(info.getMoveSpeed_Y_NPC(), speed - 50);
        EXPECT_EQ(Match().GetEnemyAILevel(), ai);
        Data().OnWinTournament();
    }
}

TEST(FighterData, InheritsAndOverridesOnlyWhatDiffers) {
    WriteSnippet("CharacterInfo/all.xml", R"(<Fighters>
      <fighter name="base" maxHP="100" def="3">
        <hit index="ATK_COMBO_1" dame="10" stunTime="2" />
        <hit index="COUNTER" dame="20" />
        <atkData endTime="1" />
      </fighter>
      <fighter name="tough" maxHP="500"><hit index="ATK_COMBO_1" dame="11" /></fighter>
      <fighter name="AI_boss" inherits="base tough"><atkData step="3" endTime="4" /></fighter>
      <fighter name="loop" inherits="loop" />
    </Fighters>)");
    // The name is looked up with AI_ in front. Parents apply from left to right, so tough replaces
    // maxHP while def stays from base. Hits merge by index, which keeps stunTime 2 beside the new
    // dame 11. The atkData without a step also reaches step 2, and the one with step 3 changes
    // that entry alone.
    const CharacterInfo boss = CharacterInfo::LoadOpponent("boss").value();
    EXPECT_EQ(std::pair(boss.maxHP, boss.def), std::pair(500, 3));
    ASSERT_EQ(boss.hitDataList.size(), 2u);
    EXPECT_EQ(std::pair(boss.hitDataList[0].dame, boss.hitDataList[0].stunTime), std::pair(11, 2.f));
    EXPECT_EQ(std::pair(boss.atkData[2].endTime, boss.atkData[3].endTime), std::pair(1.f, 4.f));
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());

    EXPECT_FALSE(CharacterInfo::LoadHero("Nobody"));
    // A fighter that inherits itself has to end in a logged error, not in endless recursion.
    CharacterInfo::Load("loop");
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("Hero/Nobody"), testing::HasSubstr("itself")));
}

}  // namespace
}  // namespace gm
