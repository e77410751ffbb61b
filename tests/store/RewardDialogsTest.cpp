/*
 * Opens the reward, booster and energy dialogs over the shell with known parameters, works their
 * buttons, and compares the player's holdings with what the dialogs display. Prizes are stored
 * when a dialog opens or a video ends, while cards turn and coins fly later, so tests read both
 * sides at chosen moments and subtract what DialogManager still holds back from the top bar. Where
 * the payer has booked a prize beforehand, the dialog must show it without storing it again.
 * Repeated covering, closing, quitting and killing check that a prize is neither lost nor granted
 * twice.
 */
#include <gmock/gmock.h>

#include "core/match/Selection.h"
#include "core/player/StoredInt.h"
#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/dialogs/params/RewardParams.h"
#include "store/boosters/Boosters.h"
#include "store/gifts/GiftClaim.h"
#include "store/rewards/BookedPrize.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

using testing::Each;
using testing::ElementsAre;
using enum CardData::ItemType;

// Long enough for any card to turn, and for coins to land.
constexpr double Moment = 2.2;

class DialogTest : public ShellFixture {
protected:
    static DialogIndex Top() {
        return DialogManager::IsAnyShown() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None;
    }
    // Looks under the current dialog alone, so one must be open, and the same name means another
    // node once a second dialog covers it.
    static Node& Part(std::string_view name) { return *DialogManager::CurrentDialog()->node->FindDeepChild(name); }
    static bool Shows(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
    static std::string Reads(std::string_view name) { return Part(name).Get<Text>()->PlainText(); }

    // The assertion fails fatally but leaves only this function, not the calling test, so the
    // steps after a refused tap still run.
    static void Tap(std::string_view name) {
        ASSERT_TRUE(Shows(name)) << name;
        Part(name).Get<Button>()->TapAction()();
    }

    static void WatchVideo(std::string_view button, bool toTheEnd = true) {
        Platform::I().Sandbox().ads.policy = toTheEnd ? SandboxAds::Policy::Reward : SandboxAds::Policy::Skip;
        Tap(button);
        Run(0.3);
    }

    // A dialog shown again after being covered must neither grant its prize twice nor lose its
    // place; this gives it the chance to.
    static void CoverAndUncover() {
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams("above"));
        DialogManager::Hide();
    }
};

class CardReveal : public DialogTest {
protected:
    static void Open() {
        RewardParams chest;
        // An entry is an ID, an amount and a kind; the last leaves the kind out and stands for 5
        // fragments of hero 9. Holdings lists the same six in the same order.
        chest.listData = {{0, 700, COIN}, {0, 9, GEM}, {0, 1, EPIC_KEY}, {0, 2, COMMON_KEY}, {4, 3, STONE}, {9, 5}};
        DialogManager::Show(DialogIndex::PopupShowReward, chest);
    }

    static std::vector<int> Holdings() {
        return {Data().krell(),     Data().diamond(),   Data().epickey(),
                Data().commonkey(), Data().GetStone(4), Data().GetFragment(9)};
    }

    // What the top bar counts of the coins and gems.
    static std::vector<int> Shown() {
        // The manager keeps what is stored but not yet shown: with 700 coins stored and 700 held
        // back, the top bar counts 0.
        const DialogManager& dialogs = DialogManager::I();
        return {Data().krell() - dialogs.coinsToShow, Data().diamond() - dialogs.gemsToShow};
    }

    static void TurnAllCards() {
        // Opening deals the first of the six cards, so five taps bring the rest. The wait comes
        // before each tap because a card still turning refuses it, and the last wait turns the
        // sixth.
        for (int card = 1; card < 6; ++card) {
            Run(Moment);
            Tap("btnNextCard");
        }
        Run(Moment);
    }
};

