#include <gmock/gmock.h>

#include "core/player/EpicKeyGuide.h"
#include "core/player/Offers.h"
#include "core/tables/GameConfig.h"
#include "core/timers/DateTimeHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "store/offers/BuyPackDialogParams.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;
using enum BuyPackDialogParams::TypeItem;
using Policy = SandboxStore::Policy;

// Long enough for a purchase to come back, a grant to fall due and its coins to land.
constexpr double Moment = 2.5;

class StoreTest : public ShellFixture {
protected:
    static DialogIndex Top() {
        return DialogManager::IsAnyShown() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None;
    }

    // The visible node of that name in the top dialog.
    static Node* Find(std::string_view name) { return FindVisible(*DialogManager::CurrentDialog()->node, name); }
    static bool Shows(std::string_view name) { return Find(name) != nullptr; }
    static std::string Reads(std::string_view name) { return Find(name)->Get<Text>()->PlainText(); }

    static void Tap(std::string_view name) {
        Node* button = Find(name);
        ASSERT_TRUE(button) << name;
        button->Get<Button>()->TapAction()();
        Run(0.3);
    }

    static void Buy(std::string_view button, Policy answer = Policy::Buy) {
        Platform::I().Sandbox().store.policy = answer;
        Tap(button);
    }

    static std::vector<int> Currencies() { return {Data().diamond(), Data().krell()}; }

    // Lets whatever is open run its course, and closes it.
    static void CloseEverything() {
        for (int left = 10; left > 0 && DialogManager::IsAnyShown(); --left) {
            Run(Moment);
            DialogManager::Hide();
        }
        Run(Moment);
    }

    // Quits in order and starts the whole game again, on its blank screen.
    void RestartGame() {
        Restart();
        Template::Find("scenes/parts/Shell").Instantiate();
        GameManager::I().Init();
        GameManager::I().defaultViewIndex = ViewIndex::EmptyView;
        Scenes::LoadNow(SceneIndex::MainScene);
        RunFrames(2);
    }

private:
    static Node* FindVisible(Node& from, std::string_view name) {
        if (!from.IsActiveInHierarchy()) return nullptr;
        if (from.name == name) return &from;
        for (const auto& child : from.Children())
            if (Node* found = FindVisible(*child, name)) return found;
        return nullptr;
    }
};

using PackGrant = StoreTest;

TEST_F(PackGrant, KeyPacksGrowWithTheirChapter) {
    const struct {
        int chapter, keys, gems, coins;
    } cases[] = {{0, 5, 250, 15000}, {3, 10, 35000, 350000}, {7, 50, 50000, 1500000}, {-1, 50, 50000, 1500000}};
    for (const auto [chapter, keys, gems, coins] : cases) {
        std::vector<std::pair<BuyPackDialogParams::TypeItem, int>> items;
        for (const auto& each : BuyPackDialogParams::OnGetPackKey("test", chapter).listData)
            items.emplace_back(each.item, each.value);
        EXPECT_THAT(items, ElementsAre(std::pair{EPIC_KEY, keys}, std::pair{GEM, gems}, std::pair{COIN, coins},
                                       std::pair{FREE_REVIVAL, keys}))
            << chapter;
    }
}

// A paid pack arrives once, whether the player watches it land, closes it at once, leaves the screen, quits or the
// game is killed.
TEST_F(PackGrant, ArrivesOnceHoweverItsDialogEnds) {
    const std::pair<std::string_view, std::function<void()>> endings[] = {
        {"watched", [] { Run(Moment); }},
        {"closed", [] { DialogManager::Hide(); }},
        {"left", [] { Scenes::LoadNow(SceneIndex::MainScene); }},
        {"quit", [this] { RestartGame(); }},
        {"killed", [this] { RestartGameAfterKill(); }}};
    int packs = 0;
    for (const auto& [ending, end] : endings) {
        for (const double before : {0.2, 0.6}) {
            DeliverPack(BuyPackDialogParams::OnGetStarterPack("test"));
            Run(before);
            end();
            CloseEverything();
            ++packs;
            EXPECT_THAT((std::vector{Data().diamond(), Data().krell(), Data().GetFragment(0), Data().GetStone(0)}),
                        ElementsAre(1400 * packs, 80000 * packs, 30 * packs, 20 * packs))
                << ending << " after " << before;
        }
    }
}

