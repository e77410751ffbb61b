/*
 * Walks two sides through confirming their fighters and then offers the stages and the start
 * button. Two flags, p1Choose and p2Choose, hold the progress, and the button labels, button
 * looks, sliding panels and start button are updated along with them. WalkedIn resets everything
 * to player 1 choosing; OnP1ChooseDone and OnP2ChooseDone move forward or take a confirmation
 * back, and StartGame goes ahead only while p2Choose is set. The stage for the fight is kept in
 * GameManager's map.
 */
#include "battle/skills/FxHero.h"
#include "campaign/modes/FighterChoice.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/Navigation.h"

namespace gm {
namespace {

// Used as indexes into spriteButtonSelect, so the scene must give the confirmed picture first and
// the active one second.
enum Look { Confirmed, Active };

}  // namespace

// Two players confirm in turn, then pick the stage; in training the partner needs no confirmation.
class VersusView : public FighterChoice {
    void Describe(Fields& f) override {
        FighterChoice::Describe(f);
        f("LBL_KRELLE", LBL_KRELLE);
        f("P1Image", P1Image);
        f("P2Image", P2Image);
        f("fxHeroP1", fxHeroP1);
        f("fxHeroP2", fxHeroP2);
        f("stageName", stageName);
        f("txtSelectP1", txtSelectP1);
        f("txtSelectP2", txtSelectP2);
        f("txtNameP1", txtNameP1);
        f("txtNameP2", txtNameP2);
        f("spriteButtonSelect", spriteButtonSelect);
        f("animSelectBackground", animSelectBackground);
        f("animSeletHero", animSeletHero);
        f("skelButtonStart", skelButtonStart);
        f("matSkelButtonStartDf", matSkelButtonStartDf);
        f("matSkeButtonStartGray", matSkeButtonStartGray);
        f("imgButtonSelectP1", imgButtonSelectP1);
        f("imgButtonSelectP2", imgButtonSelectP2);
        f("imgSelectBackgroundActive", imgSelectBackgroundActive);
        f("stageScroll", stageScroll);
        f.Handler("OnP1ChooseDone", this, &VersusView::OnP1ChooseDone);
        f.Handler("OnP2ChooseDone", this, &VersusView::OnP2ChooseDone);
        f.Handler("StartGame", this, &VersusView::StartGame);
        f.Handler("OnChangeStage", this, &VersusView::OnChangeStage);
        f.Handler("OnSelectBackground", this, &VersusView::OnSelectBackground);
    }

    // The slots stand empty: the two fighters come from the match.
    void Setup(const ViewParams*) override {
        LBL_KRELLE->SetNumber(DataManager::I().krell());
        InitFighterList();
        fighterScroll->SetScroll(0);
        ShowFighters();
        SetStartButton(false);
    }

    // The two sides are read from different tables: player 1 is the player's hero, and player 2 is
    // the fighter in GameManager's npc.
    void ShowFighters() {
        const HeroDataRecord& hero = ConfigDataManager::Hero(GameManager::player());
        P1Image->SetSkin(hero.getSkin());
        txtNameP1->SetText(hero.name);
        fxHeroP1->OnShow(static_cast<int>(hero.getRank()));
        const ConfigFighterRecord& partner = ConfigDataManager::Fighter(GameManager::I().npc);
        P2Image->SetSkin(partner.skin_name);
        txtNameP2->SetText(partner.name_show);
        fxHeroP2->OnShow(static_cast<int>(partner.rank));
    }

    void WalkedIn() override {
        // Puts the map back to 0 before anything is drawn, so the stage selected further down is
        // the first one on every visit.
        ResetData();
        GlobalGUI::I().loadUIView->EndLoadView();
        ShowDifficulty();
        OnShowReward();
        ResetPlayers();
        const bool training = GameManager::I().gameMode == GameMode::TRANING;
        txtTitleMode->SetText(
            StringExtensions::ToUpper(Localization::Get(training ? "Modes.Title.TRANING" : "Modes.Title.VERSUS")));
        ShowLooks(Active, Confirmed);
        // Goes through the handler of a tap, which marks the stage, scrolls to it and names it in
        // one go.
        OnSelectBackground(GameManager::I().map);
        SlideIn("movein_selecthero", "selectmap_out");
    }

    void WalkedOut() override { AudioManager::I().StopMusic(); }

    // The stage button goes on from the one last chosen with it, whatever background was picked since.
    void ResetData() {
        GameManager::I().map = 0;
        stageName->SetText(StageName(0));
        ResetPlayers();
    }

    // The two flags have opposite senses. p1Choose is true while player 1 is still choosing,
    // whereas p2Choose is true once player 2 has confirmed.
    void ResetPlayers() {
        p1Choose = true;
        p2Choose = false;
        // The waiting label on player 2's button is also what keeps that button from reacting, as
        // OnP2ChooseDone tests for it.
        ShowLabels("Modes.Select", "Modes.Waiting");
    }

    void ShowLabels(std::string_view p1, std::string_view p2) {
        txtSelectP1->SetText(Localization::Get(p1));
        txtSelectP2->SetText(Localization::Get(p2));
    }

    void ShowLooks(Look p1, Look p2) {
        imgButtonSelectP1->SetPicture(spriteButtonSelect.at(p1));
        imgButtonSelectP2->SetPicture(spriteButtonSelect.at(p2));
    }

