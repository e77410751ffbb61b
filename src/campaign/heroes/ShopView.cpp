/*
 * Runs the hero roster, where the list's selected index is the one source for which hero is shown,
 * bought or upgraded. Each change, whether a new selection, a purchase or a change of items, ends
 * in Refresh, which redraws every card and panel from the player's data. Setup places the list and
 * listens to it, WalkedIn adds the other listeners, and WalkedOut removes them all. Purchases go
 * through TryLevelUp and TryPayUnlock, and nothing is celebrated unless these return true.
 */
#include "campaign/heroes/HeroPurchases.h"
#include "campaign/heroes/Refusals.h"
#include "campaign/heroes/ShopItem.h"
#include "campaign/heroes/ShopOffers.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/guide/TutorialView1.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/Navigation.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/InforHero.h"
#include "shell/widgets/UnlockStats.h"

namespace gm {
namespace {

constexpr float LevelUpFlashSeconds = 0.35f;

// Tells whether the guide to the first level-up can be followed to its end: hero 0 has to be
// unlocked, with both the fragments and the money for the next level.
bool CanLevelUpFirstHero() {
    const CostUpgrade& cost = ConfigDataManager::Prices().GetCostUpgrade(0);
    const Cost price = cost.GetCoin();
    // CanAfford passes a price in any currency but coins and gems, so without this test such a
    // price would count as payable.
    const bool inMoney = price.currencyType == CurrencyType::KRELLE || price.currencyType == CurrencyType::GEM;
    return ConfigDataManager::Hero(0).getUnlocked() && DataManager::GetFragment(0) >= cost.GetFragment().value &&
           inMoney && CanAfford(price.currencyType, price.value);
}

}  // namespace

// The hero roster. The card in the middle of the list is the hero that the rest of the screen shows and sells.
class ShopView : public View {
public:
    void Describe(Fields& f) override;
    void Setup(const ViewParams* viewParams) override;
    void PreWalkIn() override { UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP); }
    void WalkedIn() override;
    void WalkedOut() override;
    void Refresh() override;
    void OnBack() override;

private:
    void Update() override;
    // Also serves as the hero's id, since Refresh gives card i the hero i.
    int Selected() const { return magnetic->SelectedIndex(); }
    void InitShopItem();
    void OnSelectItem(int hero);
    void OnSelectHero();
    void OnUpgradeHero();
    void OnEventFxUpgrade(std::string_view event);
    void OnComplete(std::string_view clip);
    void UnlocFighter(CurrencyType currency);
    void OnUnlockWithGems() { UnlocFighter(CurrencyType::GEM); }
    void OnUnlockWithFragments() { UnlocFighter(CurrencyType::FRAGMENT); }
    void OnRankup();
    void OnShowInfoRank();
    void OnIAP() { SwitchThroughCurtain(ViewIndex::IAPShopView, MenuSoundIndex::CHOOSE); }
    void ShowThenRefresh(DialogIndex index, const DialogParams& params);

    Ref<SnapList> magnetic;
    std::vector<Ref<ShopItem>> shopItems;
    Ref<Text> txtName;
    InforHero inforHero;
    Ref<ShopOffers> offers;
    Ref<HeroUIManager> heroUI;
    Ref<UnlockStats> stats;
    Ref<Animator> fxUpgrade;
    Ref<Node> objBlackPanel, objButtonSelect;
    Ref<TutorialView1> tutorialView;
};

void ShopView::Describe(Fields& f) {
    View::Describe(f);
    f("magnetic", magnetic);
    f("shopItems", shopItems);
    f("txtName", txtName);
    inforHero.Describe(f);
    f("offers", offers);
    f("heroUI", heroUI);
    f("stats", stats);
    f("fxUpgrade", fxUpgrade);
    f("objBlackPanel", objBlackPanel);
    f("objButtonSelect", objButtonSelect);
    f("tutorialView", tutorialView);
    f.Handler("OnSelectHero", this, &ShopView::OnSelectHero);
    f.Handler("OnUpgradeHero", this, &ShopView::OnUpgradeHero);
    f.Handler("OnUnlockWithGems", this, &ShopView::OnUnlockWithGems);
    f.Handler("OnUnlockWithFragments", this, &ShopView::OnUnlockWithFragments);
    f.Handler("OnRankup", this, &ShopView::OnRankup);
    f.Handler("OnShowInfoRank", this, &ShopView::OnShowInfoRank);
    f.Handler("OnIAP", this, &ShopView::OnIAP);
}

void ShopView::Setup(const ViewParams* viewParams) {
    View::Setup(viewParams);
    // The list has to stand on the player's hero before WalkedIn calls Refresh, which reads the
    // selection.
    InitShopItem();
    // The back key may have cut the last level-up's effect short.
    fxUpgrade->SkipTo("end");
    objBlackPanel->SetActive(false);
}

void ShopView::InitShopItem() {
    // Comes before the listener is added, so that placing the list can't play the selection sound
    // or refresh a screen that is still being set up.
    magnetic->JumpTo(MatchState::player());
    magnetic->OnSelectionChanged.Add(this, &ShopView::OnSelectItem);
}

