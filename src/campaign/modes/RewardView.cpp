/*
 * Settles a finished fight and offers the ways out of it. Setup works out the coins from
 * GameManager, then shows either a paid result, which is a win or a survival loss that earned
 * something, or an unpaid loss with a revive while one is left. Coins are added in Settle alone,
 * which pays the difference between what is shown and what has been paid, so Double can raise the
 * amounts and call it again. The exits to the menu, onward and to a rematch share the changeScene
 * latch, which Setup resets.
 */
#include <algorithm>
#include <utility>

#include "battle/fighters/InGameManager.h"
#include "battle/screens/InGameGUI.h"
#include "core/match/Selection.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"
#include "shell/widgets/Balances.h"

namespace gm {
namespace {

constexpr int RevivePrice = 200;
// The rating dialog is offered on every third win while the counter is this low.
constexpr int LastRatingCount = 11, RatingEvery = 3;
constexpr int PerfectWinBonus = 5;
constexpr std::string_view Location = "RewardView";

ViewIndex ContinueTo(GameMode mode) {
    // The tutorial outranks the mode: whatever was fought, it goes back to the chapter list.
    if (TutorialState::isTutorial) return ViewIndex::SelectMapView;
    switch (mode) {
        case GameMode::ARCADE:
        case GameMode::SURVIVAL: return ViewIndex::ArcadeView;
        case GameMode::VERSUS: return ViewIndex::StoryModeView;
        default: return ViewIndex::VersusView;
    }
}

}  // namespace

// Closes an arcade, survival, training or two-player fight: the coins won, a doubling for a video,
// a revive while the battle allows one, and the ways out. The coins are stored as they show, and the video stores
// what it adds, so that a game killed on the screen keeps what it showed.
class RewardView : public View {
    // Win also covers a paid survival loss. Revivable offers the two revives and the main menu,
    // and holds back the continue and video buttons until no revive is left. Lost is the one state
    // with a rematch.
    enum class Shown { Win, Revivable, Lost };

    void Describe(Fields& f) override {
        View::Describe(f);
        f("spriteBgWin", spriteBgWin);
        f("spriteBgLose", spriteBgLose);
        f("spriteTopWin", spriteTopWin);
        f("spriteTopLose", spriteTopLose);
        f("spriteTxtWin", spriteTxtWin);
        f("spriteTxtLose", spriteTxtLose);
        f("imgBg", imgBg);
        f("imgTop", imgTop);
        f("imgTxt", imgTxt);
        f("txtTitle", txtTitle);
        balances.Describe(f);
        f("LBL_REWARD", LBL_REWARD);
        f("LBL_BONUS", LBL_BONUS);
        f("BTN_MAIN_MENU", BTN_MAIN_MENU);
        f("BTN_REBORN", BTN_REBORN);
        f("BTN_REBORN_DIAMOND", BTN_REBORN_DIAMOND);
        f("BTN_CONTINUE", BTN_CONTINUE);
        f("BTN_REMATCH", BTN_REMATCH);
        f("BTN_X2", BTN_X2);
        f("txtX2", txtX2);
        f("bonusWhenLose", bonusWhenLose);
        f.Handler("OnMainMenu", this, &RewardView::OnMainMenu);
        f.Handler("OnContinue", this, &RewardView::OnContinue);
        f.Handler("OnReplay", this, &RewardView::OnReplay);
        f.Handler("OnReborn", this, &RewardView::OnReborn);
        f.Handler("OnRebornDiamond", this, &RewardView::OnRebornDiamond);
        f.Handler("X2", this, &RewardView::X2);
    }

    void Enabled() override { OnAdsRefresh(); }

