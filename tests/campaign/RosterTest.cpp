/*
 * Exercises paying for heroes: level-ups, unlocks, rank-ups and the conversion of fragments, both
 * by direct calls and by pressing the buttons of the roster screen and its dialogs. Tests put
 * known sums of coins, gems, stones or fragments into the player's data, make the purchase, and
 * compare what is left with what was granted. Prices come from the shared table, which some tests
 * overwrite before they buy. Several tests loop over cases within one game, so what a case leaves
 * behind carries over to the next unless it is cleared.
 */
#include <fmt/core.h>

#include <algorithm>

#include "campaign/heroes/HeroPurchases.h"
#include "campaign/heroes/Refusals.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/screens/ViewManager.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

class Roster : public ShellFixture {
protected:
    static Node& OpenRoster() {
        ViewManager::SwitchView(ViewIndex::ShopView);
        Run(0.5);
        return *ViewManager::I().CurrentView()->node;
    }

    // Hands out the table's own entry with its const cast away, so assigning to the result changes
    // the price that the game reads.
    static Cost& NextLevelPrice() { return const_cast<Cost&>(ConfigDataManager::Prices().GetCostUpgrade(0).cost[0]); }

    static void StartConversion() {
        Data().AddKrell(3000, "test");
        Data().AddFragment(0, 5, "test");
        DialogManager::Show(DialogIndex::PopupConvert)
            ->node->FindDeepChild("btnConvertGold")
            ->Get<Button>()
            ->PointerUp(true);
    }

    // Hero 0 is left out because its fragments are the ones a conversion spends.
    static int FragmentsOfTheOthers() {
        int total = 0;
        for (int hero = 1; hero < ConfigDataManager::HeroCount(); ++hero) total += DataManager::GetFragment(hero);
        return total;
    }
};

TEST_F(Roster, AGateReadsAsChapterAndLevel) {
    // Fourteen levels make a chapter here and both figures count from 1: 20 is 14 + 6, hence 2.7,
    // and 28 is 2 * 14, hence 3.1.
    const std::pair<int, std::string_view> cases[] = {{0, "1.1"}, {20, "2.7"}, {27, "2.14"}, {28, "3.1"}};
    for (const auto& [totalLevel, text] : cases) EXPECT_EQ(GateText(totalLevel), text);
}

// The price's colour goes by the coins in hand alone, though it is paid in gems.
TEST_F(Roster, ALevelUpPriceInGemsIsColouredByCoinsAndPaidInGems) {
    NextLevelPrice() = {0, 50, CurrencyType::GEM};
    const Text& price = *OpenRoster().FindDeepChild("txtCostUpgrade")->Get<Text>();
    Data().AddKrell(50, "test");
    EXPECT_EQ(price.color, PriceColor(true));
    // One coin short of 50 turns the colour, and the 50 gems that can pay do not turn it back.
    Data().SpendKrell(1, "test");
    Data().AddDiamond(50, "test");
    EXPECT_EQ(price.color, PriceColor(false));

    Data().AddFragment(0, 1, "test");
    EXPECT_TRUE(TryLevelUp(0, {}));
    EXPECT_EQ(Data().diamond(), 0);
}

TEST_F(Roster, ALevelUpWaitsForTheCampaignToReachItsGate) {
    NextLevelPrice() = {5, 0, CurrencyType::KRELLE};
    Data().AddFragment(0, 1, "test");
    // Level 4 runs first: its refusal must leave the single fragment in place, since level 5
    // spends that same one.
    for (const int level : {4, 5}) {
        DataManager::SetLevelCurrent(level);
        EXPECT_EQ(TryLevelUp(0, {}), level == 5);
        EXPECT_EQ(DataManager::GetFragment(0), level == 5 ? 0 : 1);
    }
}

TEST_F(Roster, AGateLeadsToTheStoryCampaignWhicheverModeWasPlayedLast) {
    for (const GameMode last : {GameMode::ARCADE, GameMode::TOURNAMENT}) {
        MatchState::Current().gameMode = last;
        NextLevelPrice() = {5, 0, CurrencyType::KRELLE};
        Data().AddFragment(0, 1, "test");
        ASSERT_FALSE(TryLevelUp(0, {}));
        DialogManager::CurrentDialog()->node->FindDeepChild("optionButton")->Get<Button>()->PointerUp(true);
        Run(1);
        EXPECT_EQ(ViewManager::I().CurrentView()->viewID, ViewIndex::SelectMapView);
        EXPECT_EQ(MatchState::Current().gameMode, GameMode::VERSUS);
    }
}

TEST_F(Roster, AnUnlockByFragmentsTakesExactlyItsPrice) {
    const Cost& price = ConfigDataManager::Prices().GetFragmentUnlock(1);
    // Progress is set to exactly the required level, so the gate is open and the fragments decide.
    DataManager::SetLevelCurrent(price.LevelRequire);
    Data().AddFragment(1, price.value, "test");
    EXPECT_TRUE(TryPayUnlock(1, CurrencyType::FRAGMENT));
    EXPECT_EQ(DataManager::GetFragment(1), 0);
}

