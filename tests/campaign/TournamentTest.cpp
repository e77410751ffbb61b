/*
 * Follows the sixteen-fighter tournament from its data to its screen and its prize. Reach builds a
 * fresh bracket and records the player's fights in it, Arrive shows the screen for that data, and
 * other helpers read portraits, rings and holdings to compare with the bracket. Reach therefore
 * has to come before Arrive. The prize is traced through restarts, the back key and a rewarded
 * video, where the sums held show whether it was paid once, twice or not at all.
 */
#include "battle/screens/LeaveBattle.h"
#include "campaign/tournament/TounamentNode.h"
#include "core/player/StoredInt.h"
#include "engine/input/Input.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/GameManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

class Tournament : public ScreenFixture {
protected:
    Tournament() {
        StoredInt{"firt.tournament"}.Set(1);
        Match().gameMode = GameMode::TOURNAMENT;
    }

    // A new bracket, played through that many of the player's fights.
    static void Reach(int wins, bool thenLose = false) {
        Data().ResetTournamentData();
        for (int fight = 0; fight < wins; ++fight) Data().OnWinTournament();
        if (thenLose) Data().OnLoseTournament();
    }

    static void Arrive() {
        Visit(ViewIndex::TournamentView);
        Run(2.5);
    }

    static void Tap(std::string_view name) { Find(name).Get<Button>()->PointerUp(true); }

    static void PressBack() {
        Input::PushKey(Input::BackKey, true);
        Input::PushKey(Input::BackKey, false);
        RunFrames(2);
    }

    // A picture hidden by its own node or by a parent does not count, so callers compare what is
    // visible.
    static std::string PictureOf(const Node& node) {
        return node.IsActiveInHierarchy() ? node.Get<Image>()->GetPicture().Name() : "";
    }

    static std::string Portrait(int charId) { return Match().spriteChars.at(charId); }

    // The portraits of the slots that are ringed as the player's next opponent.
    static std::vector<std::string> Ringed() {
        // The result is a list, so a comparison also fails when several slots are ringed or none
        // is.
        std::vector<std::string> found;
        for (const TounamentNode* slot : ViewManager::I().CurrentView()->node->AllInChildren<TounamentNode>())
            if (slot->node->FindDeepChild("objRival")->IsActive())
                found.push_back(PictureOf(*slot->node->FindDeepChild("imgIcon")));
        return found;
    }

    // Summed over every kind, so a test need not know which kind the prize gave.
    static int StonesHeld() {
        int total = 0;
        for (int kind = 0; kind < GameConfig::StoneKindCount; ++kind) total += Data().GetStone(kind);
        return total;
    }

    static int FragmentsHeld() {
        int total = 0;
        for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero) total += DataManager::GetFragment(hero);
        return total;
    }

    // One prize is 50 gems, 10 fragments and 1 stone. The sums are absolute, so they hold only for
    // a player who started the test with none.
    static void ExpectPaid(int times) {
        EXPECT_EQ(Data().diamond(), 50 * times);
        EXPECT_EQ(FragmentsHeld(), 10 * times);
        EXPECT_EQ(StonesHeld(), times);
    }
};

// The first case comes first on purpose: the screen has never drawn a bracket when it is shown.
// Quitting on the way back to the bracket neither loses a win nor takes back a defeat.
TEST_F(Tournament, AFightsResultIsStoredAsTheFightEnds) {
    for (const bool isWin : {true, false}) {
        Reach(1);
        RecordTournamentResult(isWin);
        // The screen is not visited between the recording call and this check, so the call itself
        // must have stored the bracket.
        EXPECT_EQ(Prefs().GetString("tournament.data"), Data().tournamentData.ToJson()) << isWin;
    }
}

TEST_F(Tournament, TheChampionIsThePlayerAfterAWinOrTheFinalistWhoBeatThem) {
    const std::string player = ConfigDataManager::Hero(Match().player()).getSprite2();
    struct {
        int wins;
        bool lost;
        bool finalist;
    } cases[] = {{3, true, true}, {4, false, false}, {1, true, false}, {2, false, false}};
    for (const auto& [wins, lost, finalist] : cases) {
        Reach(wins, lost);
        Arrive();
        // Index 1 of a round is the player's opponent, and after three wins the last round is the
        // final, so this is the fighter who beat the player when finalist is set.
        const int opponent = Data().tournamentData.rounds.back().nodes[1].CharId;
        const std::string expected = finalist ? Portrait(opponent) : wins == 4 ? player : "";
        EXPECT_EQ(PictureOf(Find("iconWiner")), expected) << wins << lost;
    }
}

// The bracket lies over whichever backdrop the screen before it showed.
TEST_F(Tournament, TheBracketKeepsTheBackdropOfTheScreenBefore) {
    for (const ViewIndex before : {ViewIndex::MenuView, ViewIndex::SelectModeView}) {
        Visit(before);
        const std::vector<int> backdrop = ShownBackdrops();
        ASSERT_EQ(backdrop.size(), 1u);
        Arrive();
        EXPECT_EQ(ShownBackdrops(), backdrop) << static_cast<int>(before);
    }
}