    void Setup(const ViewParams*) override {
        InGameGUI::I().HideAll();
        changeScene = false;
        // Starts from zero for each showing. If 30 were left from an earlier fight, a win worth 20
        // would add nothing.
        paid = 0;
        // Lives until Setup returns, so it spans the save in OfferRating as well as the payment in
        // Settle.
        const PaidAction action;
        GameManager& match = GameManager::I();
        const bool goldBuff = DataManager::I().saveData.buffgold;
        const int doubling = goldBuff ? 2 : 1;
        if (match.isWin) {
            OfferRating();
            // On a win the bonus depends on the perfect win alone, and totalBonus is not used.
            // With the gold buff a perfect win gives 5 * 2 = 10, and a reward of 40 becomes 80.
            bonus = (match.isPrefectWin ? PerfectWinBonus : 0) * doubling;
            reward = match.GetKrelleReward() * doubling;
        } else {
            bonus = match.totalBonus * doubling;
            reward = match.GetKrelleReward() * doubling;
            // Reads reward, which therefore has to be set first. An unpaid loss leaves here,
            // before Settle, so nothing is added to the balance for it.
            if (!IsPaidLoss()) return ShowLoss();
        }
        ShowArt(true);
        ShowAmounts();
        Settle();
        Show(Shown::Win);
        txtX2->SetText(StringExtensions::ToUpper(Localization::Get("Modes.DoubleCoins")));
        OnAdsRefresh();
    }

    static void OfferRating() {
        GameSaveData& save = DataManager::I().saveData;
        // The counter is raised after the test, so the dialog comes at 0, 3, 6 and 9. The win at
        // 11 raises it to 12, and from then on neither the dialog nor the counter moves.
        if (save.ratingCounter > LastRatingCount) return;
        if (save.ratingCounter % RatingEvery == 0) DialogManager::Show(DialogIndex::RatingDialog);
        ++save.ratingCounter;
        DataManager::I().SaveGameData();
    }

    // A survival chain pays for the opponents that fell before the hero did.
    bool IsPaidLoss() const { return GameManager::I().gameMode == GameMode::SURVIVAL && reward > 0; }

    void ShowLoss() {
        ShowArt(false);
        // Drops what Setup had worked out, including the bonus gathered in the fight, so the
        // screen shows x0 twice and a later video starts from zero.
        reward = bonus = 0;
        ShowAmounts();
        if (InGameManager::I().RebornCounter < InGameManager::sMaxReborn) {
            Show(Shown::Revivable);
        } else {
            Show(Shown::Lost);
            // After a lost fight there is nothing to double, so the video pays a fixed sum and the
            // label names it. The revivable state needs no label, because its video button is
            // hidden.
            txtX2->SetText(StringExtensions::ToUpper(Localization::Format("Modes.GetCoins", bonusWhenLose)));
        }
        OnAdsRefresh();
    }

    void ShowArt(bool won) {
        imgBg->SetPicture(won ? spriteBgWin : spriteBgLose);
        imgTop->SetPicture(won ? spriteTopWin : spriteTopLose);
        imgTxt->SetPicture(won ? spriteTxtWin : spriteTxtLose);
        txtTitle->SetText(StringExtensions::ToUpper(Localization::Get(won ? "Modes.Victory" : "Modes.Defeat")));
    }

    void ShowAmounts() {
        LBL_REWARD->SetText(fmt::format("x{}", reward));
        LBL_BONUS->SetText(fmt::format("x{}", bonus));
    }

    void Show(Shown state) {
        BTN_MAIN_MENU->SetActive(true);
        BTN_REBORN->SetActive(state == Shown::Revivable);
        BTN_REBORN_DIAMOND->SetActive(state == Shown::Revivable);
        BTN_CONTINUE->SetActive(state != Shown::Revivable);
        BTN_REMATCH->SetActive(state == Shown::Lost);
        BTN_X2->SetActive(state != Shown::Revivable);
    }

    void OnAdsRefresh() {
        // Enabled can lead here before the button is bound or while there is no ads manager; the
        // tint then stays as it was. The tint is for show and does not disable the button.
        if (!BTN_REBORN || !AdsManager::Existing()) return;
        BTN_REBORN->Get<Image>()->material = AdsManager::I().IsVideoReady() ? Material::Normal : Material::Grey;
    }

    void WalkedIn() override {
        balances.Follow(*this);
        View::WalkedIn();
    }

    void WalkedOut() override { balances.StopFollowing(*this); }

    void X2() {
        // The answer comes later and changes this screen's amounts, so it is tied to the screen's
        // life. A video not watched to the end changes nothing and leaves the button in place.
        AdsManager::I().ShowRewardBasedVideo("X2_Win", WhileAlive(this, [this](bool watched) {
                                                 if (watched) Double();
                                             }));
    }