// The cards are stored as the reveal opens; the top bar counts each card's coins or gems only as it turns.
TEST_F(CardReveal, StoresEveryCardAsItOpensAndShowsEachAsItTurns) {
    Open();
    // Tapped before the first card has turned, so nothing moves on and 5 cards remain.
    Tap("btnNextCard");
    EXPECT_EQ(Reads("txtItemsRemaining"), "5");
    EXPECT_THAT(Holdings(), ElementsAre(700, 9, 1, 2, 3, 5));
    EXPECT_THAT(Shown(), ElementsAre(0, 0));
    Run(Moment);
    CoverAndUncover();
    Run(Moment);
    EXPECT_THAT(Shown(), ElementsAre(700, 0));

    TurnAllCards();
    EXPECT_FALSE(Shows("btnNextCard"));
    EXPECT_THAT(Shown(), ElementsAre(700, 9));
    Run(Moment);
    Tap("btnNoThanks");
    Tap("btnClose");
    EXPECT_THAT(Holdings(), ElementsAre(700, 9, 1, 2, 3, 5));
}

// Killed before a card has turned, or once a video has added a card that has not turned yet.
TEST_F(CardReveal, KeepsWhatWasPaidForThroughAKill) {
    Open();
    RestartGameAfterKill();
    EXPECT_THAT(Holdings(), ElementsAre(700, 9, 1, 2, 3, 5));
    EXPECT_THAT(Shown(), ElementsAre(700, 9));

    Open();
    TurnAllCards();
    const int fragments = Data().GetFragment(0);
    WatchVideo("btnVideoAds");
    RestartGameAfterKill();
    EXPECT_THAT(Holdings(), ElementsAre(1400, 18, 2, 4, 6, 10));
    EXPECT_GT(Data().GetFragment(0), fragments);
}

TEST_F(CardReveal, GrantsTheRestOnceWhenClosedEarlyOrQuit) {
    Open();
    Run(Moment);
    Tap("btnNextCard");
    DialogManager::Hide();
    EXPECT_THAT(Holdings(), ElementsAre(700, 9, 1, 2, 3, 5));

    // The second opening is quit instead of closed, and the totals are exactly double, so neither
    // way out grants anything again.
    Open();
    Run(Moment);
    Restart();
    EXPECT_THAT(Holdings(), ElementsAre(1400, 18, 2, 4, 6, 10));
}

TEST_F(CardReveal, AddsOneCardForAVideoWatchedToTheEnd) {
    Open();
    TurnAllCards();
    WatchVideo("btnVideoAds", false);
    EXPECT_TRUE(Shows("btnNoThanks"));
    WatchVideo("btnVideoAds");
    Run(Moment);
    EXPECT_THAT(Data().GetFragment(0), testing::AnyOf(2, 3));
    EXPECT_FALSE(Shows("btnVideoAds") || Shows("btnNoThanks"));
    Tap("btnNextCard");
    EXPECT_TRUE(Shows("objAllReward"));
}

// Each deal hides the tap hint and brings it back five seconds on. The hints of earlier deals run on, so a quick tap
// sees one sooner, and the offer of an extra card leaves the hint be; only the summary takes it away.
TEST_F(CardReveal, EachDealBringsTheTapHintBackFiveSecondsOn) {
    Open();
    Run(4.9);
    EXPECT_FALSE(Shows("txtTapTap"));
    Run(0.2);
    EXPECT_TRUE(Shows("txtTapTap"));
    Tap("btnNextCard");
    EXPECT_FALSE(Shows("txtTapTap"));
    Run(2.5);
    Tap("btnNextCard");
    // The second card came at 5.1 seconds and the third at 7.6, so at 10.2 the hint due is the
    // second's, at 10.1; the third's would come at 12.6.
    Run(2.6);
    EXPECT_TRUE(Shows("txtTapTap")) << "the second deal's hint, due five seconds after it";

    for (int card = 3; card < 5; ++card) {
        Run(Moment);
        Tap("btnNextCard");
    }
    // The last card comes just before the hint of the one before it, which the offer leaves up.
    Run(4.9);
    Tap("btnNextCard");
    Run(Moment);
    EXPECT_TRUE(Shows("btnVideoAds"));
    EXPECT_TRUE(Shows("txtTapTap")) << "the hint of the card before the last";
    // Brings the time to 5.1 seconds after the last deal, when that card's own hint has fallen due
    // as well.
    Run(5.1 - Moment);
    EXPECT_TRUE(Shows("btnVideoAds"));
    EXPECT_FALSE(Shows("btnNextCard"));
    EXPECT_TRUE(Shows("txtTapTap"));
    Tap("btnNoThanks");
    EXPECT_TRUE(Shows("objAllReward"));
    EXPECT_FALSE(Shows("txtTapTap"));
}

