#include <algorithm>

#include "battle/fighters/InGameManager.h"
#include "battle/screens/CampaignWin.h"
#include "battle/screens/FightResultPopup.h"
#include "battle/screens/StarBar.h"
#include "battle/screens/WinRewards.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/BoosterDialogParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/services/AdsManager.h"
#include "shell/widgets/HeroUIManager.h"

namespace gm {
namespace {

// A higher count means that the player has rated the game.
constexpr int MostUnratedCount = 11;

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// Closes a won campaign fight or the tutorial: stars and rewards, the multiplier video, the hero card and the star
// bar, with the ways on beneath from the start. Every battle gets a new one.
class PopupWin : public FightResultPopup {
public:
    void Describe(Fields& f) override {
        FightResultPopup::Describe(f);
        rewards_.Describe(f);
        f("imgStarsWin", imgStarsWin);
        f("missedStarTint", missedStarTint);
        f("objStarBursts", objStarBursts);
        f("starBar", starBar);
        f("heroUI", heroUI);
        f("victoryPose", victoryPose);
        f("objIconVideo", objIconVideo);
        f("objUpgradeHeroNote", objUpgradeHeroNote);
        f("tutorialGamePlay", tutorialGamePlay);
        anim = node->Get<Animator>();
        f.Handler("OnCheer", this, &PopupWin::OnCheer);
        f.Handler("OnStarLanded", this, &PopupWin::OnStarLanded);
        f.Handler("OnX2", this, &PopupWin::OnX2);
        f.Handler("OnNoThank", this, &PopupWin::CheckFreeCard);
        f.Handler("OnEventUpStarReward", this, &PopupWin::OnEventUpStarReward);
        f.Handler("OnNext", this, &PopupWin::OnNext);
        f.Handler("OnReplay", this, &PopupWin::OnReplay);
        f.Handler("OnHome", this, &PopupWin::OnHome);
        f.Handler("OnUpgrade", this, &PopupWin::OnUpgrade);
    }

    // The whole win is stored in one commit, as the popup opens or before what opens ahead of it: the progress, the
    // stars and the completion, the bar's count, the rewards and the hero card's fragments. Whatever follows only
    // shows it, and the buttons can leave at any point. The stars that fly to the bar are judged before the win is
    // stored.
    void Store() override {
        if (std::exchange(isStored_, true)) return;
        isTutorial_ = TutorialState::isTutorial;
        win_.dif = MatchState::dif();
        const PaidAction paid;
        if (!isTutorial_) RecordWin();
        JudgeStars();
        starBar->Gather(static_cast<int>(std::ranges::count(newStars_, true)));
        rewards_.Book(win_, isTutorial_);
        if (!isTutorial_) win_.Store();
    }

    void Show() override {
        Store();
        Open(MenuSoundIndex::POPUP_WIN);
        objIconVideo->SetActive(NeedsVideo());
        heroUI->OnShow(MatchState::player());
        rewards_.Show();
        anim->Play("Reward");
    }

    void OnX2() {
        if (!NeedsVideo()) return Multiply();
        AdsManager::I().ShowRewardBasedVideo("X2_Win", WhileAlive(this, [this](bool watched) {
                                                 if (watched) Multiply();
                                             }));
    }

    void OnNext() {
        Click();
        if (isTutorial_) {
            leaving_ = true;
            return LeaveTo(ViewIndex::MenuView);
        }
        BoosterDialogParams params(BoosterDialogParams::EType::NEXT);
        params.isBackToWorldMap = win_.EndsChapter();
        params.onLeave = LeftBehind();
        DialogManager::Show(DialogIndex::BoosterDialog, params);
    }

    void OnReplay() {
        if (isTutorial_) return OnNext();
        Click();
        OpenBoostersForReplay(win_.level, win_.chapter, LeftBehind());
    }

    void OnHome() {
        Click();
        leaving_ = true;
        LeaveAfterInterstitialTo(ViewIndex::MenuView);
        tutorialGamePlay->Advance();
    }

    void OnUpgrade() {
        Click();
        leaving_ = true;
        LeaveAfterInterstitialTo(ViewIndex::ShopView);
    }

private:
    // The back key closes dialogs and moves the overlay on, but does not leave the popup.
    void Update() override { BackKey::ReachesScreen(tutorialGamePlay.Get()); }

    void RecordWin() {
        win_.level = CampaignSelection::LevelSelected;
        win_.chapter = CampaignSelection::MapSelected;
        const int overallLevel = MatchState::GetLevelCurrent(win_.level, win_.chapter);
        AnalyticsManager::instance().hero_profile(MatchState::player(), overallLevel);
        AnalyticsManager::instance().winrate(overallLevel, "win");
        win_.Advance();
    }

