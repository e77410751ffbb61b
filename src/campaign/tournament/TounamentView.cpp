/*
 * Shows the saved bracket and runs what surrounds it: the next fight, a restart, the help popup
 * and the champion's prize. Setup reads the state of the bracket and chooses between a running
 * face, a lost one and a won one, then draws the champion and all the slots from the same data.
 * The prize is rolled and shown by ShowPrize and paid by PayPrize, either plain through OnNoThank
 * or doubled through OnVideoEnded. Whether objWin is active tells the other methods that the prize
 * panel is still open.
 */
#include <fmt/core.h>

#include "campaign/tournament/TounamentNode.h"
#include "campaign/tournament/TournamentRules.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

// Both in seconds: how long the plain prize's button stays hidden, and how long the doubled
// amounts stay on screen once paid.
constexpr float PlainPrizeDelay = 2, VideoPrizeLingers = 1;
// Names this screen to the video request and to each prize booking.
constexpr std::string_view Location = "TournamentView";
// The key is used exactly as spelled; another spelling would be a different entry, and the help
// would no longer go by the visits already stored.
const StoredInt FirstVisit{"firt.tournament"};

std::string PlayerAvatar() { return ConfigDataManager::Hero(MatchState::player()).getSprite2(); }

}  // namespace

// The sixteen-fighter bracket: the player's next fight, how far everyone has come, and the champion's prize.
class TounamentView : public View {
public:
    void Describe(Fields& f) override;
    void OnBack() override;
    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;

private:
    void Update() override;
    void ShowRunning(int stage);
    // The caption's ribbon goes by the face: running, lost or won.
    enum class Face { Running, Lost, Won };
    void ShowOver(Face face, const std::string& caption);
    void ShowCaption(Face face, const std::string& caption);
    void ShowChampion(const std::optional<std::string>& picture);
    void DrawBracket();
    void OnPlay();
    void OnRestart();
    void OnHelp();
    void OnCloseHelp() { objPopupHelp->SetActive(false); }
    void OnShopHero();
    Routine ShowPrize();
    void OnX2Reward();
    void OnVideoEnded(bool watched);
    void OnNoThank();
    void PayPrize(int multiplier);
    void ShowPrizeAmounts(int multiplier);

    Ref<Image> iconWiner;
    std::vector<TounamentRoundUI> tounaments;
    std::vector<std::string> icon_default;
    Ref<Node> btnPlay, btnRestart, objBlock, objWin, objNoThanks, objPopupHelp;
    Ref<Animator> tfContent2;
    Ref<Button> btnX2Reward;
    ETounamentRound eRound = ETounamentRound::Round_1_16;
    Ref<Text> txtRound, txtValueHero, txtValueGem, txtValueStone;
    Ref<Image> imgStone, imgHero, imgGemReward, imgRibbon;
    // Indexed by Face, so the pictures must come in the order running, lost, won.
    std::vector<std::string> spriteRibbons;
    // What ShowPrize rolled. PayPrize books these same ids, so the player receives the hero and
    // the stone that were shown.
    int IDHero = 0, IDStone = 0;
};

void TounamentView::Describe(Fields& f) {
    View::Describe(f);
    f("iconWiner", iconWiner);
    f("tounaments", tounaments);
    f("icon_default", icon_default);
    f("btnPlay", btnPlay);
    f("btnRestart", btnRestart);
    f("objBlock", objBlock);
    f("txtRound", txtRound);
    f("tfContent2", tfContent2);
    f("objWin", objWin);
    f("objNoThanks", objNoThanks);
    f("btnX2Reward", btnX2Reward);
    f("txtValueHero", txtValueHero);
    f("txtValueGem", txtValueGem);
    f("txtValueStone", txtValueStone);
    f("imgStone", imgStone);
    f("imgHero", imgHero);
    f("objPopupHelp", objPopupHelp);
    f("imgGemReward", imgGemReward);
    f("imgRibbon", imgRibbon);
    f("spriteRibbons", spriteRibbons);
    f.Handler("OnPlay", this, &TounamentView::OnPlay);
    f.Handler("OnRestart", this, &TounamentView::OnRestart);
    f.Handler("OnX2Reward", this, &TounamentView::OnX2Reward);
    f.Handler("OnNoThank", this, &TounamentView::OnNoThank);
    f.Handler("OnHelp", this, &TounamentView::OnHelp);
    f.Handler("OnCloseHelp", this, &TounamentView::OnCloseHelp);
    f.Handler("OnShopHero", this, &TounamentView::OnShopHero);
    f.Handler("OnBack", this, &TounamentView::OnBack);
}