// The player's slot is marked in every stage, so the player's portrait stands in all of them, reached or not.
TEST_F(Tournament, ALostBracketShowsThePlayerInEveryStageAndNobodyElseBeyondTheOneReached) {
    Reach(1, true);
    Arrive();
    const std::string player = ConfigDataManager::Hero(Match().player()).getSprite2();
    struct Stage {
        int player = 0, portraits = 0, filledBackgrounds = 0;
    };
    std::array<Stage, TournamentData::RoundCount> stages{};
    for (const TounamentNode* slot : ViewManager::I().CurrentView()->node->AllInChildren<TounamentNode>()) {
        Stage& stage = stages.at(static_cast<size_t>(slot->eround));
        const std::string portrait = PictureOf(*slot->node->FindDeepChild("imgIcon"));
        stage.player += portrait == player;
        stage.portraits += !portrait.empty();
        stage.filledBackgrounds += PictureOf(*slot->node->FindDeepChild("imgBg")) == "bracket/slot";
    }
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        // Stages 0 and 1 were reached and are full, 16 >> 0 = 16 and 16 >> 1 = 8; beyond them only
        // the player's own slot is filled.
        const int entrants = stage <= 1 ? 16 >> stage : 1;
        EXPECT_EQ(stages[stage].player, 1) << stage;
        EXPECT_EQ(stages[stage].portraits, entrants) << stage;
        EXPECT_EQ(stages[stage].filledBackgrounds, entrants) << stage;
    }
    EXPECT_TRUE(Find("stage0").FindDeepChild("imgLine")->IsActive()) << "the pair that the player won";
    EXPECT_FALSE(Find("stage1").FindDeepChild("imgLine")->IsActive()) << "the pair that the player lost";
    EXPECT_TRUE(Ringed().empty()) << "nobody is left to meet";
}

TEST_F(Tournament, AWonBracketPaysItsPrizeOnceEvenAfterARestart) {
    Reach(4);
    Data().SaveTournamentData();
    // Kept to compare after the prize is taken: the text must not change, so the mark that it was
    // taken has to live outside it.
    const std::string stored = Prefs().GetString("tournament.data");
    Arrive();
    EXPECT_TRUE(IsShown("objWin"));
    RestartGame();
    Arrive();
    EXPECT_TRUE(IsShown("objWin")) << "a prize not taken is still owed";

    // Leaving by the back key takes the plain prize.
    PressBack();
    Run(3);
    EXPECT_FALSE(IsShown("objWin"));
    ExpectPaid(1);
    EXPECT_EQ(Prefs().GetString("tournament.data"), stored) << "the stored bracket keeps its form";

    Arrive();
    EXPECT_FALSE(IsShown("objWin"));
    // The restart shows that the taking of the prize was stored, not just remembered by the
    // running game.
    RestartGame();
    Arrive();
    EXPECT_FALSE(IsShown("objWin"));
    ExpectPaid(1);

    Tap("btnRestart");
    EXPECT_FALSE(DataManager::IsTournamentPrizeTaken()) << "a new bracket has a prize of its own";
}

TEST_F(Tournament, AVideoDoublesThePrizeInPlaceOfThePlainOne) {
    SandboxAds& ads = Platform::I().Sandbox().ads;
    Reach(4);
    Arrive();
    // A skipped video pays nothing and leaves the button usable, so the offer can be tried again.
    ads.policy = SandboxAds::Policy::Skip;
    Tap("btnX2Reward");
    Run(5);
    EXPECT_TRUE(Find("btnX2Reward").Get<Button>()->IsInteractable());
    ExpectPaid(0);

    ads.policy = SandboxAds::Policy::Reward;
    Tap("btnX2Reward");
    Run(5);
    EXPECT_FALSE(IsShown("objWin"));
    ExpectPaid(2);
    // Going back would take the plain prize if one were still owed; the sums stay at 100 gems, 20
    // fragments and 2 stones.
    PressBack();
    ExpectPaid(2);
}

TEST_F(Tournament, PlayMeetsTheRingedFighterBesideThePlayerInTheStageReached) {
    Reach(2);
    Arrive();
    // Two wins put the player in rounds[2], and exactly one slot may be ringed.
    EXPECT_EQ(Ringed(), std::vector{Portrait(Data().tournamentData.rounds[2].nodes[1].CharId)});
    Tap("btnPlay");
    RunFrames(2);
    EXPECT_EQ(GameManager::I().npc, Data().tournamentData.rounds[2].nodes[1].CharId);
    EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::BoosterDialog);
}

TEST_F(Tournament, ARestartDrawsSixteenNewEntrantsAndLocksTheRest) {
    // A bracket lost in the final has reached every stage, so the restart has all of them to
    // clear.
    Reach(3, true);
    Arrive();
    Tap("btnRestart");
    EXPECT_EQ(TextOf("txtRound"), "Round of 16");
    EXPECT_TRUE(IsShown("btnPlay"));
    EXPECT_FALSE(IsShown("btnRestart"));
    EXPECT_FALSE(IsShown("iconWiner"));
    EXPECT_EQ(Ringed(), std::vector{Portrait(Data().tournamentData.rounds[0].nodes[1].CharId)});
    EXPECT_EQ(Data().tournamentData.roundCurrent, 0);
    // The new bracket is already stored, before any fight in it.
    EXPECT_EQ(Prefs().GetString("tournament.data"), Data().tournamentData.ToJson());
    for (const char* stage : {"stage1", "stage2", "stage3"})
        EXPECT_EQ(PictureOf(*Find(stage).FindDeepChild("imgBg")).substr(0, 14), "bracket/locked") << stage;
}

}  // namespace
}  // namespace gm
