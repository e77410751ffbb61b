/*
 * Draws one game mode at a time, with its name, its rule and its highlighted card, and sends the
 * player on to the map. ShowMode does the drawing from the current mode and difficulty, so Setup
 * and both selection handlers end in it after changing those fields. OnGo hands the mode over to
 * GameManager and only then draws the curtain over the switch. The balances follow the view from
 * WalkedIn until WalkedOut, so those two calls must stay paired.
 */
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/widgets/Balances.h"

namespace gm {
namespace {

// The modulus for stepping through GameDifficult, whose values are therefore taken to run from 0
// to 3.
constexpr int Difficulties = 4;

}  // namespace

// The cards of the game modes. Only the story campaign is open; it leads on to the chapters.
class SelectModeView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        balances.Describe(f);
        f("LBL_MODE_NAME", LBL_MODE_NAME);
        f("LBL_RULE", LBL_RULE);
        f("imgActives", imgActives);
        f("BTN_MODES", BTN_MODES);
        f("tutorialView", tutorialView);
        f.Handler("OnSelectMode", this, &SelectModeView::OnSelectMode);
        f.Handler("OnDifficultChange", this, &SelectModeView::OnDifficultChange);
        f.Handler("OnGo", this, &SelectModeView::OnGo);
    }

    void Setup(const ViewParams*) override { ShowMode(); }

    void ShowMode() {
        // The record is looked up by mode and difficulty together. If the table has no such pair,
        // both labels keep the text they had.
        const auto* mode =
            ConfigDataManager::configGameMode->GetRecord(ConfigGameModeRecord::IdOf(currentGameMode, currentDifficult));
        if (mode) {
            LBL_MODE_NAME->SetText(
                StringExtensions::ToUpper(Localization::Format("Modes.ModeName", Localization::Get(mode->name))));
            LBL_RULE->SetText(Localization::Get(mode->rule));
        }
        for (const Ref<Image> card : BTN_MODES) card->SetColor(Color{});
        // The index in imgActives is compared with the numeric value of GameMode, so the scene
        // must list these images in enum order.
        for (int i = 0; i < std::ssize(imgActives); ++i)
            imgActives[i]->node->SetActive(i == static_cast<int>(currentGameMode));
    }

    void PreWalkIn() override { UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE); }

    void WalkedIn() override {
        AudioManager::I().PlayMusic(MusicIndex::MENU);
        GlobalGUI::I().loadUIView->EndLoadView();
        tutorialView->OnShow();
        balances.Follow(*this);
    }

    void WalkedOut() override {
        AudioManager::I().StopMusic();
        balances.StopFollowing(*this);
    }

    void OnSelectMode(int mode) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        // Every mode but VERSUS stops here with a message, before currentGameMode, the cards or
        // the tutorial are touched.
        if (static_cast<GameMode>(mode) != GameMode::VERSUS) {
            DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(Localization::Get("Modes.Soon")));
            return;
        }
        currentGameMode = GameMode::VERSUS;
        ShowMode();
        tutorialView->Advance();
    }

    void OnDifficultChange() {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        // Steps to the next difficulty and wraps round: 2 becomes 3, and 3 becomes (3 + 1) % 4 =
        // 0.
        currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % Difficulties);
        DataManager::I().SaveGameData();
        ShowMode();
    }

    void OnGo() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // Set before the curtain starts, so that the view behind it already finds the chosen mode.
        GameManager::I().gameMode = currentGameMode;
        tutorialView->Advance();
        if (currentGameMode != GameMode::VERSUS) return;
        GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
    }

    void OnBack() override {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
    }

    void Update() override {
        // The tutorial is passed along so that the key check can take it into account before the
        // press counts as leaving this screen.
        if (BackKey::ReachesScreen(tutorialView.Get())) OnBack();
    }

    Balances balances;
    Ref<Text> LBL_MODE_NAME, LBL_RULE;
    std::vector<Ref<Image>> imgActives, BTN_MODES;
    Ref<TutorialView1> tutorialView;
    GameMode currentGameMode = GameMode::VERSUS;
    GameDifficult currentDifficult = GameDifficult::EASY;
};

GM_COMPONENT(SelectModeView);

}  // namespace gm
