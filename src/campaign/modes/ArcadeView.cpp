/*
 * Lets the player pick a hero, a difficulty and a stage before a fight. Setup fills the roster and
 * binds each slot to choosing or to the shop offer, WalkedIn restores the last hero and refreshes
 * the labels, and OnFight passes the hero to GameManager and moves on. The roster, the difficulty
 * and the stage counter are handled in FighterChoice; the portrait, the hero's name and the coin
 * count are handled here.
 */
#include "campaign/modes/CharacterItem.h"
#include "campaign/modes/FighterChoice.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Navigation.h"
#include "shell/screens/ViewManager.h"

namespace gm {
namespace {

void GoToHeroShop() {
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchView(ViewIndex::ShopView); });
}

}  // namespace

// The hero for an arcade run or a survival chain, with the difficulty and the stage.
class ArcadeView : public FighterChoice {
    void Describe(Fields& f) override {
        FighterChoice::Describe(f);
        f("LBL_KRELLE", LBL_KRELLE);
        f("charImage", charImage);
        f("txtNameP1", txtNameP1);
        f("txtStage", txtStage);
        f.Handler("OnFight", this, &ArcadeView::OnFight);
        f.Handler("OnChangeStage", this, &ArcadeView::OnChangeStage);
    }

    void Created() override {
        FighterChoice::Created();
        btnShowIAP->OnTap.Add(this, [this] { OnShowCoinPacks(); });
    }

    void Setup(const ViewParams*) override {
        LBL_KRELLE->SetNumber(DataManager::I().krell());
        // The slots must exist before CheckUnlockData, which binds only those already in the list.
        // That call is repeated on each Setup, so a hero unlocked since the last visit can now be
        // chosen and moves up among the unlocked ones.
        InitFighterList();
        CheckUnlockData([this](int hero) { OnTapHero(hero); }, [](const CharacterItem&) { OnLockedHero(); });
    }

    void OnTapHero(int hero) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        OnChooseFighter(hero);
    }

    static void OnLockedHero() {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                            MessageWithOptionDialogParams(Localization::Get("Modes.WarriorLocked"),
                                                          Localization::Get("Modes.Shop"), GoToHeroShop));
    }

    void WalkedIn() override {
        AudioManager::I().PlayMusic(MusicIndex::MENU);
        // The two stage numbers part here: if currentMap is 2, the fight is set to stage 0, and
        // the next press gives stage 3 or, past the last one, stage 0.
        GameManager& match = GameManager::I();
        // The stage button goes on from the one last chosen here.
        match.map = 0;
        // A remembered hero that is locked is still shown and marked; SendToFight is what keeps it
        // out of the fight.
        OnChooseFighter(LastHero());
        GlobalGUI::I().loadUIView->EndLoadView();
        ShowDifficulty();
        OnShowReward();
        ShowStage();
        const bool survival = match.gameMode == GameMode::SURVIVAL;
        txtTitleMode->SetText(
            StringExtensions::ToUpper(Localization::Get(survival ? "Modes.Title.SURVIVAL" : "Modes.Title.ARCADE")));
    }

    void WalkedOut() override { AudioManager::I().StopMusic(); }

    void OnChooseFighter(int hero) {
        const HeroDataRecord& record = ConfigDataManager::Hero(hero);
        charImage->SetSkin(record.getSkin());
        // Comes after SetSkin, so that the pose is reset on the new hero's skin and not on the one
        // being replaced.
        charImage->SetToSetupPose();
        MarkChosen(hero);
        // This is the hero's number in the table, not a place in the roster, which is reordered by
        // lock state.
        currentIndex = hero;
        RememberHero(hero);
        txtNameP1->SetText(record.name);
    }

    void OnChangeDifficult() override { ShowModeList(); }
    void OnSelectDifficult(int dif) override { PickMode(dif); }

    void OnChangeStage() {
        // NextStage writes the map that ShowStage reads; the other way round the label would lag
        // one press behind.
        NextStage();
        ShowStage();
    }

    // The name of the stage chosen, beside its button: otherwise a press would change nothing that the player can
    // see. Walking in chooses the first again, as the two-player screen does.
    void ShowStage() { txtStage->SetText(StageName(GameManager::I().map)); }

    void OnFight() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // Done before either way on, so both the training match and the booster dialog find the
        // hero set.
        SendToFight(currentIndex);
        GameManager& match = GameManager::I();
        // Training skips the booster dialog and starts at once.
        if (match.gameMode == GameMode::TRANING) return match.OnPlay();
        DialogManager::Show(DialogIndex::BoosterDialog);
    }

    void OnBack() override { SwitchThroughCurtain(ViewIndex::MenuView, MenuSoundIndex::BACK); }

    void Update() override {
        if (BackKey::ReachesScreen()) OnBack();
    }

    Ref<Text> LBL_KRELLE, txtNameP1, txtStage;
    Ref<Skeleton> charImage;
};

GM_COMPONENT(ArcadeView);

}  // namespace gm