// As it opens, a pack logs its coins and gems in the shares that fly to the top bar, and the rest as one earning
// each, in the order of its list.
TEST_F(PackGrant, LogsItsGoodsAsTheyAreHandedOver) {
    std::vector<std::string> logged(10, "gem 140 test");
    logged.insert(logged.end(), 10, "coin 8000 test");
    logged.insert(logged.end(), {"hero_0 30 test", "stone_0 20 test"});
    const size_t before = Earnings().size();
    DeliverPack(BuyPackDialogParams::OnGetStarterPack("test"));
    CloseEverything();
    EXPECT_EQ(Earnings(before), logged);
}

// The remove-ads pack lifts the ads it sells. A cancelled purchase leaves the popup open and changes nothing.
TEST_F(PackGrant, OneTimePopupsSellOnlyWhatIsPaidFor) {
    DialogManager::Show(DialogIndex::PopupRemoveAds);
    EXPECT_EQ(Offers::RemoveAdsBudget.Get(), 2);
    Buy("btnPackRemoveAds", Policy::Cancel);
    EXPECT_EQ(Top(), DialogIndex::PopupRemoveAds);
    Buy("btnPackRemoveAds");
    EXPECT_EQ(Top(), DialogIndex::PopupBuyPacks);
    Run(Moment);
    EXPECT_EQ(Data().diamond(), 1000);
    EXPECT_TRUE(Data().isUnlockAds());
    EXPECT_EQ(Offers::RemoveAdsBought.Get(), 1);
    EXPECT_EQ(Offers::RemoveAdsBudget.Get(), 2);
}

class Carousel : public StoreTest {
protected:
    static void Open(int position) { DialogManager::Show(DialogIndex::PackCombo, PopupComboParams(position)); }
    // The pack on show, by its place among the carousel's panels.
    static int OnShow() {
        std::vector<Node*> panels;
        const std::function<void(Node&)> gather = [&](Node& node) {
            if (node.name == "popups") panels.push_back(&node);
            for (const auto& child : node.Children()) gather(*child);
        };
        gather(*DialogManager::CurrentDialog()->node);
        const auto shown = std::ranges::find_if(panels, [](Node* panel) { return panel->IsActiveInHierarchy(); });
        return shown == panels.end() ? -1 : static_cast<int>(shown - panels.begin());
    }
    static bool Unlocked(int hero) { return ConfigDataManager::Hero(hero).getUnlocked(); }
    static void ExpectUnlockOf(int hero) {
        ASSERT_EQ(Top(), DialogIndex::PopupUnlock);
        EXPECT_EQ(MatchState::player(), hero);
    }
};

// The first pack holds heroes 1 and 2, 100 gems and 5000 coins; the second heroes 3 and 4, 300 and 20000.
TEST_F(Carousel, UnlocksEachHeroThenPaysGemsAndCoinsThenShowsTheRest) {
    Open(0);
    Buy("btnBuy", Policy::Cancel);
    EXPECT_EQ(Offers::ComboBought(0).Get(), 0);
    Buy("btnBuy");
    ExpectUnlockOf(1);
    DialogManager::Hide();
    RunFrames(2);
    ExpectUnlockOf(2);
    DialogManager::Hide();
    RunFrames(2);
    ASSERT_EQ(Top(), DialogIndex::PopupBuyPacks);
    EXPECT_EQ(Reads("txtValue"), "x100");
    Run(Moment);
    DialogManager::Hide();
    RunFrames(2);
    EXPECT_EQ(Top(), DialogIndex::PackCombo);
    EXPECT_EQ(Reads("txtSku1"), "$4.99");
    EXPECT_THAT(Currencies(), ElementsAre(100, 5000));
    EXPECT_TRUE(Unlocked(1) && Unlocked(2));
    EXPECT_EQ(MatchState::player(), 2);

    // Neither a later unlock nor a later purchase pays that pack again, however often the carousel opened.
    DialogManager::Hide();
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(5));
    DialogManager::Hide();
    for (int opening = 0; opening < 3; ++opening) {
        Open(0);
        DialogManager::Hide();
    }
    Open(0);
    Buy("btnBuy");
    while (Top() == DialogIndex::PopupUnlock || Top() == DialogIndex::PopupBuyPacks) {
        Run(Moment);
        DialogManager::Hide();
        RunFrames(2);
    }
    EXPECT_THAT(Currencies(), ElementsAre(400, 25000));
}