TEST_F(Roster, AFullyGrownHeroIsOfferedNothingAndPaysForNoFurtherRank) {
    Node& roster = OpenRoster();
    Data().AddDiamond(1000, "test");
    for (int hero = ConfigDataManager::HeroCount() - 1; hero >= 0; --hero) {
        const HeroDataRecord& record = ConfigDataManager::Hero(hero);
        record.setUnlocked();
        while (record.isShowRankup()) record.OnUpRank();
        while (record.isShowUpgrade()) record.AddLevel();
        roster.GetInChildren<SnapList>()->JumpTo(hero);
        EXPECT_FALSE(roster.FindDeepChild("btnUpgrade")->IsActive());
        EXPECT_FALSE(roster.FindDeepChild("btnRankup")->IsActive());
    }

    // Stones and gems are on hand, so that the refusal comes from the finished rank and not from a
    // shortage.
    Data().EarnStone(ConfigDataManager::Hero(0).IDStoneRequire(), 50, "test");
    for (Button* button :
         DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams(0))->node->AllInChildren<Button>())
        if (button->TapAction().Calls("OnRankup")) button->PointerUp(true);
    EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::MessageDialog);
    EXPECT_EQ(Data().diamond(), 1000);
}

// A rank-up takes a hundred gems, and a hundred more for each level of the stone that it needs; a gem short, nothing.
TEST_F(Roster, ARankUpCostsAHundredGemsAndAHundredMoreForEachStoneLevel) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(0);
    for (const int stone : {0, 1}) Data().EarnStone(stone, 50, "test");
    const struct {
        int gems, stone;
        bool ranked;
    } cases[] = {{99, 0, false}, {100, 0, true}, {199, 1, false}, {200, 1, true}};
    for (const auto& [gems, stone, ranked] : cases) {
        // The purse is emptied first, so the case starts with exactly its own sum of gems.
        Data().SpendDiamond(Data().diamond(), "test");
        Data().AddDiamond(gems, "test");
        const int before = hero.getRank_Upped();
        // A refusal keeps the rank, so both cases of a stone meet the same rank: stone 0 for the
        // first rank-up, stone 1 for the second.
        ASSERT_EQ(hero.IDStoneRequire(), stone);
        BaseDialog& dialog = *DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams(0));
        // The bool adds the missing gem: 99 + 1 and 100 + 0 both give a price of 100.
        EXPECT_EQ(dialog.node->FindDeepChild("txtGemRequire")->Get<Text>()->GetText(), std::to_string(gems + !ranked));
        for (Button* button : dialog.node->AllInChildren<Button>())
            if (button->TapAction().Calls("OnRankup")) button->PointerUp(true);
        EXPECT_EQ(hero.getRank_Upped(), before + ranked) << gems;
        EXPECT_EQ(Data().diamond(), ranked ? 0 : gems) << gems;
        while (DialogManager::IsAnyShown()) DialogManager::Hide();
    }
}

// Each rank lets the hero one level past its cap, which counts from 0: the line shows where that ends.
TEST_F(Roster, TheLevelLineEndsAtTheLastLevelOfEachRank) {
    Node& roster = OpenRoster();
    const Text& line = *roster.FindDeepChild("tfInfor")->FindDeepChild("txtLevel")->Get<Text>();
    Button& levelUp = *roster.FindDeepChild("btnUpgrade")->Get<Button>();
    const HeroDataRecord& hero = ConfigDataManager::Hero(0);
    // Campaign progress, coins, gems and fragments are all set high, so that the rank's cap is
    // what ends the level-ups.
    DataManager::SetMapCurrent(9);
    DataManager::SetLevelCurrent(13);
    Data().AddKrell(100'000'000, "test");
    Data().AddDiamond(100'000'000, "test");
    Data().AddFragment(0, 100'000, "test");
    // A dialog means that a level-up was refused; the limit of 100 keeps the loop finite if none
    // ever comes.
    for (int tries = 0; tries < 100 && !DialogManager::IsAnyShown(); ++tries) levelUp.PointerUp(true);
    ASSERT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::MessageWithOptionDialog);
    for (;;) {
        // getLevel counts from 0, so a stored 9 reads as Level 10/10 when the rank is used up.
        const int top = hero.getLevel() + 1;
        EXPECT_EQ(line.GetText(), fmt::format("Level {}/{}", top, top)) << hero.getRank_Upped();
        while (DialogManager::IsAnyShown()) DialogManager::Hide();
        if (!hero.isShowRankup()) break;
        hero.OnUpRank();
        for (int tries = 0; tries < 100 && hero.isShowUpgrade() && !DialogManager::IsAnyShown(); ++tries)
            levelUp.PointerUp(true);
    }
    EXPECT_EQ(hero.getLevel(), hero.MaxLevel);
}

TEST_F(Roster, APaidConversionIsGrantedOnceHoweverEarlyItsDialogsClose) {
    int expected = 0;
    // The dialogs are closed at four different moments, and the 3 s that follow give a second,
    // late grant the time to show itself in the running total of 3, 6, 9 and 12.
    for (const double seconds : {0.1, 1.3, 2.0, 6.0}) {
        StartConversion();
        Run(seconds);
        while (DialogManager::IsAnyShown()) DialogManager::Hide();
        Run(3);
        EXPECT_EQ(FragmentsOfTheOthers(), expected += 3) << seconds;
        EXPECT_EQ(DataManager::GetFragment(0), 0);
    }
    // The new card is logged as its reveal's, though it is stored with the payment.
    EXPECT_EQ(std::ranges::count(EarnedAt("hero_"), "PopupShowReward"), 4);
}

TEST_F(Roster, APaidConversionSurvivesQuittingOrAKillDuringItsAnimation) {
    int converted = 0;
    for (const bool killed : {false, true}) {
        StartConversion();
        Run(0.5);
        // Either way the coins stay spent and the 3 fragments are there, so payment and grant must
        // both be stored already, 0.5 s in.
        killed ? RestartGameAfterKill() : RestartGame();
        EXPECT_EQ(FragmentsOfTheOthers(), converted += 3) << killed;
        EXPECT_EQ(Data().krell(), 0) << killed;
    }
}

}  // namespace
}  // namespace gm
