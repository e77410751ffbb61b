/*
 * Checks the shipped data tables against the code that reads them: lists are long enough for their
 * indices, prices exist, and names lead to pictures, fighter data and stages that can be found.
 * Most tests walk every hero or fighter record and ask the game's own lookups, so a bad row fails
 * under its own name. Some lookups log an error instead of failing, which is why several tests end
 * by looking at the log. The last two need no fixture and build their small tables by hand.
 */
#include <gmock/gmock.h>

#include "core/heroes/CharacterInfo.h"
#include "core/tables/GameEnums.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "support/CoreFixture.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using Tables = CoreFixture;

TEST_F(Tables, AMissingOneIsNamedAndStartUpGoesNoFurther) {
    std::map<std::string, std::string> files;
    for (const std::string& path : Assets::List("data", ".json")) files[path] = *Assets::Read(path);
    // One table is left out while the others are written unchanged, so the error that follows can
    // only be about this one.
    files.erase("data/ConfigAI.json");
    for (const auto& [path, content] : files) WriteSnippet(path, content);
    // The callback is what carries start-up on, so being called at all is the failure.
    ConfigDataManager::I().Init([] { ADD_FAILURE() << "start-up went on"; });
    Run(1);
    EXPECT_FALSE(ConfigDataManager::configAI);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("table ConfigAI")));
}

TEST_F(Tables, CoverEveryLevelAndRankThatAHeroCanReach) {
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id) {
        const HeroDataRecord& hero = ConfigDataManager::Hero(id);
        SCOPED_TRACE(hero.name);
        // The highest level has to end in 9, such as 39 or 49.
        EXPECT_EQ(hero.MaxLevel_UpRank % 10, 9);
        EXPECT_GT(ConfigDataManager::Prices().GetFragmentUnlock(id).value, 0);
        // Only the lookup is checked here: a gem price of zero passes, while the fragment price
        // above must be positive.
        EXPECT_NO_THROW(ConfigDataManager::Prices().GetGemUnlock(id));
        hero.setUnlocked();
        // Starts at the unlocked rank and goes up one rank per round. With 3 rank-ups the body
        // sees 4 ranks; the step also runs after the last round, so OnUpRank is called a fourth
        // time.
        for (int rankUps = 0; rankUps <= hero.getMaxRank_Upped(); ++rankUps, hero.OnUpRank()) {
            // The stone's number serves as an index, so StoneKindCount itself is already out of
            // range.
            EXPECT_TRUE(hero.IDStoneRequire() >= 0 && hero.IDStoneRequire() < GameConfig::StoneKindCount);
            EXPECT_TRUE(hero.ValueStoneRequire() > 0 && hero.GetKI_RankCurrent() > 0 &&
                        hero.getMaxLevel_RankCurrent() > 0);
            for (const std::string& picture :
                 {hero.getSprite(), hero.getSprite2(), "skin/" + hero.getSkin() + "/torso"})
                EXPECT_TRUE(Picture::Find(picture)) << picture;
            for (const int level : {0, hero.MaxLevel, hero.MaxLevel_UpRank}) {
                // Writing the preference directly sets the level whatever the rank allows, so the
                // cost is asked for at the bottom, at the rank's cap and at the top.
                Prefs().SetInt(hero.saveKey + "level", level);
                EXPECT_GT(ConfigDataManager::Prices().GetCostUpgrade(id).GetFragment().value, 0);
            }
        }
    }
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

// The figures that code indexes with or relies on, beyond what a table's own shape shows.
TEST_F(Tables, KeepTheFiguresThatTheRulesRelyOn) {
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id) {
        const HeroDataRecord& hero = ConfigDataManager::Hero(id);
        SCOPED_TRACE(hero.name);
        // A first grade of D would price the first level-up before the start of the table.
        EXPECT_NE(hero.ranks.at(0), ERank::D);
        // getMaxRank_Upped counts steps between ranks, so the ranks are one more: 3 rank-ups need
        // 4 entries in each list below.
        const size_t ranks = hero.getMaxRank_Upped() + 1;
        for (const size_t entries :
             {hero.ranks.size(), hero.skin_name.size(), hero.sprite_avatar.size(), hero.sprite_avatar2.size(),
              hero.rankup.MAX_LEVELUP.size(), hero.rankup.MAX_KI.size(), hero.rankup.StoneRequire.size()})
            EXPECT_EQ(entries, ranks);
        // The last rank's cap is the last level, as the player counts them.
        EXPECT_EQ(hero.rankup.MAX_LEVELUP.back(), hero.getMaxLevel_1());
    }
    // Pictures of stones are looked up as far as number 9.
    Match().LoadPictures();
    EXPECT_GE(Match().spritesStone.size(), 10u);

    // Whoever the opponent, the first two levels are a hundred HP, and later ones never fewer.
    CampaignSelection::MapSelected = 0;
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighterNPC->records) {
        const std::optional<CharacterInfo> opponent = CharacterInfo::LoadOpponent(fighter.GetLevelData().at(0));
        ASSERT_TRUE(opponent);
        for (const int level : {0, 1}) {
            // The opponent's HP depends on the selected map and level, which are shared state, so
            // both are set before asking.
            CampaignSelection::LevelSelected = level;
            EXPECT_EQ(opponent->getMaxHP_NPC(), 100) << fighter.name_show;
        }
    }
}

