#include "store/wheels/CasinoView.h"

#include <gmock/gmock.h>

#include <set>

#include "core/player/StoredInt.h"
#include "engine/input/Input.h"
#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

using enum CasinoRewardType;

// Past the five and a half seconds of the turn, the half second before the prize, and the coins' flight.
constexpr double WholeSpin = 8.5, MidSpin = 2;

class Casino : public ScreenFixture {
protected:
    Casino() {
        CasinoView::TryGenerateRewards();
        // Every spin lands on 2000 coins, so that each grant can be counted.
        saved_ = std::exchange(CasinoView::sConfigReward, {{KRELLE, 2000, 100}});
        Visit(ViewIndex::CasinoView);
    }
    ~Casino() override { CasinoView::sConfigReward = saved_; }

    static CasinoView& Screen() { return *dynamic_cast<CasinoView*>(ViewManager::I().CurrentView()); }
    static Button& ButtonOf(std::string_view name) { return *Find(name).Get<Button>(); }
    // The two spins that turn the wheel.
    static bool TakesSpins() {
        return ButtonOf("FreeButton").IsInteractable() && ButtonOf("AdsButton").IsInteractable();
    }
    static DialogIndex Top() {
        return DialogManager::IsAnyShown() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None;
    }
    static void Ads(SandboxAds::Policy policy) { Platform::I().Sandbox().ads.policy = policy; }
    static int VideoSpins() { return StoredInt{"remaining.spin"}.Get(); }
    static void PressBack() {
        Input::PushKey(Input::BackKey, true);
        Input::PushKey(Input::BackKey, false);
        RunFrames(2);
    }
    // Long enough for a curtain to close over the screen, had it been left.
    static bool StaysOnTheWheel() {
        Run(1.5);
        return dynamic_cast<CasinoView*>(ViewManager::I().CurrentView()) != nullptr;
    }

    std::vector<CasinoView::CasinoRewardConfig> saved_;
};

class CasinoTable : public ScreenFixture {};

TEST_F(CasinoTable, HasEightSectorsWhoseChancesMakeAHundredAndIsReadOnce) {
    Visit(ViewIndex::CasinoView);
    const auto* first = CasinoView::sConfigReward.data();
    Visit(ViewIndex::EmptyView);
    Visit(ViewIndex::CasinoView);
    EXPECT_EQ(CasinoView::sConfigReward.data(), first);
    int chances = 0;
    for (const auto& sector : CasinoView::sConfigReward) chances += sector.chance;
    EXPECT_EQ(CasinoView::sConfigReward.size(), 8u);
    EXPECT_EQ(chances, 100);
    EXPECT_EQ(CasinoView::sConfigReward[7].type, GEM);
}

TEST_F(Casino, ASpinCostsExactlyItsPriceAndOtherwiseOpensTheStore) {
    Data().AddKrell(3999, "test");
    Screen().FreeSpin();
    EXPECT_EQ(Top(), DialogIndex::PopupIAP);
    EXPECT_EQ(Data().krell(), 3999);
    EXPECT_FALSE(Screen().isSpinning);

    DialogManager::Hide();
    Data().AddKrell(1, "test");
    Screen().FreeSpin();
    EXPECT_EQ(Data().krell(), 2000);
    EXPECT_TRUE(Screen().isSpinning);
    EXPECT_FALSE(TakesSpins());
    EXPECT_EQ(Data().GetDailyMission(TypeMission::CASINO).number, 1);

    Run(WholeSpin);
    EXPECT_EQ(Top(), DialogIndex::BuyKrellDialog);
    EXPECT_EQ(Data().krell(), 2000);
    EXPECT_TRUE(TakesSpins());
}

