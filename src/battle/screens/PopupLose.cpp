/*
 * Shows a lost campaign fight and turns the player towards a spin, an upgrade or another try. Show
 * refreshes the hints, gives the guide to a first upgrade its chance, then counts the loss and may
 * offer a sale pack. Home, spin and upgrade leave the battle behind an interstitial, except when
 * the guide leads to the shop; replay and convert open a dialog instead.
 */
#include "battle/screens/FightResultPopup.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"

namespace gm {
namespace {

// The price may be in krelle or in gems, and the matching balance has to cover it; another
// currency counts as out of reach. The exact price is enough: 500 krelle pay for a 500-krelle
// upgrade if the fragments suffice too.
bool CanAffordUpgrade(int hero) {
    if (!ConfigDataManager::Hero(hero).isShowUpgrade()) return false;
    const CostUpgrade& upgrade = ConfigDataManager::Prices().GetCostUpgrade(hero);
    if (DataManager::GetFragment(hero) < upgrade.GetFragment().value) return false;
    const Cost price = upgrade.GetCoin();
    if (price.currencyType == CurrencyType::KRELLE) return DataManager::I().krell() >= price.value;
    return price.currencyType == CurrencyType::GEM && DataManager::I().diamond() >= price.value;
}

void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

// Closes a lost campaign fight, and points to the ways of growing stronger.
class PopupLose : public FightResultPopup {
public:
    void Describe(Fields& f) override {
        FightResultPopup::Describe(f);
        f("tutorialView", tutorialView);
        f("noteSpin", noteSpin);
        f("noteUpgrade", noteUpgrade);
        f("imgHero", imgHero);
        f.Handler("OnHome", this, &PopupLose::OnHome);
        f.Handler("OnReplay", this, &PopupLose::OnReplay);
        f.Handler("OnSpinButton", this, &PopupLose::OnSpinButton);
        f.Handler("OnUpgrade", this, &PopupLose::OnUpgrade);
        f.Handler("OnConvert", this, &PopupLose::OnConvert);
    }

    void Show() override {
        Open(MenuSoundIndex::POPUP_LOSE);
        imgHero->SetPicture(ConfigDataManager::Hero(MatchState::player()).getSprite(true));
        noteSpin->SetActive(!CurrentUser::main()->_FreeSpinVideoSchedule.IsCounDown());
        noteUpgrade->SetActive(CanImproveAnyHero());
        GuideToFirstUpgrade();
        const int level = MatchState::GetLevelCurrent(CampaignSelection::LevelSelected, CampaignSelection::MapSelected);
        AnalyticsManager::instance().winrate(level, "lose");
        // The loss is counted even while a tutorial holds the offer back, so an offer that falls
        // due then waits for a later popup.
        CountResult();
        if (!TutorialState::isTutorial && !tutorialView->isTutorialRunning) OfferSalePackIfDue();
    }

    void OnHome() {
        Click();
        LeaveAfterInterstitialTo(ViewIndex::MenuView);
    }

    void OnReplay() {
        Click();
        OpenBoostersForReplay(CampaignSelection::LevelSelected, CampaignSelection::MapSelected);
    }

    void OnSpinButton() {
        Click();
        LeaveAfterInterstitialTo(ViewIndex::CasinoView);
    }

    void OnUpgrade() {
        Click();
        if (!tutorialView->isTutorialRunning) return LeaveAfterInterstitialTo(ViewIndex::ShopView);
        // A running guide moves on a step before the battle is left, and goes to the shop without
        // the interstitial.
        tutorialView->Advance();
        LeaveTo(ViewIndex::ShopView);
    }

    void OnConvert() {
        Click();
        DialogManager::Show(DialogIndex::PopupConvert);
    }

private:
    void Update() override {
        if (BackKey::ReachesScreen(tutorialView.Get())) OnHome();
    }

    void GuideToFirstUpgrade() {
        const StoredInt guideDue{tutorialView->viewname};
        // Only 0 is turned into 1, so any other value already stored for the guide survives
        // another defeat.
        if (guideDue.Get() == 0 && CanAffordUpgrade(MatchState::player())) guideDue.Set(1);
        tutorialView->OnShow();
    }

    Ref<TutorialView1> tutorialView;
    Ref<Node> noteSpin, noteUpgrade;
    Ref<Image> imgHero;
};

GM_COMPONENT(PopupLose);

}  // namespace
}  // namespace gm