// The packs in turn hold heroes 1 and 2, 3 and 4, 5 and 6, 7 to 9, and 100, 300, 600 and 1500 gems with 5000, 20000,
// 50000 and 120000 coins.
TEST_F(Carousel, PaysOnceWhenLeftQuitOrKilledInTheMiddleOfItsUnlocks) {
    const struct {
        std::string_view ending;
        std::function<void()> end;
        int gems, coins;
    } cases[] = {{"closed",
                  [] {
                      DialogManager::Hide();
                      DialogManager::Hide();
                  },
                  100, 5000},
                 {"left", [] { Scenes::LoadNow(SceneIndex::MainScene); }, 400, 25000},
                 {"quit", [this] { RestartGame(); }, 1000, 75000},
                 {"killed", [this] { RestartGameAfterKill(); }, 2500, 195000}};
    int hero = 1;
    for (const auto& [ending, end, gems, coins] : cases) {
        Open(0);
        Buy("btnBuy");
        ExpectUnlockOf(hero);
        end();
        CloseEverything();
        EXPECT_TRUE(Unlocked(hero) && Unlocked(hero + 1)) << ending;
        EXPECT_THAT(Currencies(), ElementsAre(gems, coins)) << ending;
        hero += 2;
    }
}

TEST_F(Carousel, OpensOnTheAskedPackAmongThoseLeftAndClosesWhenNoneIs) {
    Offers::ComboBought(1).Set(1);
    Offers::ComboBought(3).Set(1);
    Open(4);
    EXPECT_TRUE(Shows("objPrev") && !Shows("objNext"));
    Buy("btnBuy");
    ASSERT_EQ(Top(), DialogIndex::PopupBuyPacks);
    DialogManager::Hide();
    Run(Moment);
    EXPECT_EQ(Top(), DialogIndex::None);
    EXPECT_THAT(Currencies(), ElementsAre(1400, 80000));

    Offers::ComboBought(0).Set(1);
    Offers::ComboBought(2).Set(1);
    EXPECT_EQ(DialogManager::Show(DialogIndex::PackCombo), nullptr);
    EXPECT_EQ(Offers::ComboBudget.Get(), 28);
}

// In a newcomer's first days the starter pack comes up in more than half of the carousel's own picks, though not in
// those of the main menu's combo button, which are even.
TEST_F(Carousel, FavoursTheStarterPackForANewcomer) {
    const auto starterShare = [](bool isMenu) {
        int starters = 0;
        for (int opening = 0; opening < 200; ++opening) {
            DialogManager::Show(DialogIndex::PackCombo, PopupComboParams(-1, isMenu));
            starters += OnShow() == 4;
            DialogManager::Hide();
        }
        return starters / 200.0;
    };
    Data().saveData.playedDay = 2;
    EXPECT_GT(starterShare(false), 0.5);
    EXPECT_LT(starterShare(true), 0.3);
    Data().saveData.playedDay = 3;
    EXPECT_LT(starterShare(false), 0.3);
}