TEST_F(Tables, NameOnlyPicturesThatExist) {
    MatchState& match = Match();
    match.LoadPictures();
    EXPECT_EQ(match.spriteChars.size(), 72u);
    // Lists by rank reach Z; the card backs also follow the stones from grade B; the wheel shows stone picture 9.
    constexpr size_t ranks = static_cast<size_t>(ERank::Z) + 1,
                     stoneBacks = static_cast<size_t>(ERank::B) + GameConfig::StoneKindCount;
    const std::pair<const std::vector<std::string>&, size_t> reached[] = {
        {match.spriteRanks, ranks}, {match.spriteBluprintCardBg, std::max(ranks, stoneBacks)},
        {match.spritesBG1, ranks},  {match.spritesBG1_Locked, ranks},
        {match.spritesBG2, ranks},  {match.spritesBG2_Locked, ranks},
        {match.spritesStone, 10},
    };
    for (const auto& [pictures, needed] : reached) EXPECT_GE(pictures.size(), needed);
    for (const auto& pictures :
         {match.spriteChars, match.spriteRanks, match.spriteBluprintCardBg, match.spritesBG1, match.spritesBG1_Locked,
          match.spritesBG2, match.spritesBG2_Locked, match.spritesStone})
        for (const std::string& picture : pictures) EXPECT_TRUE(Picture::Find(picture)) << picture;
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighterNPC->records)
        EXPECT_TRUE(Picture::Find(fighter.image)) << fighter.image;
}

TEST_F(Tables, NameOnlyFighterDataAndStagesThatExist) {
    // The loaded data must carry the hero's own place in the table as its ID. If nothing loads,
    // value() throws and the test fails.
    for (int id = 0; id < ConfigDataManager::HeroCount(); ++id)
        EXPECT_EQ(CharacterInfo::LoadHero(ConfigDataManager::Hero(id).getLevelData()).value().ID, id);
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighterNPC->records)
        for (const std::string& name : fighter.GetLevelData()) EXPECT_TRUE(CharacterInfo::LoadOpponent(name)) << name;
    for (const ConfigBattleMapRecord& stage : ConfigDataManager::configBattleMap->records)
        EXPECT_TRUE(Template::Find("Map/" + stage.prefab)) << stage.prefab;
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST(BNDataTable, FindsTheFirstMatchOrAllOfThemOutwardsFromTheHit) {
    const ConfigBattleMap table{{{2, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {3, "e"}}};
    std::string names;
    // Records with the same key do not come in table order: b is followed by a, then the walk goes
    // on through c and d. GetRecord still finds the first, a.
    for (const auto* row : table.GetRecords(2)) names += row->name;
    EXPECT_EQ(names, "bacd");
    EXPECT_EQ(table.GetRecord(2)->name, "a");
    EXPECT_EQ(table.GetRecord(4), nullptr);
    // A key that is absent gives the complement of the place where it would go: 4 belongs after
    // all five rows, so ~5, which is -6.
    EXPECT_EQ(table.BinarySearch(0, 5, 4), ~5);
    // Five rows from index 1 would end at 6, past the table's five.
    EXPECT_THROW(table.BinarySearch(1, 5, 2), std::out_of_range);
}

TEST(ConfigFighterRecord, KeepsEmptyNamesInItsLevelData) {
    // Dropping the empty name would move c from index 3 to index 2.
    EXPECT_THAT(ConfigFighterRecord{.level_data = "a,b,,c"}.GetLevelData(), testing::ElementsAre("a", "b", "", "c"));
}

}  // namespace
}  // namespace gm