// Stores the bracket as the last fight left it, and shows the face that its state calls for.
void TounamentView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    // A ShowPrize left waiting from an earlier showing would otherwise go on and bring its button
    // back on a panel that has just been hidden.
    StopAllRoutines();
    objWin->SetActive(false);
    objPopupHelp->SetActive(false);
    DataManager& data = DataManager::I();
    data.SaveTournamentData();
    const TournamentData& bracket = data.tournamentData;
    eRound = bracket.ERoundCurrent();
    if (eRound == ETounamentRound::Lose) {
        ShowOver(Face::Lost, "YOU LOSE");
    } else if (eRound == ETounamentRound::Completed) {
        ShowOver(Face::Won, Localization::Get("Tournament.Champion"));
        // The panel returns each time a won bracket is shown until its prize has been taken, with
        // a new hero and stone rolled each time.
        if (!DataManager::IsTournamentPrizeTaken()) Start(ShowPrize());
    } else {
        ShowRunning(bracket.roundCurrent);
    }
    // The champion may be absent, in which case the icon is hidden.
    ShowChampion(TournamentRules::Champion(bracket, PlayerAvatar()));
    DrawBracket();
}

// The counterpart of ShowOver. Both set the same three nodes to opposite states, so the play and
// restart buttons are never offered together.
void TounamentView::ShowRunning(int stage) {
    btnPlay->SetActive(true);
    btnRestart->SetActive(false);
    objBlock->SetActive(false);
    ShowCaption(Face::Running, Localization::Get(TournamentRules::StageName(stage)));
}

void TounamentView::ShowOver(Face face, const std::string& caption) {
    btnPlay->SetActive(false);
    btnRestart->SetActive(true);
    objBlock->SetActive(true);
    ShowCaption(face, caption);
}

void TounamentView::ShowCaption(Face face, const std::string& caption) {
    txtRound->SetText(caption);
    // A face without a ribbon picture fails here rather than showing a wrong one.
    imgRibbon->SetPicture(spriteRibbons.at(static_cast<size_t>(face)));
}

void TounamentView::ShowChampion(const std::optional<std::string>& picture) {
    iconWiner->SetActive(picture.has_value());
    if (picture) iconWiner->SetPicture(*picture);
}

// Stages beyond the one in play are out of reach; once the bracket is over, all of it shows how far it got.
void TounamentView::DrawBracket() {
    const TournamentData& bracket = DataManager::I().tournamentData;
    const std::string avatar = PlayerAvatar();
    // With roundCurrent at 1, stages 0 and 1 show their entrants and later ones are locked. When
    // the bracket is over, the limit lies past the last stage, so no stage counts as locked and
    // none as the one in play.
    const int reached = bracket.IsRunning() ? bracket.roundCurrent : TournamentData::RoundCount;
    for (size_t stage = 0; stage < tounaments.size(); ++stage) {
        const std::vector<Ref<TounamentNode>>& nodes = tounaments[stage].nodes;
        for (size_t slot = 0; slot < nodes.size(); ++slot) {
            if (static_cast<int>(stage) > reached) {
                nodes[slot]->OnShowLocked(icon_default);
            } else {
                // Widgets and data share their indexes, so the scene must not hold more stages or
                // slots than the bracket has.
                nodes[slot]->OnShowUnlocked(avatar, bracket.rounds.at(stage).nodes.at(slot));
            }
            // Set on every slot, locked ones included, so that a redraw also clears the ring left
            // from the previous stage.
            nodes[slot]->ShowRival(static_cast<int>(stage) == reached && slot == TournamentRules::Rival);
        }
    }
}

void TounamentView::WalkedIn() {
    AudioManager::I().PlayMusic(MusicIndex::TOURNAMENT);
    GlobalGUI::I().loadUIView->EndLoadView();
    tfContent2->Play("Open");
    // Zero means that the screen has not been visited. The visit is stored before the help opens,
    // so closing the game with the popup up does not bring it back.
    if (FirstVisit.Get() != 0) return;
    FirstVisit.Set(1);
    objPopupHelp->SetActive(true);
}

void TounamentView::WalkedOut() { AudioManager::I().StopMusic(); }

// The back key closes the topmost thing first: the prize, then the help, then the screen.
void TounamentView::Update() {
    if (!BackKey::ReachesScreen()) return;
    // Going back from the prize accepts the plain one, even before its button has appeared. While
    // a paid doubled prize lingers, PayPrize finds it taken and the panel just closes.
    if (objWin->IsActive()) return OnNoThank();
    if (objPopupHelp->IsActive()) return OnCloseHelp();
    OnBack();
}

void TounamentView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

void TounamentView::OnShopHero() {
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchView(ViewIndex::ShopView); });
}

void TounamentView::OnHelp() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    objPopupHelp->SetActive(true);
}