// All are stored as the reveal opens, whoever booked them, but each hero card counts the fragments as of itself.
TEST_F(CardReveal, EachHeroCardCountsTheFragmentsAsOfItself) {
    for (const bool booked : {false, true}) {
        // Takes away the 21 fragments the first pass leaves, so both passes count from 0.
        Data().AddFragment(9, -Data().GetFragment(9), "test");
        RewardParams chest;
        chest.listData = {{9, 7}, {0, 700, COIN}, {9, 8}, {9, 6}};
        chest.booked = booked;
        if (booked)
            for (const CardData& card : chest.listData) BookCard(card, "PopupShowReward");
        DialogManager::Show(DialogIndex::PopupShowReward, chest);
        EXPECT_EQ(Data().GetFragment(9), 21);
        std::vector<std::string> counts;
        for (int card = 0; card < 4; ++card) {
            if (card > 0) Tap("btnNextCard");
            Run(Moment);
            // Card 1 is the coins, so its progress is not read. The others read 7, 7 + 8 = 15 and
            // 15 + 6 = 21, though all 21 are stored from the start.
            if (card != 1) counts.push_back(Reads("txtPogress"));
        }
        EXPECT_THAT(counts, ElementsAre("7/80", "15/80", "21/80")) << booked;
        EXPECT_THAT(EarnedAt("hero_"), Each("PopupShowReward"));
        DialogManager::Hide();
    }
}

TEST_F(CardReveal, DoesNotOpenWithoutCards) {
    EXPECT_EQ(DialogManager::Show(DialogIndex::PopupShowReward, RewardParams()), nullptr);
    EXPECT_EQ(DialogManager::Show(DialogIndex::PopupShowCardHero), nullptr);
    EXPECT_EQ(Top(), DialogIndex::None);
}

using HeroCard = DialogTest;

TEST_F(HeroCard, StaysUntilTurnedAndDoublesForAVideo) {
    Data().AddFragment(1, 5, "test");
    DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams(1, 3, true));
    Tap("btnClose");
    Run(Moment);
    CoverAndUncover();
    Run(Moment);
    EXPECT_EQ(Reads("txtPogress"), "8/10");
    EXPECT_FALSE(Shows("objArrow"));

    // The video adds the 3 again: x6 on the card, 8 + 3 = 11 of the 10 needed, which brings up the
    // arrow.
    WatchVideo("btnVideoX2");
    EXPECT_EQ(Reads("txtAddValue"), "x6");
    EXPECT_EQ(Reads("txtPogress"), "11/10");
    EXPECT_TRUE(Shows("objArrow"));
    Tap("btnClose");
    EXPECT_EQ(Top(), DialogIndex::None);
    EXPECT_EQ(Data().GetFragment(1), 11);
    EXPECT_THAT(EarnedAt("hero_"), ElementsAre("test", "PopupShowReward", "PopupShowReward"));
    RestartGameAfterKill();
    EXPECT_EQ(Data().GetFragment(1), 11);
}

// A card whose payer stored its fragments already counts them once, as a card stored on the spot does.
TEST_F(HeroCard, ABookedCardCountsItsFragmentsOnce) {
    Data().AddFragment(1, 5 + 3, "test");
    PopupShowCardHeroParams card(1, 3);
    card.booked = true;
    DialogManager::Show(DialogIndex::PopupShowCardHero, card);
    Run(Moment);
    // The 3 are already part of the stored 8; adding them again would read 11/10.
    EXPECT_EQ(Reads("txtPogress"), "8/10");
    EXPECT_EQ(Reads("txtAddValue"), "x3");
    Tap("btnClose");
    EXPECT_EQ(Data().GetFragment(1), 8);
}

TEST_F(HeroCard, IsGrantedThoughClosedQuitOrKilledBeforeItTurns) {
    // Three ways out in turn, with the grants adding up: 3, then 3 + 4 = 7, then 7 + 5 = 12.
    DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams(1, 3));
    DialogManager::Hide();
    EXPECT_EQ(Data().GetFragment(1), 3);
    DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams(1, 4));
    RestartGame();
    EXPECT_EQ(Data().GetFragment(1), 7);
    DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams(1, 5));
    RestartGameAfterKill();
    EXPECT_EQ(Data().GetFragment(1), 12);
}

