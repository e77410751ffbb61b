#include "battle/screens/InGameGUI.h"
#include "core/player/CampaignProgress.h"
#include "core/player/CurrentUser.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Button.h"
#include "shell/GameManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/ViewManager.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

class EndOfFight : public BattleFixture {
protected:
    static int Mission(TypeMission mission) { return Data().GetDailyMission(mission).number; }
    static Node& Part(std::string_view name) { return *World::Root().FindDeepChild(name); }
    static void Tap(std::string_view name) { Part(name).Get<Button>()->PointerUp(true); }

    static std::string OpenPopup() {
        const ResultPopup* popup = World::FindFirst<ResultPopup>();
        return popup ? popup->node->name : "";
    }

    static void PressBack() {
        for (const bool down : {true, false}) Input::PushKey(Input::BackKey, down);
        RunFrames(10);
    }

    // Ends a new fight, and says whether it led to an offer, for which a bare node stands in.
    static bool EndsInOffer(bool isWin, uint64_t seed = 1) {
        Begin();
        // An opponent who thinks would use up the draws.
        Foe().SetTraining(true);
        InGameGUI& hud = InGameGUI::I();
        hud.objLuckyCard = hud.objFreeSpin = &Node::Create("standInOffer");
        Part("standInOffer").SetActive(false);
        hud.ActEndFight(isWin);
        Run(5.9);
        Random::Seed(seed);
        Run(0.3);
        return Part("standInOffer").IsActive();
    }

    // A seed whose first two draws lie above the odds, or not.
    static uint64_t SeedFor(bool firstAbove, bool secondAbove) {
        for (uint64_t seed = 1;; ++seed) {
            RandomStream draws(seed);
            if ((draws.Value() > 0.7f) == firstAbove && (draws.Value() > 0.7f) == secondAbove) return seed;
        }
    }

    static void TapIn(Node& root, std::string_view name) { root.FindDeepChild(name)->Get<Button>()->PointerUp(true); }
    static Node& Popup() { return *World::FindFirst<ResultPopup>()->node; }
    static bool IsDialogShown() { return DialogManager::IsAnyShown(); }

    // The first clear of level 2, with the multiplier declined and the hero card closed: its stars start to fly.
    static void WatchTheBar() {
        for (const std::string_view key :
             {"campaign.complete.level.1.dif.0.map0", "campaign.star.level.1.dif.0.map0.st0",
              "campaign.star.level.1.dif.0.map0.st1", "campaign.star.level.1.dif.0.map0.st2"})
            Prefs().DeleteKey(key);
        CampaignSelection::LevelSelected = 1;
        CampaignSelection::MapSelected = 0;
        Load();
        ViewManager::I().ShowWin();
        Run(1);
        TapIn(Popup(), "btnNoThank");
        RunFrames(30);
        ASSERT_TRUE(IsDialogShown()) << "the hero card";
        while (IsDialogShown()) PressBack();
    }

    static std::string TopDialog() { return IsDialogShown() ? DialogManager::I().Stack().back()->node->name : ""; }

    // Takes the way on from the win popup through the booster dialog, as a player would who first closes whatever
    // covers it, a chest's cards or an offer, and watches the next fight begin.
    static void GoOnToTheNextFight() {
        for (int tries = 0; tries < 3 && TopDialog() != "BoosterDialog"; ++tries) {
            while (IsDialogShown()) PressBack();
            TapIn(Popup(), "btnNext");
            RunFrames(30);
        }
        ASSERT_EQ(TopDialog(), "BoosterDialog");
        TapIn(*DialogManager::I().Stack().back()->node, "btnNext");
    }

    static void FallAgain() {
        Prefs().SetInt("revive.tut", 1);
        Begin();
        Hero().SetHP(0);
        RunFrames();
    }
};

TEST_F(EndOfFight, OnlyTheFirstClearOfABossEarnsLuckyCardsAndThePopupWaitsForThem) {
    CampaignSelection::LevelSelected = 3;
    EXPECT_FALSE(EndsInOffer(true));

    CampaignSelection::LevelSelected = 4;
    ASSERT_TRUE(EndsInOffer(true));
    PressBack();
    EXPECT_FALSE(Battle().pause);
    EXPECT_EQ(OpenPopup(), "");
    Part("standInOffer").SetActive(false);
    RunFrames();
    EXPECT_EQ(OpenPopup(), "PopupWin");

    CampaignSelection::LevelSelected = 4;
    Data().SetCompletedLevel(4, 0, 0);
    EXPECT_FALSE(EndsInOffer(true));
}