TEST_F(Casino, APrizeOnTheWheelArrivesOnceWhenTheScreenIsLeftOrTheGameQuits) {
    Data().AddKrell(8000, "test");
    Screen().FreeSpin();
    Run(MidSpin);
    Visit(ViewIndex::EmptyView);
    EXPECT_EQ(Data().krell(), 6000);
    Run(WholeSpin);
    Visit(ViewIndex::CasinoView);
    Run(WholeSpin);
    EXPECT_EQ(Data().krell(), 6000);
    EXPECT_EQ(Top(), DialogIndex::None);

    Screen().FreeSpin();
    Run(MidSpin);
    Restart();
    EXPECT_EQ(Data().krell(), 4000);
}

// The prize is stored with the payment; the top bar counts it only as its coins land.
TEST_F(Casino, APaidSpinKeepsItsPrizeThroughAKillAndTheTopBarWaitsForTheWheel) {
    Data().AddKrell(4000, "test");
    Screen().FreeSpin();
    Run(MidSpin);
    EXPECT_EQ(TextOf("txtCoin"), "0");
    Run(WholeSpin);
    EXPECT_EQ(TextOf("txtCoin"), "2000");

    DialogManager::Hide();
    Data().AddKrell(2000, "test");
    Screen().FreeSpin();
    Run(MidSpin);
    RestartAfterKill();
    EXPECT_EQ(Data().krell(), 2000);
}

// The wheel comes to rest with the paid prize under the pointer, which stands above the middle.
TEST_F(Casino, TheWheelStopsOnThePrizeThatWasPaid) {
    CasinoView::sConfigReward.clear();
    for (int sector = 0; sector < 8; ++sector) CasinoView::sConfigReward.push_back({KRELLE, 100 * (sector + 1), 1});
    Visit(ViewIndex::EmptyView);
    Visit(ViewIndex::CasinoView);
    const auto underPointer = [] {
        const Node* highest = nullptr;
        for (const Text* label : Screen().node->AllInChildren<Text>())
            if (label->node->name == "RewardTexts" &&
                (!highest || label->node->WorldPosition().y > highest->WorldPosition().y))
                highest = label->node;
        return TextOf(*highest);
    };
    // Twenty spins, so that even a run whose random source an earlier test has moved on lands in several sectors.
    std::set<std::string> landings;
    for (int spin = 0; spin < 20; ++spin) {
        Data().AddKrell(4000, "test");
        const int before = Data().krell();
        Screen().FreeSpin();
        const int paid = Data().krell() - before + 4000;
        Run(WholeSpin);
        DialogManager::Hide();
        EXPECT_EQ(underPointer(), std::to_string(paid)) << "spin " << spin;
        landings.insert(std::to_string(paid));
    }
    EXPECT_GT(landings.size(), 3u) << "the spins land in several sectors";
}

TEST_F(Casino, AWatchedVideoKeepsTheButtonsRestingUntilThePrizeIsHandedOver) {
    Screen().AdsSpin();
    Run(0.3);
    EXPECT_TRUE(Screen().isSpinning);
    EXPECT_FALSE(TakesSpins());
    EXPECT_EQ(VideoSpins(), 1);
    Data().AddKrell(4000, "test");
    Screen().FreeSpin();
    EXPECT_EQ(Data().krell(), 6000);
    Run(WholeSpin);
    EXPECT_EQ(Data().krell(), 6000);
    EXPECT_TRUE(TakesSpins());
}

TEST_F(Casino, AVideoClosedEarlyOrNotToBeHadSpinsNothing) {
    for (const auto policy : {SandboxAds::Policy::Skip, SandboxAds::Policy::NoAds}) {
        Ads(policy);
        Screen().AdsSpin();
        Run(4);
        EXPECT_FALSE(Screen().isSpinning);
        EXPECT_TRUE(TakesSpins());
        EXPECT_EQ(VideoSpins(), 0);
        EXPECT_EQ(Data().krell(), 0);
    }
}

