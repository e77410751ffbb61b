/*
 * Plays through the two offers laid over the battle screen, a prize wheel and three prize cards,
 * and compares what is stored with what the screen says. A shared fixture loads the battle, finds
 * nodes by name, taps buttons and sets how the sandbox videos end; one subclass shows the wheel,
 * the other deals cards for a chosen level. Time moves when a test runs it on, so a check between
 * two runs sees the state in mid-animation. Restarts as after a kill show which prizes were stored
 * before their dialogs had opened or closed.
 */
#include <gmock/gmock.h>

#include "battle/screens/InGameGUI.h"
#include "core/match/Selection.h"
#include "core/player/StoredInt.h"
#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "store/cards/LuckyCard.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using LuckyCard::CardItem;
using testing::ElementsAre;

// The turn, the half second before the prize, and the card's turn.
constexpr double WholeSpin = 8, MidSpin = 2;

class BattleOffer : public BattleFixture {
protected:
    BattleOffer() { Load(); }

    static Node& Offer(bool win) { return *(win ? InGameGUI::I().objLuckyCard : InGameGUI::I().objFreeSpin); }
    static Node& Part(std::string_view name) { return *World::Root().FindDeepChild(name); }
    // Calls the button's action directly, without asking whether the button is interactable, so a
    // test that cares checks that itself.
    static void Tap(std::string_view name) { Part(name).Get<Button>()->TapAction()(); }
    static std::string Reads(std::string_view name) { return Part(name).Get<Text>()->PlainText(); }
    static DialogIndex Top() {
        return DialogManager::IsAnyShown() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None;
    }
    static void Ads(SandboxAds::Policy policy) { Platform::I().Sandbox().ads.policy = policy; }
    // Sums over the heroes, so a test can count a fragment prize without knowing which hero it
    // fell to.
    static int AllFragments() {
        int total = 0;
        for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero) total += Data().GetFragment(hero);
        return total;
    }
};

class FreeSpin : public BattleOffer {
protected:
    FreeSpin() {
        // Four of the day's five videos are used up before the wheel appears, so its label opens
        // at 4/5 and one rewarded video reaches the limit.
        StoredInt{"remaining.freespin"}.Set(4);
        Offer(false).SetActive(true);
        RunFrames();
    }

    // The 0.3 seconds let the sandbox video end and its result come back; the wheel has then
    // barely begun to turn.
    static void SpinForAVideo() {
        Tap("btnVideo");
        Run(0.3);
    }
};

TEST_F(FreeSpin, AVideoSpinsOnceAndItsCardClosesTheWheel) {
    EXPECT_EQ(Reads("txtRemainingValue"), "4/5");
    Ads(SandboxAds::Policy::Skip);
    SpinForAVideo();
    EXPECT_EQ(StoredInt{"remaining.freespin"}.Get(), 4);

    Ads(SandboxAds::Policy::Reward);
    SpinForAVideo();
    EXPECT_EQ(StoredInt{"remaining.freespin"}.Get(), 5);
    EXPECT_EQ(Reads("txtRemainingValue"), "5/5");
    EXPECT_FALSE(Part("btnVideo").Get<Button>()->IsInteractable());
    // Closing is refused while the wheel turns: a second after the tap the offer is still up.
    Tap("btnClose");
    Run(1);
    EXPECT_TRUE(Offer(false).IsActive());

    Run(WholeSpin);
    EXPECT_EQ(Top(), DialogIndex::PopupShowCardHero);
    DialogManager::Hide();
    // Which hero and how many fragments vary, so the total is held to 2 to 4 and then compared
    // with itself after the wheel has gone, which would expose a second grant.
    const int fragments = AllFragments();
    EXPECT_GE(fragments, 2);
    EXPECT_LE(fragments, 4);
    EXPECT_THAT(EarnedAt("hero_"), ElementsAre("PopupShowReward"));
    Run(0.6);
    EXPECT_FALSE(Offer(false).IsActive());
    EXPECT_EQ(AllFragments(), fragments);
}