// The player meets the fighter beside them in the furthest stage reached.
void TounamentView::OnPlay() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    const std::optional<int> opponent = TournamentRules::NextOpponent(DataManager::I().tournamentData);
    // Without a next opponent the tap does nothing further, and npc keeps its value.
    if (!opponent) return;
    // Set before the dialog opens, so that what follows from it meets the right fighter.
    GameManager::I().npc = *opponent;
    DialogManager::Show(DialogIndex::BoosterDialog);
}

void TounamentView::OnRestart() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Ends a prize still on show before the bracket changes, so that ShowPrize cannot touch the
    // panel afterwards.
    StopAllRoutines();
    objWin->SetActive(false);
    DataManager& data = DataManager::I();
    // The order counts: the old bracket is cleared, the data is loaded again and the result is
    // saved. Only then do the lines below draw from it.
    DataManager::OnClearTour();
    data.LoadTournamentData();
    data.SaveTournamentData();
    ShowChampion(std::nullopt);
    ShowRunning(data.tournamentData.roundCurrent);
    DrawBracket();
}

// Runs across frames: it fills the panel with the plain amounts, offers the doubling at once, and
// reveals the button for the plain prize two seconds later.
Routine TounamentView::ShowPrize() {
    objWin->SetActive(true);
    IDHero = MatchState::RandomHero();
    IDStone = MatchState::RandomStoneEpic();
    objNoThanks->SetActive(false);
    // Both are set again here because an earlier prize may have left the button hidden or
    // disabled.
    btnX2Reward->node->SetActive(true);
    btnX2Reward->SetInteractable(true);
    ShowPrizeAmounts(1);
    imgHero->SetPicture(ConfigDataManager::Hero(IDHero).getSprite2(true));
    imgStone->SetPicture(MatchState::Current().spritesStone.at(IDStone));
    co_await Seconds{PlainPrizeDelay};
    objNoThanks->SetActive(true);
}

// Only changes the labels. The amounts use the same constants and multiplier as PayPrize, so both
// must be called with the same multiplier.
void TounamentView::ShowPrizeAmounts(int multiplier) {
    txtValueHero->SetText(fmt::format("x{}", TournamentRules::Fragments * multiplier));
    txtValueGem->SetText(fmt::format("x{}", TournamentRules::Gems * multiplier));
    txtValueStone->SetText(fmt::format("x{}", TournamentRules::Stones * multiplier));
}

void TounamentView::OnX2Reward() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Disabled until the video reports back, so a second tap cannot ask for another one meanwhile.
    btnX2Reward->SetInteractable(false);
    // The callback uses this view and arrives later, hence the wrapper that ties it to the view's
    // life.
    AdsManager::I().ShowRewardBasedVideo(Location, WhileAlive(this, [this](bool watched) { OnVideoEnded(watched); }));
}

// The doubled prize takes the place of the plain one.
void TounamentView::OnVideoEnded(bool watched) {
    // Enabled again whatever the outcome, so a video that was not watched to its reward can be
    // tried again.
    btnX2Reward->SetInteractable(true);
    // The panel may have been closed while the video ran, in which case the plain prize was
    // already paid or the bracket restarted, and nothing is doubled.
    if (!watched || !objWin->IsActive()) return;
    // Stops a ShowPrize that is still waiting, which would otherwise reveal the plain prize's
    // button after the doubled prize has been paid.
    StopAllRoutines();
    btnX2Reward->node->SetActive(false);
    objNoThanks->SetActive(false);
    ShowPrizeAmounts(2);
    PayPrize(2);
    // The prize is already booked by now; the delay only leaves the doubled amounts readable for a
    // second.
    After(VideoPrizeLingers, [this] { objWin->SetActive(false); });
}

void TounamentView::OnNoThank() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    PayPrize(1);
    objWin->SetActive(false);
}

// Marked as taken before anything is booked, so that no way back to the screen pays it twice.
void TounamentView::PayPrize(int multiplier) {
    // Lives until the function returns, so its scope covers the flag and all the bookings below.
    const PaidAction paid;
    // A second call ends here, for instance when back is pressed while the doubled prize is still
    // on show.
    if (DataManager::IsTournamentPrizeTaken()) return;
    DataManager::SetTournamentPrizeTaken(true);
    DataManager& data = DataManager::I();
    data.AddFragment(IDHero, TournamentRules::Fragments * multiplier, Location);
    data.EarnStone(IDStone, TournamentRules::Stones * multiplier, Location);
    DialogManager& dialogs = DialogManager::I();
    // The gems go through the dialog manager, which is given the gem picture's position and its
    // own diamond target, unlike the fragments and stones booked directly above.
    dialogs.OnClaimDiamond(TournamentRules::Gems * multiplier, std::string(Location),
                           imgGemReward->node->WorldPosition(), dialogs.vtTargetDiamond);
}

GM_COMPONENT(TounamentView);

}  // namespace gm