// Each showing takes ten from its budget, below nothing too; its one button leads to the store's gems.
TEST_F(StoreTest, SuperOfferLeadsToTheGems) {
    for (int showing = 0; showing < 6; ++showing) {
        DialogManager::Show(DialogIndex::PopupSuperSale);
        DialogManager::Hide();
    }
    EXPECT_EQ(Offers::SuperSaleBudget.Get(), -10);
    DialogManager::Show(DialogIndex::PopupSuperSale);
    Tap("btnGo");
    EXPECT_EQ(Top(), DialogIndex::PopupIAP);
    EXPECT_EQ(Reads("txtTitle"), "GEMS");
    DialogManager::Hide();
    EXPECT_EQ(Top(), DialogIndex::None);
}

// Both sales of a hero pass it on through the unlock dialog, which stores it.
TEST_F(StoreTest, HeroSalesHandTheirHeroOver) {
    DialogManager::Show(DialogIndex::PopupCardHeroSale, PopupCardHeroSaleParams(5));
    Buy("btnBuy", Policy::Cancel);
    EXPECT_EQ(Top(), DialogIndex::PopupCardHeroSale);
    Buy("btnBuy");
    EXPECT_EQ(Top(), DialogIndex::PopupUnlock);
    EXPECT_TRUE(ConfigDataManager::Hero(5).getUnlocked());
    DialogManager::Hide();

    const StoredInt budget{"counter.salehero.3"};
    DialogManager::Show(DialogIndex::PopupHeroSale);
    EXPECT_EQ(budget.Get(), 40);
    Buy("btnBuy");
    EXPECT_EQ(Top(), DialogIndex::PopupUnlock);
    EXPECT_TRUE(ConfigDataManager::Hero(3).getUnlocked());
    EXPECT_EQ(MatchState::player(), 3);
    EXPECT_EQ(budget.Get(), 0);
}

// The starter offer runs for a day from the first start.
TEST_F(StoreTest, StarterOfferCountsDownAndClosesAtItsLimit) {
    Data().saveData.starterPackTime = DateTimeHelper::GetTimeNow() - (24 * 3600 - 10) * TicksPerSecond;
    DialogManager::Show(DialogIndex::BuyStarterPackDialog);
    EXPECT_THAT(Reads("LBL_LIMIT"), testing::AnyOf("Limit times: 00:00:09", "Limit times: 00:00:10"));
    Run(3);
    EXPECT_THAT(Reads("LBL_LIMIT"), testing::AnyOf("Limit times: 00:00:06", "Limit times: 00:00:07"));
    Run(7);
    EXPECT_EQ(Reads("LBL_LIMIT"), "Limit times: 00:00:00");
    Run(3);
    EXPECT_EQ(Top(), DialogIndex::None);
    EXPECT_EQ(DialogManager::Show(DialogIndex::BuyStarterPackDialog), nullptr);
}

class Chests : public StoreTest {
protected:
    static void OpenStore(PopupIapParams::TypePopup tab) {
        DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(tab));
    }
    static bool OnTab(std::string_view tab) { return Shows(tab); }
};

// The store opens only on a tab, whose toggle then takes no tap while the other three do.
TEST_F(Chests, TheStoreOpensOnTheTabAskedFor) {
    EXPECT_EQ(DialogManager::Show(DialogIndex::PopupIAP), nullptr);
    OpenStore(PopupIapParams::TypePopup::CHEST);
    std::vector<bool> takesTaps;
    for (const Toggle* toggle : DialogManager::CurrentDialog()->node->AllInChildren<Toggle>())
        takesTaps.push_back(toggle->IsInteractable());
    EXPECT_THAT(takesTaps, ElementsAre(true, true, true, false));
    EXPECT_EQ(Reads("txtTitle"), "CHESTS");
    EXPECT_TRUE(Shows("btnTenEpic"));
}