TEST_F(FreeSpin, LabelsItsButtonsAndTheDaysCountInEachLanguage) {
    const struct {
        Language language;
        std::string free, cancel, today;
    } labels[] = {{Language::English, "FREE", "CANCEL", "Today"},
                  {Language::VietNam, "MIỄN PHÍ", "HỦY", "Hôm nay"},
                  {Language::Indo, "GRATIS", "BATAL", "Hari ini"}};
    for (const auto& [language, free, cancel, today] : labels) {
        Localization::SetLanguage(language);
        RunFrames();
        EXPECT_EQ(Reads("txtFree"), free);
        EXPECT_EQ(Reads("txtCancel"), cancel);
        EXPECT_EQ(Reads("txtRemaining"), today);
    }
    Localization::SetLanguage(Language::English);
}

TEST_F(FreeSpin, APrizeStillOnTheWheelIsKeptWhenTheGameIsKilled) {
    SpinForAVideo();
    Run(MidSpin);
    // Two seconds in, the prize dialog is still some way off, so both the count, 4 + 1 = 5, and
    // the fragments must have been stored by then.
    RestartAfterKill();
    EXPECT_EQ(StoredInt{"remaining.freespin"}.Get(), 5);
    const int fragments = AllFragments();
    EXPECT_GE(fragments, 2);
    EXPECT_LE(fragments, 4);
}

class LuckyCards : public BattleOffer {
protected:
    static PopupLuckyCard& Panel() { return *Offer(true).Get<PopupLuckyCard>(); }
    static std::vector<CardItem*> Cards() { return Offer(true).AllInChildren<CardItem>(); }

    static void Deal(int level) {
        // The level has to be chosen before the panel is shown, since the cards are dealt from it
        // as the panel becomes active.
        CampaignSelection::LevelSelected = level;
        Offer(true).SetActive(true);
        RunFrames();
    }

    // Searches the cards afresh on each call, so the result is right after a new deal. A kind that
    // was not dealt throws instead of yielding a null reference.
    static CardItem& CardOf(CurrencyType kind) {
        for (CardItem* card : Cards())
            if (card->currency == kind) return *card;
        throw std::out_of_range("no such card");
    }
};

TEST_F(LuckyCards, DealOnePrizeOfEachKindWorthMoreOnTheChaptersLastLevel) {
    const struct {
        // Levels count from 0, so 14 is a chapter's fifteenth and last; it pays 2000, 50 and 10
        // where levels 4 and 9 pay 1000, 30 and 5.
        int level, krell, gems, fragments;
    } cases[] = {{4, 1000, 30, 5}, {9, 1000, 30, 5}, {14, 2000, 50, 10}};
    for (const auto& [level, krell, gems, fragments] : cases) {
        Deal(level);
        ASSERT_EQ(Cards().size(), 3u);
        EXPECT_EQ(CardOf(CurrencyType::KRELLE).value, krell);
        EXPECT_EQ(CardOf(CurrencyType::GEM).value, gems);
        EXPECT_EQ(CardOf(CurrencyType::FRAGMENT).value, fragments);
        EXPECT_GE(CardOf(CurrencyType::FRAGMENT).IDHero, 0);
        // Hidden again so that the next Deal activates the panel anew and deals for its own level.
        Offer(true).SetActive(false);
    }
}

// The win is stored as the cards are dealt and moves the selection on to the next chapter, but the deal is the one
// for the chapter's last boss, just beaten.
TEST_F(LuckyCards, AreDealtForTheBossJustBeatenThoughItsWinIsStoredAsTheyShow) {
    CampaignSelection::MapSelected = 0;
    CampaignSelection::LevelSelected = 14;
    Begin();
    Foe().SetTraining(true);
    InGameGUI::I().ActEndFight(true);
    ASSERT_TRUE(RunUntil([] { return Offer(true).IsActive(); }));
    EXPECT_EQ(std::pair(CampaignSelection::MapSelected, CampaignSelection::LevelSelected), std::pair(1, 0));
    EXPECT_EQ(CardOf(CurrencyType::KRELLE).value, 2000);
    EXPECT_EQ(CardOf(CurrencyType::GEM).value, 50);
    EXPECT_EQ(CardOf(CurrencyType::FRAGMENT).value, 10);
}