void ShopView::WalkedIn() {
    fxUpgrade->OnComplete.Add(this, &ShopView::OnComplete);
    fxUpgrade->OnEvent.Add(this, &ShopView::OnEventFxUpgrade);
    GlobalGUI::I().loadUIView->EndLoadView();
    // Draws the screen once by hand; from the next line on, each change of items does it.
    Refresh();
    DataManager::I().OnItemChange.Add(this, &ShopView::Refresh);

    const StoredInt guide{tutorialView->viewname};
    // Starts the guide only from a stored 0. Any other value is left alone, so coming back to this
    // screen doesn't set the guide back to its first step.
    if (guide.Get() == 0 && CanLevelUpFirstHero()) guide.Set(1);
    tutorialView->OnShow();
}

// Has to undo each Add of Setup and WalkedIn. A listener left behind would be called for a screen
// that is no longer on show, and the next visit would add a second one.
void ShopView::WalkedOut() {
    magnetic->OnSelectionChanged.Remove(this);
    DataManager::I().OnItemChange.Remove(this);
    fxUpgrade->OnComplete.Remove(this);
    fxUpgrade->OnEvent.Remove(this);
}

void ShopView::Refresh() {
    const int hero = Selected();
    for (int i = 0; i < std::ssize(shopItems); ++i) {
        shopItems[i]->OnShow(i);
        // The cards that aren't selected are told so too, which shrinks the one selected before.
        // Those whose state is unchanged ignore the call.
        i == hero ? shopItems[i]->OnSelectedCard() : shopItems[i]->OnUnSelectedCard();
    }
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    // Offered only where it would change something: a locked hero can't be chosen, and the
    // player's current one already is.
    objButtonSelect->SetActive(record.getUnlocked() && hero != MatchState::player());
    txtName->SetText(record.name);
    offers->OnShow(hero);
    inforHero.OnShowInfor(hero);
    heroUI->OnShow(hero);
    stats->OnShow(hero);
}

void ShopView::Update() {
    if (BackKey::ReachesScreen(tutorialView.Get())) OnBack();
}

void ShopView::OnBack() {
    // While the guide runs, back doesn't return to the previous screen: it moves the guide on,
    // sets the mode to VERSUS and goes to the map selection.
    if (tutorialView->isTutorialRunning) {
        tutorialView->Advance();
        MatchState::Current().gameMode = GameMode::VERSUS;
        return SwitchThroughCurtain(ViewIndex::SelectMapView, MenuSoundIndex::BACK);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::SelectLevelView); });
}

// The index is ignored because Refresh asks the list itself.
void ShopView::OnSelectItem(int) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHAR_SELECTED);
    Refresh();
}

void ShopView::OnSelectHero() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Hides the button directly, in line with the rule in Refresh, so that no full redraw is
    // needed for the new choice.
    objButtonSelect->SetActive(false);
    MatchState::SetPlayer(Selected());
}

void ShopView::OnUpgradeHero() {
    const PaidAction paid;
    // The guide moves on with the tap itself, before it is known whether the level-up goes
    // through.
    tutorialView->Advance();
    // OnRankup is handed over as the way on to the rank-up dialog. When this returns false, no
    // sound, panel or effect follows.
    if (!TryLevelUp(Selected(), WhileAlive(this, [this] { OnRankup(); }))) return;
    AudioManager::I().PlaySound(MenuSoundIndex::UPGRADE);
    // Stays up until OnComplete hears that the clip "end" has finished; the finish of "update"
    // alone doesn't lower it.
    objBlackPanel->SetActive(true);
    Refresh();
    fxUpgrade->Play("update");
}

// Redraws the figure at the moment that the effect's clip marks and flashes it for 0.35 seconds.
// The event's name isn't looked at, so every event of the effect does this.
void ShopView::OnEventFxUpgrade(std::string_view) {
    heroUI->OnShow(Selected());
    heroUI->skeleton->Flash(Color{}, LevelUpFlashSeconds);
}

void ShopView::OnComplete(std::string_view clip) {
    if (clip == "end") objBlackPanel->SetActive(false);
}

void ShopView::UnlocFighter(CurrencyType currency) {
    const PaidAction paid;
    const int hero = Selected();
    // A refused or failed payment ends here, so neither the popup nor the daily mission counts it.
    if (!TryPayUnlock(hero, currency)) return;
    ShowThenRefresh(DialogIndex::PopupUnlock, PopupUnlockParams(hero));
    DataManager::I().UpdateDailyMission(TypeMission::UNLOCK_HERO, 1);
}

void ShopView::OnRankup() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    ShowThenRefresh(DialogIndex::PopupRankup, PopupRankupParams(Selected()));
}

void ShopView::OnShowInfoRank() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams(Selected()));
}

// Holds the redraw back until the dialog closes, since the player may have changed the hero in it.
// If no dialog comes back, there is nothing to wait for and no refresh is tied to it.
void ShopView::ShowThenRefresh(DialogIndex index, const DialogParams& params) {
    if (BaseDialog* dialog = DialogManager::Show(index, params)) dialog->onClose.AddOnce(this, [this] { Refresh(); });
}

GM_COMPONENT(ShopView);

}  // namespace gm
