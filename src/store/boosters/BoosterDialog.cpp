/*
 * Prepares a fight and charges for it. WalkIn picks one of three layouts, for a story level, a
 * tournament stage or a finished chapter, and with it sets LifeSpend, the energy that OnNext
 * takes. OnNext then closes the dialog and either calls OnPlay or, if a route was passed in,
 * leaves the battle by that route after an interstitial. AdsBoost closes this dialog in favour of
 * the buy dialog and sends the route along, so that it can come back.
 */
#include <fmt/core.h>

#include "battle/fighters/InGameManager.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"
#include "store/boosters/Boosters.h"

namespace gm {
namespace {

using EType = BoosterDialogParams::EType;

constexpr int EasyStoryEnergy = 5, OtherModesEnergy = 10;
constexpr std::string_view nameRound[] = {"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                          "Tournament.Final"};

// A NEXT route without isBackToWorldMap goes on to another fight instead.
bool EndsChapter(const BoosterDialogParams& route) { return route.eType == EType::NEXT && route.isBackToWorldMap; }

// Settles level, map and opponent, then resets the match for the mode. A replay restores the
// recorded level and map and leaves npc alone. Otherwise npc is looked up by the selected level,
// and a level past the end of the list leaves it as it was.
void SelectFight(const BoosterDialogParams& route) {
    GameManager& game = GameManager::I();
    if (route.eType == EType::REPLAY) {
        CampaignSelection::LevelSelected = route.PrevLevel;
        CampaignSelection::MapSelected = route.PrevMap;
    } else if (CampaignSelection::LevelSelected < std::ssize(ChapterOpponents::ListEnemyId)) {
        game.npc = ChapterOpponents::ListEnemyId.at(CampaignSelection::LevelSelected);
    }
    if (game.gameMode == GameMode::VERSUS) {
        game.ResetVernusMatch();
    } else {
        game.ResetNewMatch();
    }
}

// A WORLDMAP route ends here with nothing changed. The others first choose the map view or the
// next fight, and then share the scene change and the popup reset.
void LeaveBattleBy(const BoosterDialogParams& route) {
    if (route.eType == EType::WORLDMAP) return;
    if (EndsChapter(route)) {
        GameManager::I().ClearToMenu(ViewIndex::SelectMapView);
    } else {
        SelectFight(route);
    }
    InGameManager::I().ChangeScene();
    ViewManager::I().OnResetPopup();
}

// The gate to every fight: what it pays, the energy it costs, and three boosters to take along.
class BoosterDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("objButtons", objButtons);
        f("objTicks", objTicks);
        f("tutorialView", tutorialView);
        f("txtLevel", txtLevel);
        f("txtLifeSpend", txtLifeSpend);
        f("txtRewardCoin", txtRewardCoin);
        f("txtRewardGem", txtRewardGem);
        f("txtRewardHero", txtRewardHero);
        f("objInfoStar", objInfoStar);
        f("objRewardHero", objRewardHero);
        f("objRewardCoin", objRewardCoin);
        f("objRewardGem", objRewardGem);
        f("objLabelReward", objLabelReward);
        f("objLayoutReward", objLayoutReward);
        f("objOtherMode", objOtherMode);
        f("objChapterDone", objChapterDone);
        f("objFight", objFight);
        f.Handler("OnNext", this, &BoosterDialog::OnNext);
        f.Handler("OnBack", this, &BoosterDialog::OnBack);
        f.Handler("AdsBoost", this, &BoosterDialog::AdsBoost);
    }

    void Setup(const DialogParams* dialogParams) override {
        BaseDialog::Setup(dialogParams);
        // The cast gives null both for no params and for params of another kind. The old route is
        // then cleared, so OnNext can't follow one from an earlier opening.
        const auto* params = dynamic_cast<const BoosterDialogParams*>(dialogParams);
        _params = params ? std::optional(*params) : std::nullopt;
        UpdateUI();
    }

    void WalkIn() override {
        tutorialView->OnShow();
        const bool chapterDone = _params && EndsChapter(*_params);
        // The story runs under GameMode::VERSUS; every other mode gets the tournament layout.
        const bool story = GameManager::I().gameMode == GameMode::VERSUS;
        for (const Ref<Node> part : {objInfoStar, objLayoutReward, objLabelReward})
            part->SetActive(story && !chapterDone);
        for (const Ref<Node> part : objChapterDone) part->SetActive(chapterDone);
        objFight->SetActive(!chapterDone);
        objOtherMode->SetActive(!story && !chapterDone);
        if (chapterDone) {
            ShowChapterEnd();
        } else if (story) {
            ShowStoryLevel();
        } else {
            ShowTournamentStage();
        }
        txtLifeSpend->SetNumber(LifeSpend);
    }

