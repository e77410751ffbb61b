/*
 * Lets the player pick a hero for the selected level, shows the opponent from GameManager's npc
 * beside them, and starts the fight. Setup fills the list and wires its taps; WalkedIn then fills
 * in everything that depends on the selected level. OnChooseFighter is the one place where the
 * hero changes, and it keeps the portrait, the marked slot, the remembered hero and currentIndex
 * in step. StartGame later sends that currentIndex to the fight.
 */
#include "battle/skills/FxHero.h"
#include "campaign/modes/CharacterItem.h"
#include "campaign/modes/FighterChoice.h"
#include "core/match/Selection.h"
#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Navigation.h"
#include "shell/screens/ViewManager.h"
#include "shell/widgets/Balances.h"

namespace gm {
namespace {

constexpr int Difficulties = 4;
// The difficulty list reads the unlocks of this chapter, whichever one the level belongs to.
constexpr int ListedChapter = 1;
// How long panelBlock stays up before the tutorial overlay appears.
constexpr float OverlayDelaySeconds = 2;

// Reads the selected level afresh at each call, so the answer follows the level chosen before this
// screen.
bool IsOpenOn(int dif) { return DataManager::OnGetUnlockLevel(CampaignSelection::LevelSelected, dif, ListedChapter); }

void GoToHeroShop() {
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchView(ViewIndex::ShopView); });
}

}  // namespace

// The hero who takes on a chosen story level, beside the opponent who waits there.
class StoryModeView : public FighterChoice, public CampaignSelection {
    void Describe(Fields& f) override {
        FighterChoice::Describe(f);
        balances.Describe(f);
        f("P1Image", P1Image);
        f("P2Image", P2Image);
        f("fxHeroP1", fxHeroP1);
        f("fxHeroP2", fxHeroP2);
        f("txtNameP1", txtNameP1);
        f("txtNameP2", txtNameP2);
        f("colorLock", colorLock);
        f("txtDifs", txtDifs);
        f("animSeletHero", animSeletHero);
        f("tfArrow", tfArrow);
        f("txtLevel", txtLevel);
        f("tutorialView", tutorialView);
        f("panelBlock", panelBlock);
        f("imgRank", imgRank);
        f.Handler("StartGame", this, &StoryModeView::StartGame);
    }

    void Created() override {
        FighterChoice::Created();
        // Shows the rank of the player's current hero until OnChooseFighter replaces it. The rank
        // is used as an index, so spriteRanks needs a picture for each rank.
        imgRank->SetPicture(GameManager::I().spriteRanks.at(static_cast<int>(PlayerHero().getRank())));
    }

    // The first time that the screen is shown.
    void Started() override {
        // Only a stored value of exactly 1 under the tutorial's view name brings up the overlay;
        // any other value leaves the screen without it.
        if (StoredInt{tutorialView->viewname}.Get() == 1) Start(OfferOverlay());
    }

    static const HeroDataRecord& PlayerHero() { return ConfigDataManager::Hero(GameManager::player()); }

    // Runs across frames: it raises panelBlock, waits two seconds, shows the tutorial and lowers
    // panelBlock again. The block must come off last, after the tutorial is up.
    Routine OfferOverlay() {
        panelBlock->SetActive(true);
        co_await Seconds{OverlayDelaySeconds};
        // The first step is given the list's content node, so it is left out when there are no
        // fighters; the tutorial itself is still shown.
        if (!fighterList.empty()) tutorialView->OnShowTutIndex0(*fighterListContent);
        tutorialView->OnShow();
        panelBlock->SetActive(false);
    }

    void Setup(const ViewParams*) override {
        InitFighterList();
        // The list is built before its slots are checked. The first callback receives the id of a
        // hero who can be chosen, the second the slot of one who is still locked.
        CheckUnlockData([this](int hero) { OnTapHero(hero); }, [](const CharacterItem& slot) { OnLockedHero(slot); });
    }