TEST_F(EndOfFight, AWinIsStoredWithTheCoinsItPaysSoThatAKillOnItsPopupPaysItOnce) {
    CampaignSelection::LevelSelected = 2;
    EndsInOffer(true);
    ASSERT_TRUE(RunUntil([] { return OpenPopup() == "PopupWin"; }));
    const int coins = Data().saveData.krell;
    ASSERT_GT(coins, 0);

    RestartAfterKill();
    EXPECT_EQ(Data().saveData.krell, coins);
    EXPECT_TRUE(CampaignProgress::GetCompletedLevel(2, 0, 0)) << "the next win of the level is a repeat";
    EXPECT_EQ(CampaignProgress::GetStarLevel(2, 0, 0, 0), 1);
}

// The cards are paid one by one as they turn, so the win that deals them must be stored before any of them.
TEST_F(EndOfFight, ABossWinIsStoredAsItsLuckyCardsAreDealtSoThatAKillOnThemDealsThemNoMore) {
    CampaignSelection::LevelSelected = 4;
    ASSERT_TRUE(EndsInOffer(true));
    const int coins = Data().saveData.krell;
    EXPECT_GT(coins, 0);

    RestartGameAfterKill();
    EXPECT_TRUE(CampaignProgress::GetCompletedLevel(4, 0, 0));
    EXPECT_EQ(CampaignProgress::GetStarLevel(4, 0, 0, 0), 1);
    EXPECT_EQ(Data().saveData.krell, coins);
    EXPECT_EQ(Mission(TypeMission::STORY_MODE_NORMAL), 1);
    CampaignSelection::LevelSelected = 4;
    EXPECT_FALSE(EndsInOffer(true));
}

TEST_F(EndOfFight, AFreeSpinTakesTwoLuckyDrawsAndASpinLeftToday) {
    Prefs().SetInt("remaining.freespin", 4);
    EXPECT_TRUE(EndsInOffer(false, SeedFor(true, true)));
    EXPECT_FALSE(EndsInOffer(false, SeedFor(true, false)));
    EXPECT_FALSE(EndsInOffer(false, SeedFor(false, true)));
    Prefs().SetInt("remaining.freespin", 5);
    EXPECT_FALSE(EndsInOffer(false, SeedFor(true, true)));
    EXPECT_EQ(OpenPopup(), "PopupLose");
}

TEST_F(EndOfFight, CountsTheMissionOfItsDifficultyOnce) {
    Match().SetDif(1);
    EndsInOffer(false);
    Run(10);
    EXPECT_EQ(Mission(TypeMission::STORY_MODE_HARD), 1);
    EXPECT_EQ(Mission(TypeMission::STORY_MODE_NORMAL), 0);
}

TEST_F(EndOfFight, ATournamentResultIsStoredAsTheBracketShowsItAndLeavingAFightLosesTheBracket) {
    Match().gameMode = GameMode::TOURNAMENT;
    Data().ResetTournamentData();
    EndsInOffer(true);
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Round_1_8);
    EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::TournamentView);
    EXPECT_EQ(OpenPopup(), "");
    Run(5);
    // The round shown on the bracket is the one stored with the fight's mission.
    RestartGameAfterKill();
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Round_1_8);
    EXPECT_EQ(Mission(TypeMission::TOURNAMENT), 1);

    Match().gameMode = GameMode::TOURNAMENT;
    Begin();
    InGameGUI::I().OnPause();
    RunFrames(10);
    Tap("btnExit");
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Lose);
    EXPECT_EQ(Mission(TypeMission::TOURNAMENT), 1);
    EXPECT_EQ(Time::Scale(), 0);
    Run(5);
    EXPECT_EQ(Time::Scale(), 1);
    RestartGameAfterKill();
    EXPECT_EQ(Data().tournamentData.ERoundCurrent(), ETounamentRound::Lose);
}