    void OnNext() {
        tutorialView->Advance();
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // Tested before anything is paid or closed: with 4 energy and a cost of 5, the energy
        // popup opens and this dialog keeps its route.
        if (LifeSystemTask::LifeCurrent() < LifeSpend) {
            DialogManager::Show(DialogIndex::PopupLife);
            return;
        }
        CurrentUser::main()->lifeSystem.AddLife(-LifeSpend);
        if (_params && _params->onLeave) _params->onLeave();
        Close();
        if (!_params) return GameManager::I().OnPlay();
        // The callback holds its own copy of the route, because the dialog is closed by the time
        // it runs and _params may no longer be there or may have changed.
        AdsManager::I().ShowInterstitial([route = *_params] { LeaveBattleBy(route); });
    }

    void OnBack() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        Close();
    }

    void AdsBoost(int boostType) {
        Close();
        // The route travels as a copy, and the buy dialog opens this one again with it.
        DialogManager::Show(DialogIndex::BuyBoosterDialog,
                            BuyBoosterParams(static_cast<BoosterType>(boostType), _params));
    }

private:
    void UpdateUI() {
        // The index is the BoosterType, so both lists must follow the enum: 0 is DMG, 1 is HP, 2
        // is KI. A bought booster shows a tick in place of its button.
        for (size_t i = 0; i < objButtons.size(); ++i) {
            const bool bought = BoosterFlag(static_cast<BoosterType>(i));
            objButtons[i]->SetActive(!bought);
            objTicks.at(i)->SetActive(bought);
        }
    }

    // No fight follows, so none is paid for.
    void ShowChapterEnd() {
        // At 0 the check in OnNext also passes a player who has no energy left.
        LifeSpend = 0;
        txtLevel->SetText(StringExtensions::ToUpper(Localization::Get("Booster.ChapterDone")));
    }

    // After a win the selection has moved on already, so a replay goes by its record.
    void ShowStoryLevel() {
        const bool replay = _params && _params->eType == EType::REPLAY;
        const int level = replay ? _params->PrevLevel : CampaignSelection::LevelSelected;
        const int chapter = replay ? _params->PrevMap : CampaignSelection::MapSelected;
        // The cost rises with dif(): 5 at 0, 7 at 2.
        LifeSpend = EasyStoryEnergy + MatchState::dif();
        // Both numbers count from zero inside, so chapter 0 and level 4 read 1-5.
        txtLevel->SetText(fmt::format("{} {}-{}", Localization::Get("Heroes.Level"), chapter + 1, level + 1));
        ShowRewards(level, chapter);
    }

    void ShowRewards(int level, int chapter) {
        const int coins = MatchState::GetCoinReward(level, chapter);
        const int gems = GameManager::I().GetGemReward(level, chapter);
        const int fragments = MatchState::GetHeroReward(level, chapter);
        txtRewardCoin->SetNumber(coins);
        txtRewardGem->SetNumber(gems);
        txtRewardHero->SetText(fmt::format("x{}", fragments));
        // A reward of zero hides its whole entry, not just its number.
        objRewardCoin->SetActive(coins > 0);
        objRewardGem->SetActive(gems > 0);
        objRewardHero->SetActive(fragments > 0);
    }

    void ShowTournamentStage() {
        LifeSpend = OtherModesEnergy;
        const TournamentData& bracket = DataManager::I().tournamentData;
        // The round is an index into nameRound, so it must lie between 0 and 3 while the bracket
        // runs. With no bracket running the title is left as it was.
        if (bracket.IsRunning())
            txtLevel->SetText(StringExtensions::ToUpper(Localization::Get(nameRound[bracket.roundCurrent])));
    }

    // Both by BoosterType.
    std::vector<Ref<Node>> objButtons, objTicks;
    Ref<TutorialView1> tutorialView;
    std::optional<BoosterDialogParams> _params;
    int LifeSpend = 0;
    Ref<Text> txtLevel, txtLifeSpend, txtRewardCoin, txtRewardGem, txtRewardHero;
    Ref<Node> objInfoStar, objRewardHero, objRewardCoin, objRewardGem, objLabelReward, objLayoutReward;
    Ref<Node> objOtherMode, objFight;
    std::vector<Ref<Node>> objChapterDone;
};

GM_COMPONENT(BoosterDialog);

}  // namespace
}  // namespace gm