    // Heroes and stages take turns on the screen, so callers pass matching clips: heroes in with
    // stages out, or heroes out with stages in.
    void SlideIn(std::string_view heroes, std::string_view stages) {
        animSeletHero->SetEnabled(true);
        animSeletHero->Play(heroes);
        animSelectBackground->SetEnabled(true);
        animSelectBackground->Play(stages);
    }

    // Grey and still while it cannot start the fight; lit and beating once it can.
    void SetStartButton(bool on) {
        // The material belongs to an image below the button's node, not to the animator itself.
        skelButtonStart->node->GetInChildren<Image>()->material = on ? matSkelButtonStartDf : matSkeButtonStartGray;
        if (on) {
            skelButtonStart->Play("animation");
        } else {
            skelButtonStart->SkipTo("still");
        }
    }

    // Back to player 1 choosing, with the stages out of the way.
    void Unconfirm() {
        ResetPlayers();
        SetStartButton(false);
        SlideIn("movein_selecthero", "selectmap_out");
        ShowLooks(Active, Confirmed);
    }

    // The first press confirms and passes the turn to player 2; the next one cancels.
    void OnP1ChooseDone() {
        if (p1Choose) {
            p1Choose = false;
            ShowLabels("Modes.Cancel", "Modes.Select");
            ShowLooks(Confirmed, Active);
            // Stands in for player 2's confirmation, which is what StartGame checks.
            if (GameManager::I().gameMode == GameMode::TRANING) p2Choose = true;
        } else {
            Unconfirm();
        }
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    }

    void OnP2ChooseDone() {
        // The label doubles as state: it reads as waiting until player 1 has confirmed, and a
        // press until then is dropped. The comparison is made on translated text, so in each
        // language the waiting text must differ from the select and cancel texts.
        if (txtSelectP2->GetText() == Localization::Get("Modes.Waiting")) return;
        txtSelectP1->SetText(Localization::Get("Modes.Cancel"));
        // Taking back player 2's confirmation leaves player 1's in place, so the turn returns to
        // player 2 and not to the start.
        if (p2Choose) {
            p2Choose = false;
            txtSelectP2->SetText(Localization::Get("Modes.Select"));
            ShowLooks(Confirmed, Active);
            SetStartButton(false);
            SlideIn("movein_selecthero", "selectmap_out");
        } else {
            // With both sides settled, the heroes slide out, the stages slide in and the start
            // button lights up.
            p2Choose = true;
            txtSelectP2->SetText(Localization::Get("Modes.Cancel"));
            ShowLooks(Confirmed, Confirmed);
            SetStartButton(true);
            SlideIn("moveout_selecthero", "selectmap");
        }
    }

    void StartGame() {
        // Ignores presses made before the second side is settled.
        if (!p2Choose) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // Training goes straight into the match; other modes open the booster dialog first.
        if (GameManager::I().gameMode == GameMode::TRANING) return GameManager::I().OnPlay();
        DialogManager::Show(DialogIndex::BoosterDialog);
    }

    void OnChangeStage() {
        // Must come first, as the line below shows the stage that currentMap then holds.
        NextStage();
        ShowStage(currentMap);
    }

    // Picks a stage directly by its index. It writes GameManager's map and leaves currentMap
    // alone.
    void OnSelectBackground(int index) {
        GameManager::I().map = index;
        ShowStage(index);
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    }

    void ShowStage(int index) {
        // Switches each marker on or off, so the previous one needs no separate clearing: index 2
        // lights the third marker and puts out the rest.
        for (int map = 0; map < std::ssize(imgSelectBackgroundActive); ++map)
            imgSelectBackgroundActive[map]->node->SetActive(map == index);
        // A stage without a marker is still named below, but there is nothing to scroll to. The
        // marker's parent is what gets scrolled into view.
        if (index < std::ssize(imgSelectBackgroundActive))
            stageScroll->ScrollIntoView(*imgSelectBackgroundActive[index]->node->Parent());
        stageName->SetText(StageName(index));
    }

    void OnChangeDifficult() override { ShowModeList(); }
    void OnSelectDifficult(int dif) override { PickMode(dif); }

    void OnBack() override {
        // Leaves the screen only while player 1 is still choosing. After a confirmation, back
        // undoes it and stays here, so leaving then takes a second press.
        if (p1Choose) return SwitchThroughCurtain(ViewIndex::MenuView, MenuSoundIndex::BACK);
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        Unconfirm();
    }

    Ref<Text> LBL_KRELLE, stageName, txtSelectP1, txtSelectP2, txtNameP1, txtNameP2;
    Ref<Skeleton> P1Image, P2Image;
    Ref<FxHero> fxHeroP1, fxHeroP2;
    std::vector<std::string> spriteButtonSelect;
    Ref<Animator> animSelectBackground, animSeletHero;
    Ref<Animator> skelButtonStart;
    Material matSkelButtonStartDf = Material::Normal, matSkeButtonStartGray = Material::Grey;
    Ref<Image> imgButtonSelectP1, imgButtonSelectP2;
    std::vector<Ref<Image>> imgSelectBackgroundActive;
    Ref<ScrollView> stageScroll;
    // The starting values mean that player 1 is choosing and player 2 has not confirmed.
    bool p1Choose = true, p2Choose = false;
};

GM_COMPONENT(VersusView);

}  // namespace gm
