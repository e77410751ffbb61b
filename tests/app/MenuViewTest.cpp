/*
 * Opens the main menu over the fixture's player data and checks which buttons, badges and texts it
 * shows. Tests change that shared data, the preferences or the online clock, then open the menu
 * with Arrive, or run frames when it is already open, and look nodes up by name. The two tests
 * about affordable heroes open no menu and ask MenuView directly.
 */
#include "app/menu/MenuView.h"

#include <nlohmann/json.hpp>

#include "core/player/Offers.h"
#include "core/timers/TrueTime.h"
#include "core/utility/SaveGameManager.h"
#include "engine/storage/Preferences.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

class MainMenu : public ScreenFixture {
protected:
    // Runs before each test's body. The gift is marked as collected after the new-day check, so
    // that the mark is what the test starts with.
    MainMenu() {
        Data().CheckResetNewDay();
        Data().SetCollectDailyGift(true);
    }

    static void Arrive() { Visit(ViewIndex::MenuView); }
};

// Both save files are read each time the menu opens.
TEST_F(MainMenu, HandsBothSaveFilesToTheirRecords) {
    // An int becomes a JSON number, so a value of 1 comes back as the text "1". Different values
    // show that neither record gets the other's file.
    struct Record : ISaveData {
        int value = 0;
        std::string loaded;
        nlohmann::ordered_json GetData() override { return value; }
        void SetData(const std::string& json) override { loaded = json; }
        void RegisterSaveData() override {}
    } mandatory, optional;
    SaveGameManager::I().RegisterMandatoryData("a", mandatory);
    SaveGameManager::I().RegisterOptionalData("b", optional);
    // Set after registration: data taken at that moment would come back as 0.
    mandatory.value = 1;
    optional.value = 2;
    SaveGameManager::I().Save();
    Arrive();
    EXPECT_EQ(mandatory.loaded, "1");
    EXPECT_EQ(optional.loaded, "2");
}

TEST_F(MainMenu, TheTournamentOpensAfterTwoLevels) {
    for (const int level : {1, 2}) {
        Data().SetLevelCurrent(level);
        Arrive();
        EXPECT_EQ(IsShown("objTournament"), level == 2);
    }
}

// Every four minutes of play, as the online gifts' dialog counts them, for ten gifts a day.
TEST_F(MainMenu, TheOnlineGiftCountsDownToItsBadge) {
    // Seconds online, and the counter of gifts taken, which starts at -1. One second leaves 239,
    // shown as 03:59; at 240 the gift is due and the badge appears. A counter of 9 means that ten
    // are taken, so neither 60 nor 240 seconds brings back the countdown or the badge.
    const struct {
        int online, taken;
        std::string label;
        bool badge;
    } cases[] = {{0, -1, "ONLINE", false}, {1, -1, "03:59", false},  {239, 8, "00:01", false},
                 {240, 8, "ONLINE", true}, {60, 9, "ONLINE", false}, {240, 9, "ONLINE", false}};
    Arrive();
    for (const auto& [online, taken, label, badge] : cases) {
        TrueTime::main()->time_get_online_reward = online;
        Data().saveData.get_online_reward_counter = taken;
        RunFrames();
        EXPECT_EQ(TextOf("txtOnlineReward"), label);
        EXPECT_EQ(IsShown("objOnlineRewardNote"), badge) << online;
    }
}

TEST_F(MainMenu, BadgesFollowWhatThePlayerOwns) {
    User()._CommonChestSchedule.OnResetTimer();
    Arrive();
    EXPECT_FALSE(IsShown("objChestNote"));
    EXPECT_TRUE(IsShown("objFreeRewardNote"));
    // The menu is not reopened from here on, so its badges must follow the changes while it is
    // open.
    Prefs().SetInt("daily_freegift_1", 3);
    Data().AddEpicKey(1, "test");
    EXPECT_TRUE(IsShown("objChestNote"));
    EXPECT_FALSE(IsShown("objFreeRewardNote"));

    const CostUpgrade& price = ConfigDataManager::Prices().GetCostUpgrade(0);
    Data().AddFragment(0, price.GetFragment().value, "test");
    // One coin short of the price, with the fragments complete. The next coin tips the badge, and
    // the purse then reads exactly the price because it started empty.
    Data().AddKrell(price.GetCoin().value - 1, "test");
    EXPECT_FALSE(IsShown("objUpgradeHeroNote"));
    Data().AddKrell(1, "test");
    EXPECT_TRUE(IsShown("objUpgradeHeroNote"));
    EXPECT_EQ(TextOf("txtCoin"), std::to_string(price.GetCoin().value));
}

TEST_F(MainMenu, AHeroIsAffordableByGemsOrByFragmentsAndProgress) {
    constexpr int Rime = 1;
    const Cost& fragments = ConfigDataManager::Prices().GetFragmentUnlock(Rime);
    Data().AddFragment(Rime, fragments.value, "test");
    Data().SetLevelCurrent(fragments.LevelRequire - 1);
    EXPECT_FALSE(MenuView::isTutorialShop());
    Data().SetLevelCurrent(fragments.LevelRequire);
    EXPECT_TRUE(MenuView::isTutorialShop());
    // Level 0 closes the way by fragments again, so the gems alone must make the hero affordable.
    Data().SetLevelCurrent(0);
    Data().AddDiamond(ConfigDataManager::Prices().GetGemUnlock(Rime).value, "test");
    EXPECT_TRUE(MenuView::isTutorialShop());
}

TEST_F(MainMenu, AHeroAtItsLastLevelRaisesNoBadge) {
    Prefs().SetInt("cinder.level", ConfigDataManager::Hero(0).MaxLevel);
    // Plenty of both, so that nothing but the level cap can keep the answer false.
    Data().AddFragment(0, 9999, "test");
    Data().AddKrell(99'999'999, "test");
    EXPECT_FALSE(MenuView::isTutorialShop());
}

TEST_F(MainMenu, OfferButtonsGoOnceTheirPacksAreBought) {
    Arrive();
    Offers::ComboBought(4).Set(1);
    RunFrames();
    EXPECT_FALSE(IsShown("objStarterPack"));
    EXPECT_TRUE(IsShown("objSaleHero"));
    for (int pack = 0; pack < 4; ++pack) Offers::ComboBought(pack).Set(1);
    RunFrames();
    EXPECT_FALSE(IsShown("objSaleHero"));
}

TEST_F(MainMenu, EveryThirdPlayedDayStartsTheSuperSale) {
    // Day 0 divides by three as well, yet must not start the sale.
    for (const int day : {0, 2, 3}) {
        Data().saveData.playedDay = day;
        Arrive();
        EXPECT_EQ(User()._X2SuperSaleSchedule.IsCounDown(), day == 3);
        EXPECT_EQ(IsShown("objX2"), day == 3);
    }
}

TEST_F(MainMenu, ClaimedCurrencyFliesToTheTopBarsIconsOnEveryArrival) {
    // The second arrival shows that the targets are set again for the menu then on screen.
    for (int arrival = 0; arrival < 2; ++arrival) {
        Arrive();
        EXPECT_EQ(DialogManager::I().vtTargetCoin, Find("vtCoin").WorldPosition());
        EXPECT_EQ(DialogManager::I().vtTargetDiamond, Find("vtGem").WorldPosition());
    }
}

}  // namespace
}  // namespace gm