    // Choosing comes before the tutorial moves on, so its next step finds the new hero already in
    // place. Outside a running tutorial a tap only chooses.
    void OnTapHero(int hero) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        OnChooseFighter(hero);
        if (tutorialView->isTutorialRunning) tutorialView->Advance();
    }

    // A locked hero is never chosen: currentIndex and the remembered hero stay as they were.
    // GoToHeroShop is passed as the action of the dialog's option.
    static void OnLockedHero(const CharacterItem& slot) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                            MessageWithOptionDialogParams(
                                Localization::Format("Modes.HeroLocked", StringExtensions::ToUpper(slot.Name())),
                                Localization::Get("Modes.Unlock"), GoToHeroShop));
    }

    void WalkedIn() override {
        AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
        GlobalGUI::I().loadUIView->EndLoadView();
        // Takes the lowest open difficulty: with 1 and 2 open, the loop skips 0, stores 1 and
        // stops. If none is open, currentDifficult keeps its value. The search runs at each
        // walk-in and so replaces an earlier pick.
        for (int dif = 0; dif < Difficulties; ++dif) {
            if (!IsOpenOn(dif)) continue;
            currentDifficult = static_cast<GameDifficult>(dif);
            break;
        }
        // Goes through the same path as a tap, which sets currentIndex before StartGame can read
        // it.
        OnChooseFighter(LastHero());
        ShowDifficulty();
        OnChooserP2();
        // Both selections count from 0 while the label counts from 1, so map 0 and level 4 are
        // shown as 1 and 5.
        txtLevel->SetText(Localization::Format("Modes.Level", MapSelected + 1, LevelSelected + 1));
        balances.Follow(*this);
    }

    void WalkedOut() override {
        AudioManager::I().StopMusic();
        balances.StopFollowing(*this);
    }

    // Takes a hero id, not a position in the list. The skin is set before the pose is reset, so
    // that the reset applies to the new skin.
    void OnChooseFighter(int hero) {
        const HeroDataRecord& record = ConfigDataManager::Hero(hero);
        P1Image->SetSkin(record.getSkin());
        P1Image->SetToSetupPose();
        MarkChosen(hero);
        currentIndex = hero;
        RememberHero(hero);
        txtNameP1->SetText(record.name);
        fxHeroP1->OnShow(static_cast<int>(record.getRank()));
        imgRank->SetPicture(GameManager::I().spriteRanks.at(static_cast<int>(record.getRank())));
    }

    // The opponent comes from the fighter table, not the hero table, and the player cannot change
    // them here.
    void OnChooserP2() {
        const ConfigFighterRecord& opponent = ConfigDataManager::Fighter(GameManager::I().npc);
        P2Image->SetSkin(opponent.skin_name);
        P2Image->SetToSetupPose();
        txtNameP2->SetText(opponent.name_show);
        fxHeroP2->OnShow(static_cast<int>(opponent.rank));
    }

    // One toggle serves both to open and to close the list: it flips the flag, turns the arrow
    // over, slides the heroes out or back in and shows or hides the list to match.
    void OnChangeDifficult() override {
        isShowSelectDif = !isShowSelectDif;
        tfArrow->scale.y = isShowSelectDif ? -1 : 1;
        animSeletHero->SetEnabled(true);
        animSeletHero->Play(isShowSelectDif ? "moveout_selecthero" : "movein_selecthero");
        objSelectMode->SetActive(isShowSelectDif);
        // Paints the locked entries with colorLock. OnSelectDifficult recognises a locked entry by
        // this very colour, so the painting is more than decoration.
        for (int dif = 0; dif < std::ssize(txtDifs); ++dif)
            if (!IsOpenOn(dif)) txtDifs[dif]->SetColor(colorLock);
    }

    void OnSelectDifficult(int dif) override {
        // The list is open when an entry is tapped, so this toggle closes it. It also repaints the
        // locked entries just before their colour is tested.
        OnChangeDifficult();
        if (txtDifs.at(dif)->color == colorLock) {
            // The message names the difficulty still in force, which a tap on a locked entry does
            // not change.
            const std::string current = Localization::Get(fmt::format("Modes.Difficulty.{}", NameOf(currentDifficult)));
            DialogManager::Show(DialogIndex::MessageDialog,
                                MessageDialogParams(Localization::Format("Modes.DifficultyLocked", current)));
            return;
        }
        currentDifficult = static_cast<GameDifficult>(dif);
        ShowDifficulty();
    }

    // The chosen hero fights; the difficulty is only for show, as the campaign's own decides the fight.
    void StartGame() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The hero is handed over before either branch, as training goes straight into the match
        // while the other modes first pass through the booster dialog.
        SendToFight(currentIndex);
        GameManager& match = GameManager::I();
        if (match.gameMode == GameMode::TRANING) {
            match.OnPlay();
        } else {
            DialogManager::Show(DialogIndex::BoosterDialog);
        }
        if (tutorialView->isTutorialRunning) tutorialView->Advance();
    }

    void OnBack() override { SwitchThroughCurtain(ViewIndex::SelectLevelView, MenuSoundIndex::BACK); }

    void Update() override {
        if (BackKey::ReachesScreen(tutorialView.Get())) OnBack();
    }

    Balances balances;
    Ref<Text> txtNameP1, txtNameP2, txtLevel;
    Ref<Skeleton> P1Image, P2Image;
    Ref<FxHero> fxHeroP1, fxHeroP2;
    // Both the tint of a locked difficulty and the mark by which it is recognised. An open entry
    // must not be given the same colour in the scene.
    Color colorLock;
    std::vector<Ref<Text>> txtDifs;
    Ref<Animator> animSeletHero;
    Ref<Node> tfArrow, panelBlock;
    Ref<TutorialView1> tutorialView;
    Ref<Image> imgRank;
    // Must agree with what is on screen, as each call of OnChangeDifficult simply inverts it.
    bool isShowSelectDif = false;
};

GM_COMPONENT(StoryModeView);

}  // namespace gm