// The star bar may end, with a chest or a sale offer, after the player has gone on: whatever it brings then must not
// cover the next fight. A popup seen to its end counts towards the offer, which opens over it when due; one left
// before its end does not count, and one that ends under a dialog counts and leaves the offer for the next result.
TEST_F(EndOfFight, NothingTheWinPopupBringsOpensOverTheNextFightWheneverThePlayerLeaves) {
    constexpr int Counted = 10;
    constexpr double Step = 0.2, Lingering = 12;
    const auto counter = [] { return Prefs().GetInt("popupwin.counter"); };
    // With 13 stars in the bar, the new stars fill it and a chest opens before the offer.
    for (const int barStars : {0, 13}) {
        SCOPED_TRACE(testing::Message() << barStars << " stars in the bar");
        const auto watch = [&] {
            Prefs().SetInt("popupwin.counter", Counted);
            Prefs().SetInt("campaign.starreward", barStars);
            CurrentUser::main()->lifeSystem.AddLife(10);
            WatchTheBar();
        };
        // The player closes the chest's cards as they come.
        const auto stay = [&](double seconds) {
            for (double t = 0; t < seconds; t += Step) {
                if (TopDialog() == "PopupShowReward") PressBack();
                Run(Step);
            }
        };
        // Seen to its end, the bar opens the offer over the popup.
        watch();
        double barSeconds = 0;
        for (; counter() != 0 && barSeconds < 20; barSeconds += Step) stay(Step);
        ASSERT_EQ(counter(), 0);
        ASSERT_NE(TopDialog(), "");

        int leftBefore = 0, offeredOverPopup = 0;
        for (double leaveAt = 0; leaveAt <= barSeconds + Step; leaveAt += Step) {
            SCOPED_TRACE(testing::Message() << "left " << leaveAt << " s into the bar");
            watch();
            stay(leaveAt);
            GoOnToTheNextFight();
            bool fought = false;
            for (double t = 0; t < Lingering; t += Time::FrameSeconds) {
                RunFrames();
                const InGameManager* battle = InGameManager::Existing();
                if (!battle || !battle->isFighting) continue;
                fought = true;
                ASSERT_EQ(TopDialog(), "") << "over the fight";
            }
            EXPECT_TRUE(fought);
            EXPECT_TRUE(counter() == 0 || counter() == Counted || counter() == Counted + 1) << counter();
            leftBefore += counter() == Counted;
            offeredOverPopup += counter() == 0;
        }
        EXPECT_GT(leftBefore, 0);
        EXPECT_GT(offeredOverPopup, 0);
    }
}

TEST_F(EndOfFight, EachWayToReviveTakesItsOwnPrice) {
    struct {
        const char* button;
        int gems, stored, gemsLeft, storedLeft;
        bool revives;
    } cases[] = {{"btnReviveGem", 99, 0, 99, 0, false},
                 {"btnReviveGem", 100, 0, 0, 0, true},
                 {"btnFreeRevival", 100, 2, 100, 1, true},
                 {"btnRevive", 100, 0, 100, 0, true}};
    Platform::I().Sandbox().ads.policy = SandboxAds::Policy::Reward;
    for (const auto& [button, gems, stored, gemsLeft, storedLeft, revives] : cases) {
        Data().saveData.diamond = gems;
        Data().saveData.freeRevival = stored;
        FallAgain();
        ASSERT_TRUE(Part(button).IsActiveInHierarchy());
        EXPECT_NE(Part("btnReviveGem").IsActive(), Part("btnFreeRevival").IsActive());
        Tap(button);
        Run(1);
        EXPECT_EQ(Hero().HP() > 0, revives) << button;
        EXPECT_EQ(Time::Scale(), revives ? 1 : 0);
        EXPECT_EQ(std::pair(Data().diamond(), Data().freeRevival()), std::pair(gemsLeft, storedLeft));
    }
    EXPECT_EQ(Mission(TypeMission::REVIVE), 3);
}

TEST_F(EndOfFight, TheOfferRunsOutAfterTenSecondsThatAVideoDoesNotUseUp) {
    FallAgain();
    Run(5);
    SandboxAds& ads = Platform::I().Sandbox().ads;
    ads.policy = SandboxAds::Policy::Ask;
    Tap("btnRevive");
    Run(2);
    ads.Finish(false);
    Run(4.8);
    EXPECT_EQ(OpenPopup(), "PopupRevive");
    Run(1);
    EXPECT_EQ(OpenPopup(), "");
    EXPECT_EQ(Time::Scale(), 1);
    Run(10);
    EXPECT_EQ(Mission(TypeMission::STORY_MODE_NORMAL), 1);
}

TEST_F(EndOfFight, TheSixthResultOffersASaleUnlessTheFirstUpgradeIsBeingPointedOut) {
    const auto lose = [] {
        Load();
        ViewManager::I().ShowLose();
        return World::FindFirst<TutorialView1>() != nullptr;
    };
    Prefs().SetInt("popupwin.counter", 4);
    EXPECT_FALSE(lose());
    EXPECT_EQ(Prefs().GetInt("popupwin.counter"), 5);

    const CostUpgrade& price = ConfigDataManager::Prices().GetCostUpgrade(0);
    Data().saveData.krell = price.GetCoin().value;
    Data().AddFragment(0, price.GetFragment().value, "");
    EXPECT_TRUE(lose());
    EXPECT_FALSE(Part("noteUpgrade").IsActive()) << "the hint needs more than the bare price";
    Run(1);
    EXPECT_EQ(Prefs().GetInt("popupwin.counter"), 6);

    EXPECT_FALSE(lose());
    EXPECT_EQ(Prefs().GetInt("popupwin.counter"), 0);
}

}  // namespace
}  // namespace gm