TEST_F(LuckyCards, TheFirstIsFreeTheOthersCostAVideoAndNoneOffersTheMultiplier) {
    Deal(4);
    CardOf(CurrencyType::GEM).OnOpenCard();
    EXPECT_EQ(Top(), DialogIndex::BuyKrellDialog);
    EXPECT_FALSE(DialogManager::CurrentDialog()->node->FindDeepChild("btnVideo")->IsActiveInHierarchy());
    DialogManager::Hide();
    Run(2);
    EXPECT_EQ(Data().diamond(), 30);
    for (CurrencyType kind : {CurrencyType::KRELLE, CurrencyType::FRAGMENT})
        EXPECT_EQ(CardOf(kind).state, CardItem::STATE::LOCKED_VIDEO);

    Ads(SandboxAds::Policy::Skip);
    CardOf(CurrencyType::KRELLE).OnOpenCard();
    Run(0.3);
    EXPECT_EQ(CardOf(CurrencyType::KRELLE).state, CardItem::STATE::LOCKED_VIDEO);
    EXPECT_EQ(Data().krell(), 0);

    // A fragment card counts as opened only once its hero card has closed.
    Ads(SandboxAds::Policy::Reward);
    CardOf(CurrencyType::FRAGMENT).OnOpenCard();
    Run(0.3);
    EXPECT_EQ(Top(), DialogIndex::PopupShowCardHero);
    EXPECT_EQ(CardOf(CurrencyType::FRAGMENT).state, CardItem::STATE::LOCKED_VIDEO);
    DialogManager::Hide();
    EXPECT_EQ(CardOf(CurrencyType::FRAGMENT).state, CardItem::STATE::UNLOCKED);
    EXPECT_EQ(AllFragments(), 5);
    EXPECT_THAT(EarnedAt("hero_"), ElementsAre("PopupShowReward"));
}

// Each opened card's prize is stored as the card opens, before its dialog has shown it.
TEST_F(LuckyCards, AnOpenedCardKeepsItsPrizeThroughAKill) {
    Deal(4);
    CardOf(CurrencyType::KRELLE).OnOpenCard();
    CardOf(CurrencyType::FRAGMENT).OnOpenCard();
    Run(0.3);
    RestartAfterKill();
    EXPECT_EQ(Data().krell(), 1000);
    EXPECT_EQ(AllFragments(), 5);
}

TEST_F(LuckyCards, ClosingRevealsTheRestWithoutGrantingThem) {
    Deal(4);
    CardOf(CurrencyType::GEM).OnOpenCard();
    DialogManager::Hide();
    // With one card open, closing turns the others face up at once but keeps the panel on screen
    // for about a second and a half: still there after 1.4 seconds, gone after 1.6.
    Panel().OnClose();
    for (CardItem* card : Cards()) EXPECT_EQ(card->state, CardItem::STATE::UNLOCKED);
    Run(1.4);
    EXPECT_TRUE(Offer(true).IsActive());
    Run(0.2);
    EXPECT_FALSE(Offer(true).IsActive());
    EXPECT_EQ(Data().krell(), 0);
    EXPECT_EQ(AllFragments(), 0);
}

TEST_F(LuckyCards, OpeningEveryCardSaysSoAndClosesAtOnce) {
    Deal(4);
    for (CurrencyType kind : {CurrencyType::KRELLE, CurrencyType::GEM, CurrencyType::FRAGMENT}) {
        CardOf(kind).OnOpenCard();
        Run(0.3);
        DialogManager::Hide();
    }
    EXPECT_EQ(Reads("txtNote"), "I'm Done");
    // Nothing is left to reveal, so the panel goes within 0.15 seconds, without the longer wait.
    Panel().OnClose();
    Run(0.15);
    EXPECT_FALSE(Offer(true).IsActive());
}

}  // namespace
}  // namespace gm