TEST_F(Chests, GemsOpenThemAtTheirPriceAndOtherwiseLeadToTheGems) {
    const struct {
        std::string_view button;
        int gems;
        bool opens;
    } cases[] = {{"btnCommonGem", 49, false},
                 {"btnCommonGem", 50, true},
                 {"btnTenEpic", 1799, false},
                 {"btnTenEpic", 1800, true}};
    User()._CommonChestSchedule.OnResetTimer();
    for (const auto [button, gems, opens] : cases) {
        Data().AddDiamond(gems - Data().diamond(), "test");
        const int missions = Data().GetDailyMission(TypeMission::CHEST_EPIC).number;
        OpenStore(PopupIapParams::TypePopup::CHEST);
        Tap(button);
        EXPECT_EQ(Top(), opens ? DialogIndex::PopupShowReward : DialogIndex::PopupIAP) << button << gems;
        EXPECT_EQ(Data().diamond(), opens ? 0 : gems);
        if (!opens) {
            EXPECT_TRUE(Shows("btnFreeGemVideo"));
        }
        if (button == "btnTenEpic") {
            EXPECT_EQ(Data().GetDailyMission(TypeMission::CHEST_EPIC).number, missions + (opens ? 1 : 0));
        }
        while (DialogManager::IsAnyShown()) DialogManager::Hide();
    }
}

// The guide to the first epic key points at the epic chest, whose gem button still charges its price.
TEST_F(Chests, TheEpicGemButtonChargesItsPriceDuringTheKeyGuide) {
    EpicKeyGuide::Stage.Set(EpicKeyGuide::DueInStore);
    User()._EpicChestSchedule.OnResetTimer();
    Data().AddDiamond(200, "test");
    OpenStore(PopupIapParams::TypePopup::CHEST);
    Run(1);
    ASSERT_TRUE(Shows("tutorialKey"));
    Node& epic = *Find("openOneEpic");
    ASSERT_TRUE(epic.FindDeepChild("objNokey")->IsActiveInHierarchy());
    epic.FindDeepChild("objNokey")->Get<Button>()->TapAction()();
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    EXPECT_EQ(Data().diamond(), 0);
    EXPECT_EQ(Data().GetDailyMission(TypeMission::CHEST_EPIC).number, 1);
}

// The free common chest takes a video watched to the end; one closed early or not to be had changes nothing.
TEST_F(Chests, TheFreeCommonChestTakesAWholeVideo) {
    OpenStore(PopupIapParams::TypePopup::CHEST);
    for (const auto policy : {SandboxAds::Policy::Skip, SandboxAds::Policy::NoAds}) {
        Platform::I().Sandbox().ads.policy = policy;
        Tap("btnCommonFree");
        Run(4);
        EXPECT_EQ(Top(), DialogIndex::PopupIAP);
        EXPECT_FALSE(User()._CommonChestSchedule.IsCounDown());
    }
    Platform::I().Sandbox().ads.policy = SandboxAds::Policy::Reward;
    Tap("btnCommonFree");
    Run(4);
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    EXPECT_TRUE(User()._CommonChestSchedule.IsCounDown());
}

// Whatever a chest holds is stored with its payment: a game killed before any card has turned keeps it.
TEST_F(Chests, KeepWhatWasPaidForThroughAKillBeforeTheCardsTurn) {
    const auto goods = [] {
        int64_t sum = int64_t{Data().krell()} + Data().diamond() + Data().epickey() + Data().commonkey();
        for (int stone = 0; stone < GameConfig::StoneKindCount; ++stone) sum += Data().GetStone(stone);
        for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero) sum += Data().GetFragment(hero);
        return sum;
    };
    const struct {
        std::string_view button;
        int price;
    } cases[] = {{"btnCommonFree", 0}, {"btnCommonGem", 50}, {"btnTenEpic", 1800}};
    Platform::I().Sandbox().ads.policy = SandboxAds::Policy::Reward;
    for (const auto [button, price] : cases) {
        Data().AddDiamond(price, "test");
        const int64_t before = goods();
        OpenStore(PopupIapParams::TypePopup::CHEST);
        Tap(button);
        Run(4);
        ASSERT_EQ(Top(), DialogIndex::PopupShowReward) << button;
        RestartGameAfterKill();
        EXPECT_GT(goods(), before - price) << button;
    }
}

}  // namespace
}  // namespace gm