class RewardClaim : public DialogTest {
protected:
    // The one claim dialog serves coins, gems, keys, stones and fragments alike; the parameter
    // type tells it which.
    static void Open(const ClaimParams& reward) { DialogManager::Show(DialogIndex::BuyKrellDialog, reward); }
};

TEST_F(RewardClaim, GrantsEveryKindOncePerOpening) {
    const auto claim = [](const ClaimParams& reward) {
        Open(reward);
        CoverAndUncover();
        Run(Moment);
        Tap("btnExit");
    };
    claim(BuyKrellDialogParams(500, "test"));
    claim(GemDialogParams(7, "test"));
    claim(EpicKeyDialogParams(1, "test"));
    claim(CommonKeyDialogParams(2, "test"));
    claim(StoneDialogParams(4, 3, "test"));
    claim(HeroFragmentDialogParams(6, 2, "test"));
    DialogManager::Show(DialogIndex::BuyKrellDialog);
    // Stones and fragments take the amount first and the ID second, so (4, 3) is 4 stones of kind
    // 3, the reverse of a card's entry. The opening without parameters just before adds nothing.
    EXPECT_THAT((std::vector{Data().krell(), Data().diamond(), Data().epickey(), Data().commonkey(), Data().GetStone(3),
                             Data().GetFragment(2)}),
                ElementsAre(500, 7, 1, 2, 4, 6));
}

// Coins and gems are logged share by share as they fly, whether the dialog books them or its opener did; other
// goods as one earning.
TEST_F(RewardClaim, LogsCoinsAndGemsShareByShare) {
    // 75 gems fly in ten shares: 75 / 10 gives 7, nine shares make 63, and the last carries the
    // remaining 12.
    std::vector<std::string> gems(9, "gem 7 test");
    gems.emplace_back("gem 12 test");
    const struct {
        std::string_view claim;
        std::function<void()> open;
        std::vector<std::string> logged;
    } cases[] = {
        {"coins", [] { Open(BuyKrellDialogParams(500, "test")); }, std::vector<std::string>(10, "coin 50 test")},
        {"booked gems", [] { HandOverGift(CurrencyType::GEM, 75, "test", false); }, gems},
        {"keys", [] { Open(EpicKeyDialogParams(3, "test")); }, {"epic_key 3 test"}},
    };
    for (const auto& [claim, open, logged] : cases) {
        const size_t before = Earnings().size();
        open();
        Run(Moment);
        DialogManager::Hide();
        EXPECT_EQ(Earnings(before), logged) << claim;
    }
}

// What the video adds is stored as it ends, though its coins are still in the air. (Whether it doubles or triples
// depends on the offers passed up before, which the next test counts.)
TEST_F(RewardClaim, KeepsWhatTheVideoAddedThroughAKill) {
    Open(BuyKrellDialogParams(500, "test", true));
    Run(Moment);
    WatchVideo("btnVideo");
    const int stored = Data().krell();
    // The first 500 have landed and the video's share is still held back, so the top bar reads 500
    // while 1000 or 1500 is stored.
    EXPECT_EQ(stored - DialogManager::I().coinsToShow, 500);
    EXPECT_THAT(stored, testing::AnyOf(1000, 1500));
    RestartGameAfterKill();
    EXPECT_EQ(Data().krell(), stored);
}

TEST_F(RewardClaim, TriplesAfterFiveOffersPassedUp) {
    // Closing without a video passes an offer up. Five such openings show X2, the sixth X3, and
    // its 2 keys become 6.
    for (int passed = 0; passed < 5; ++passed) {
        Open(CommonKeyDialogParams(1, "test"));
        EXPECT_EQ(Reads("txtX2"), "X2");
        DialogManager::Hide();
    }
    Open(EpicKeyDialogParams(2, "test"));
    EXPECT_EQ(Reads("txtX2"), "X3");
    // The raised offer hides the way out until a video has been tried, even one broken off.
    EXPECT_FALSE(Shows("btnExit"));
    WatchVideo("btnVideo", false);
    EXPECT_TRUE(Shows("btnExit"));
    WatchVideo("btnVideo");
    EXPECT_EQ(Reads("txtValue"), "x6");
    EXPECT_EQ(Data().epickey(), 6);
    Tap("btnClaim");

    // Taking the offer starts the count over.
    Open(CommonKeyDialogParams(1, "test"));
    EXPECT_EQ(Reads("txtX2"), "X2");
}