    void JudgeStars() {
        const InGameManager& battle = InGameManager::I();
        const float seconds = isTutorial_ ? 0 : battle.fightTime;
        win_.isStars = CampaignWin::JudgeStars(seconds, battle.Player()->HP(), battle.Player()->MaxHP());
        for (int star = 0; star < std::ssize(newStars_); ++star) newStars_[star] = win_.IsNewStar(star);
        for (size_t i = 0; i < imgStarsWin.size(); ++i) {
            if (win_.isStars.at(i)) continue;
            imgStarsWin[i]->material = Material::Grey;
            imgStarsWin[i]->SetColor(missedStarTint);
        }
    }

    void OnCheer() { heroUI->skeleton->Play(victoryPose, false); }

    void OnStarLanded(int star) {
        if (!win_.isStars.at(star)) return;
        objStarBursts.at(star)->SetActive(true);
        AudioManager::I().PlaySound(StarBar::SoundOf(star));
    }

    bool NeedsVideo() const { return !isTutorial_ || !AnalyticsManager::instance().remote.isTutorial_SkipAd(); }

    void Multiply() {
        if (isOfferAnswered_) return;
        const PaidAction paid;
        rewards_.Multiply();
        CheckFreeCard();
    }

    void CheckFreeCard() {
        if (std::exchange(isOfferAnswered_, true)) return;
        Start(RevealHeroCard());
    }

    Routine RevealHeroCard() {
        anim->Play("Answered");
        const Ref<BaseDialog> card = rewards_.OpenHeroCard();
        while (card && card->isShow) co_await NextFrame{};
        if (card) rewards_.ShowHero();
        objUpgradeHeroNote->SetActive(CanImproveAnyHero());
        anim->Play("ShowStarReward");
    }

    // The booster dialog that Next and Replay open says so when it takes the player on: the popup stays up a moment
    // longer behind an interstitial or the curtain, and must open nothing over the next fight.
    Callback LeftBehind() {
        return WhileAlive(this, [this] { leaving_ = true; });
    }

    void OnEventUpStarReward() { Start(IEUpStarReward()); }

    // A player who has gone on is shown nothing more: a full bar keeps its chest for the next win.
    Routine IEUpStarReward() {
        for (int star = 0; star < std::ssize(imgStarsWin); ++star) {
            if (newStars_.at(star)) {
                Routine flight = starBar->FlyStar(imgStarsWin[star]->node->WorldPosition());
                co_await flight;
            }
            // The chest waits while a dialog is over the popup, such as the way on before it is taken.
            while (!leaving_ && DialogManager::IsAnyShown()) co_await NextFrame{};
            if (leaving_) co_return;
            Routine chest = starBar->OpenChestIfFull([this] { return leaving_; });
            co_await chest;
        }
        if (!leaving_) End();
    }

    // Only a popup seen to its end counts towards the sale offer. An offer due while a dialog is over the popup
    // waits, with the count, for the next result the player sees to its end.
    void End() {
        CountResult();
        anim->Play("End");
        if (isTutorial_) {
            StoredInt{tutorialGamePlay->viewname}.Set(1);
            tutorialGamePlay->OnShow();
        }
        if (DialogManager::IsAnyShown()) return;
        if (isShowRate()) {
            DialogManager::Show(DialogIndex::RatingDialog);
        } else {
            OfferSalePackIfDue();
        }
    }

    // The game asks for a rating after the first two bosses of a chapter.
    bool isShowRate() const {
        return !isTutorial_ && DataManager::I().saveData.ratingCounter <= MostUnratedCount &&
               (win_.level == 4 || win_.level == 9);
    }

    Ref<Animator> anim;
    std::vector<Ref<Image>> imgStarsWin;
    std::vector<Ref<Node>> objStarBursts;
    Color missedStarTint{};
    Ref<StarBar> starBar;
    Ref<HeroUIManager> heroUI;
    std::string victoryPose;
    Ref<Node> objIconVideo, objUpgradeHeroNote;
    Ref<TutorialView1> tutorialGamePlay;
    CampaignWin win_;
    CampaignWin::Stars newStars_{};
    WinRewards rewards_;
    bool isStored_ = false, isTutorial_ = false, isOfferAnswered_ = false, leaving_ = false;
};

GM_COMPONENT(PopupWin);

}  // namespace
}  // namespace gm