TEST_F(Casino, AfterFiveVideoSpinsTheDayCountsDown) {
    StoredInt{"remaining.spin"}.Set(5);
    Visit(ViewIndex::CasinoView);
    RunFrames();
    EXPECT_EQ(TextOf("txtRemaining"), "5/5");
    EXPECT_TRUE(IsShown("videoNotReaddy"));
    EXPECT_FALSE(IsShown("videoReaddy"));
    Screen().AdsSpin();
    EXPECT_FALSE(Screen().isSpinning);
    EXPECT_TRUE(TakesSpins());
}

TEST_F(Casino, TenSpinsForGemsAreDealtAsTenCards) {
    Data().AddDiamond(449, "test");
    Screen().SpinByGem();
    EXPECT_EQ(Top(), DialogIndex::PopupIAP);
    EXPECT_EQ(Data().diamond(), 449);

    DialogManager::Hide();
    Data().AddDiamond(1, "test");
    Screen().SpinByGem();
    EXPECT_EQ(Data().diamond(), 0);
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    EXPECT_EQ(Data().GetDailyMission(TypeMission::CASINO).number, 10);
    EXPECT_EQ(TextOf("txtCoin"), "0");
    DialogManager::Hide();
    EXPECT_EQ(Data().krell(), 20000);
    EXPECT_EQ(TextOf("txtCoin"), "20000");

    // Bought, and killed before a card has turned.
    Data().AddDiamond(450, "test");
    Screen().SpinByGem();
    RestartAfterKill();
    EXPECT_EQ(Data().krell(), 40000);
}

// The ten spins never turn the wheel, so they are open while it turns: the cards and the wheel's prize both arrive,
// each once, and the prize's claim opens over the cards.
TEST_F(Casino, TenSpinsMayBeBoughtWhileTheWheelTurns) {
    Data().AddKrell(4000, "test");
    Data().AddDiamond(450, "test");
    Screen().FreeSpin();
    Run(MidSpin);
    EXPECT_FALSE(TakesSpins());
    ASSERT_TRUE(ButtonOf("GemButton").IsInteractable());
    Screen().SpinByGem();
    EXPECT_EQ(Data().diamond(), 0);
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    EXPECT_EQ(Data().krell(), 22000);

    Run(WholeSpin);
    EXPECT_EQ(Top(), DialogIndex::BuyKrellDialog);
    DialogManager::Hide();
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    DialogManager::Hide();
    EXPECT_EQ(Data().krell(), 22000);
    EXPECT_EQ(TextOf("txtCoin"), "22000");
    EXPECT_EQ(Data().GetDailyMission(TypeMission::CASINO).number, 11);
    EXPECT_TRUE(TakesSpins());
}

// The back key closes whatever lies over the wheel but the ten cards, which stay to be turned.
TEST_F(Casino, TheBackKeyLeavesTheCardRevealOpenAndClosesOtherDialogs) {
    Data().AddDiamond(450, "test");
    Screen().SpinByGem();
    PressBack();
    EXPECT_EQ(Top(), DialogIndex::PopupShowReward);
    EXPECT_TRUE(StaysOnTheWheel());

    DialogManager::Hide();
    Screen().SpinByGem();
    EXPECT_EQ(Top(), DialogIndex::PopupIAP);
    PressBack();
    EXPECT_EQ(Top(), DialogIndex::None);
    EXPECT_TRUE(StaysOnTheWheel());
}

// The ten cards are the reveal's: their fragments are logged as its own, though they are stored with the payment.
TEST_F(Casino, TheFragmentsOfTenSpinsAreLoggedAsTheRevealsOwn) {
    CasinoView::sConfigReward = {{FIGHTER_2, 1, 100}};
    Data().AddDiamond(450, "test");
    Screen().SpinByGem();
    EXPECT_EQ(Data().GetFragment(2), 10);
    EXPECT_THAT(EarnedAt("hero_"), testing::AllOf(testing::SizeIs(10), testing::Each("PopupShowReward")));
}

}  // namespace
}  // namespace gm