TEST_F(RewardClaim, OffersSevenVideosADay) {
    // One video is left of the day's seven. It doubles 500 to 1000, and the next claim shows its
    // claim button with no offer.
    StoredInt{"remaining.x2"}.Set(6);
    Open(BuyKrellDialogParams(500, "test", true));
    WatchVideo("btnVideo");
    Run(Moment);
    EXPECT_EQ(Data().krell(), 1000);
    EXPECT_EQ(Reads("txtRemaining"), "7/7");
    Tap("btnClaim");

    Open(GemDialogParams(5, "test"));
    EXPECT_FALSE(Shows("btnVideo") || Shows("objRemaining"));
    EXPECT_TRUE(Shows("btnClaim"));
}

using Boosters = DialogTest;

TEST_F(Boosters, AFightCostsItsEnergyOrOpensTheRefill) {
    const struct {
        GameMode mode;
        int dif, cost;
    } cases[] = {{GameMode::VERSUS, 0, 5}, {GameMode::VERSUS, 1, 6}, {GameMode::TOURNAMENT, 1, 10}};
    CampaignSelection::MapSelected = CampaignSelection::LevelSelected = 0;
    for (const auto [mode, dif, cost] : cases) {
        Match().gameMode = mode;
        Match().SetDif(dif);
        // One short of the price opens the refill; with the exact price the fight starts and
        // leaves 0. Hiding the refill uncovers the booster dialog, so the second tap needs no
        // reopening.
        LifeSystemTask::SetLifeCurrent(cost - 1);
        DialogManager::Show(DialogIndex::BoosterDialog);
        Tap("btnNext");
        EXPECT_EQ(Top(), DialogIndex::PopupLife);
        DialogManager::Hide();

        LifeSystemTask::SetLifeCurrent(cost);
        Tap("btnNext");
        EXPECT_EQ(Top(), DialogIndex::None);
        EXPECT_EQ(LifeSystemTask::LifeCurrent(), 0);
    }
}

TEST_F(Boosters, ChargeThePriceOnTheirLabel) {
    DataManager::SetMapCurrent(3);
    // One gem under the price, so the purchase is refused with a message and no boost is set; the
    // 80th gem buys it and leaves 0.
    Data().AddDiamond(79, "test");
    DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams(BoosterType::HP));
    EXPECT_EQ(Reads("txtCostGem"), "80");
    WatchVideo("btnVideo", false);
    Tap("btnGem");
    EXPECT_EQ(Top(), DialogIndex::MessageWithOptionDialog);
    EXPECT_FALSE(Match().BoostHp);
    DialogManager::Hide();

    Data().AddDiamond(1, "test");
    Tap("btnGem");
    EXPECT_EQ(Top(), DialogIndex::BoosterDialog);
    EXPECT_EQ(Data().diamond(), 0);
    EXPECT_TRUE(Match().BoostHp && !Match().BoostPower && !Match().BoostKi);

    // Bought, and killed before the fight.
    RestartGameAfterKill();
    EXPECT_TRUE(Match().BoostHp && !Match().BoostPower && !Match().BoostKi);
}

using EnergyRefill = DialogTest;

TEST_F(EnergyRefill, SellsThirtyForFiftyGemsOrAVideo) {
    Data().AddDiamond(50, "test");
    // Brings the energy down to 10, from which 30 for the gems makes 40 and 30 for the video makes
    // 70; the video broken off adds none.
    User().lifeSystem.AddLife(-140);
    DialogManager::Show(DialogIndex::PopupLife);
    Run(3);
    EXPECT_THAT(Reads("txtDesc"), testing::HasSubstr("00:02:5"));
    Tap("btnGem");
    EXPECT_EQ(Data().diamond(), 0);

    DialogManager::Show(DialogIndex::PopupLife);
    WatchVideo("btnFree", false);
    EXPECT_EQ(LifeSystemTask::LifeCurrent(), 40);
    WatchVideo("btnFree");
    EXPECT_EQ(LifeSystemTask::LifeCurrent(), 70);
    EXPECT_EQ(Top(), DialogIndex::None);
}

}  // namespace
}  // namespace gm
