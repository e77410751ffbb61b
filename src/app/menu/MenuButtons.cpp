/*
 * Carries out what the main menu's buttons do and binds the handlers to their names. Most of them
 * take one of two routes: GoTo changes the view behind the curtain, and Open plays the click and
 * shows a dialog over the menu. The others first set up shared state, such as the match mode, or
 * move a guided overlay on.
 */
#include "app/menu/MenuView.h"
#include "core/match/MatchState.h"
#include "core/player/Offers.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/SaleOffer.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/Navigation.h"
#include "shell/screens/ViewManager.h"

namespace gm {
namespace {

constexpr int NoelPack = 6, FirstFighterPackDialog = 14;

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// The click is passed along to the curtain switch, so callers must not play it themselves.
void GoTo(ViewIndex view) { SwitchThroughCurtain(view, MenuSoundIndex::CLICK); }

void Open(DialogIndex dialog, const auto&... params) {
    Click();
    DialogManager::Show(dialog, params...);
}

}  // namespace

void MenuView::DescribeButtons(Fields& f) {
    f.Handler("OnStartGame", this, &MenuView::OnStartGame);
    f.Handler("OnStartTournament", this, &MenuView::OnStartTournament);
    f.Handler("OnShop", this, &MenuView::OnShop);
    f.Handler("OnHowToPlay", this, &MenuView::OnHowToPlay);
    f.Handler("OnCasino", this, &MenuView::OnCasino);
    f.Handler("OnSetting", this, &MenuView::OnSetting);
    f.Handler("OnStarterPack", this, &MenuView::OnStarterPack);
    f.Handler("OnShowStarterPack", this, &MenuView::OnShowStarterPack);
    f.Handler("OnShowSaleHero", this, &MenuView::OnShowSaleHero);
    f.Handler("OnAdsAchievement", this, &MenuView::OnAdsAchievement);
    f.Handler("OnNoelGift", this, &MenuView::OnNoelGift);
    f.Handler("OnConvert", this, &MenuView::OnConvert);
    f.Handler("OnShowConvert", this, &MenuView::OnShowConvert);
    f.Handler("OnFighterPack", this, &MenuView::OnFighterPack);
    f.Handler("OnDailyMission", this, &MenuView::OnDailyMission);
    f.Handler("OnDailyLoginReward", this, &MenuView::OnDailyLoginReward);
    f.Handler("OnShowSale", this, &MenuView::OnShowSale);
}

void MenuView::OnStartGame() {
    Log::Debug("gameMode {}", NameOf(MatchState::Current().gameMode));
    // The mode is left over from the last match, so it is set anew before the map choice opens.
    MatchState::Current().gameMode = GameMode::VERSUS;
    GoTo(ViewIndex::SelectMapView);
}

void MenuView::OnStartTournament() {
    // The menu's WalkedIn starts its music again on return if nothing is playing by then.
    AudioManager::I().StopMusic();
    MatchState::Current().gameMode = GameMode::TOURNAMENT;
    GoTo(ViewIndex::TournamentView);
}

void MenuView::OnShop() {
    GoTo(ViewIndex::ShopView);
    tutorialView->Advance();
}

void MenuView::OnHowToPlay() { GoTo(ViewIndex::TutorialView); }

void MenuView::OnCasino() { GoTo(ViewIndex::CasinoView); }

void MenuView::OnSetting() { Open(DialogIndex::SettingView); }

void MenuView::OnStarterPack() { Open(DialogIndex::BuyStarterPackDialog, BuyStarterPackDialogParams{}); }

void MenuView::OnShowStarterPack() {
    // After the purchase the press only clicks. ShowOffers hides the pack on the same stored
    // value.
    if (Offers::ComboBought(StarterCombo).Get() != 0) return Click();
    Open(DialogIndex::PackCombo, PopupComboParams(StarterCombo));
}

void MenuView::OnShowSaleHero() { Open(DialogIndex::PackCombo, PopupComboParams(-1, true)); }

void MenuView::OnAdsAchievement() { Open(DialogIndex::AchievementDialog); }

void MenuView::OnNoelGift() { Open(DialogIndex::NoelGiftDialog); }

void MenuView::OnConvert() { Open(DialogIndex::PopupConvert); }

void MenuView::OnShowConvert() {
    Click();
    OnShowChest();
}

// Moves the key overlay on and leaves the opening itself to View. As an override it also runs when
// the chest is opened through the base class, not just from OnShowConvert.
void MenuView::OnShowChest() {
    tutorialKey->Advance();
    View::OnShowChest();
}

void MenuView::OnFighterPack(int index) {
    // Packs map onto consecutive dialogs: index 0 gives 14 and index 3 gives 17. Index 6 is the
    // exception and gets its own dialog instead of 20. No click is played here, unlike in Open.
    DialogManager::Show(index == NoelPack ? DialogIndex::NoelPackDialog
                                          : static_cast<DialogIndex>(FirstFighterPackDialog + index));
}

void MenuView::OnDailyMission() {
    // Reads the flag before SlideMissions changes it, so the sound fits the move about to happen:
    // an open panel is closing and gets BACK.
    AudioManager::I().PlaySound(dailyTaskPanelOpen ? MenuSoundIndex::BACK : MenuSoundIndex::CLICK);
    SlideMissions(!dailyTaskPanelOpen);
    // The badge goes out whether the panel opens or closes, and stays out until a quest update or
    // the next arrival works it out again.
    OBJ_DAILY_TASK_NOTE->SetActive(false);
}

void MenuView::OnDailyLoginReward() {
    Click();
    // Both callbacks end in CheckDailyLogin, so the login badge is worked out afresh. They are
    // bound to the menu's lifetime because the popup reports back later. GreetPlayer opens the
    // calendar through this handler too.
    ViewManager::I().ShowPopupDailyGift(WhileAlive(this, [this] { Refresh(); }),
                                        WhileAlive(this, [this](bool) { CheckDailyLogin(); }));
}

// WalkedIn calls this as well, when enough arrivals have gone by.
void MenuView::OnShowSale() { ShowSaleOffer(); }

}  // namespace gm