    void Double() {
        // Asks the same question as Setup and gets the same answer: a paid loss still has its
        // reward above zero, while ShowLoss has set an unpaid one to zero.
        if (GameManager::I().isWin || IsPaidLoss()) {
            reward *= 2;
            bonus *= 2;
        } else {
            bonus += bonusWhenLose;
        }
        ShowAmounts();
        // One video for each result, since a second would double the doubled amounts.
        BTN_X2->SetActive(false);
        // Stored with the video that doubled them.
        Settle();
    }

    // Stores what the screen shows and is not stored yet, so that nothing is paid twice.
    void Settle() {
        // For a reward of 80 and a bonus of 10 the first call adds 90. After the video the screen
        // shows 160 and 20, so the second call adds 180 - 90 = 90. A call with nothing new adds
        // nothing.
        const int shown = reward + bonus;
        if (shown > paid) DataManager::I().AddKrell(shown - paid, Location);
        paid = std::max(paid, shown);
    }

    // Each way out acts once.
    bool Leave() {
        // A second tap, or a tap on another exit while the ad is still up, finds the latch set and
        // is dropped.
        if (changeScene) return false;
        changeScene = true;
        return true;
    }

    void OnMainMenu() {
        if (!Leave()) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The scene changes in the callback, after the match has been cleared. The callback
        // captures nothing and so does not depend on this screen still being there.
        AdsManager::I().ShowInterstitial([] {
            GameManager::I().ClearToMenu();
            InGameManager::I().ChangeScene();
        });
    }

    void OnContinue() {
        if (!Leave()) return;
        // Worked out at the tap and carried by value, so the destination is settled before
        // ClearToMenu touches the match.
        const ViewIndex next = ContinueTo(GameManager::I().gameMode);
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        AdsManager::I().ShowInterstitial([next] {
            GameManager::I().ClearToMenu(next);
            InGameManager::I().ChangeScene();
        });
    }

    void OnReplay() {
        if (!Leave()) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        AdsManager::I().ShowInterstitial([] {
            GameManager& match = GameManager::I();
            // A story fight has a reset of its own; the other modes share the general one. Either
            // must run before the scene changes, so that the next fight does not start from the
            // finished one.
            if (match.gameMode == GameMode::VERSUS) {
                match.ResetVernusMatch();
            } else {
                match.ResetNewMatch();
            }
            InGameManager::I().ChangeScene();
        });
    }

    // A video closed early brings this screen back, with the same offer.
    void OnReborn() {
        // Leaves this screen before the video starts, so the revived fight does not resume behind
        // it. The callback therefore uses only the managers.
        ViewManager::SwitchView(ViewIndex::EmptyView);
        AdsManager::I().ShowRewardBasedVideo("Reborn", [](bool watched) {
            if (watched) return InGameManager::I().Reborn();
            ViewManager::SwitchView(ViewIndex::RewardView);
        });
    }

    void OnRebornDiamond() {
        // In this method the name means this object and not the coin total of the class. It lives
        // to the end, across the price check, the spending and the revive.
        const PaidAction paid;
        // Exactly 200 is enough. With 199 the message and the gem packs open, nothing is spent,
        // and the screen stays as it is.
        if (DataManager::I().diamond() < RevivePrice) {
            DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(Localization::Get("Modes.NoGems")));
            return OnShowGemPacks();
        }
        // The price is taken before the fight resumes, and only after the check above has passed.
        DataManager::I().SpendDiamond(RevivePrice, Location);
        ViewManager::SwitchView(ViewIndex::EmptyView);
        InGameManager::I().Reborn();
    }

    std::string spriteBgWin, spriteBgLose, spriteTopWin, spriteTopLose, spriteTxtWin, spriteTxtLose;
    Ref<Image> imgBg, imgTop, imgTxt;
    Balances balances;
    Ref<Text> txtTitle, LBL_REWARD, LBL_BONUS, txtX2;
    Ref<Node> BTN_MAIN_MENU, BTN_REBORN, BTN_REBORN_DIAMOND, BTN_CONTINUE, BTN_REMATCH, BTN_X2;
    // Comes from the scene data, while Setup computes the amounts below.
    int bonusWhenLose = 0;
    // Here paid is the part of reward plus bonus already added to the balance during this showing.
    // Settle only ever raises it.
    int reward = 0, bonus = 0, paid = 0;
    bool changeScene = false;
};

GM_COMPONENT(RewardView);

}  // namespace gm
