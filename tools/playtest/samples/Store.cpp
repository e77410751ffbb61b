/*
 * Opens the store, its packs and its timed sales. Variants of one dialog differ by a template
 * argument, a tab for the store or a position for the combo packs. The two timed sales restart
 * their schedule before the dialog opens. A few dialogs are shown by a name string and not by an
 * index.
 */
#include "core/player/CurrentUser.h"
#include "playtest/Sample.h"
#include "shell/dialogs/params/StoreParams.h"
#include "store/offers/BuyPackDialogParams.h"

namespace gm::playtest {
namespace {

using enum PopupIapParams::TypePopup;

// The tab is a template argument, so OpenStore<GEMS> is a complete function that the table can
// hold without a wrapper.
template <PopupIapParams::TypePopup Tab>
void OpenStore() {
    DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(Tab));
}

// The plain PopupCombo sample is position 0, the numbered ones are 1 to 3 and the starter is 4.
template <int Position>
void OpenCombo() {
    DialogManager::Show(DialogIndex::PackCombo, PopupComboParams(Position));
}

void OpenHeroSale() {
    // The timer is reset before the dialog is shown, so the dialog does not open on whatever time
    // an earlier sample left.
    CurrentUser::main()->_SaleHeroSchedule.OnResetTimer();
    DialogManager::Show(DialogIndex::PopupHeroSale);
}

void OpenSuperOffer() {
    // This sale has a schedule of its own, so resetting the hero sale does not replace this call.
    CurrentUser::main()->_X2SuperSaleSchedule.OnResetTimer();
    DialogManager::Show(DialogIndex::PopupSuperSale);
}

// The sample name is not tied to the dialog's index: PopupSuperOffer shows PopupSuperSale, and
// BuyPackDialog goes through DeliverPack.
const Sample samples[] = {
    {"IAPShopView", OpenView<ViewIndex::IAPShopView>},
    {"PopupIAP", OpenStore<PACKS>},
    {"PopupIAP.Gems", OpenStore<GEMS>},
    {"PopupIAP.Coins", OpenStore<COINS>},
    {"PopupIAP.Chests", OpenStore<CHEST>},
    {"BuyPackDialog", [] { DeliverPack(BuyPackDialogParams::OnGetStarterPack("Sample")); }},
    {"PopupRemoveAds", OpenDialog<DialogIndex::PopupRemoveAds>},
    {"PopupPackMoney", OpenDialog<DialogIndex::PopupPackMoney>},
    {"PopupPackChap1", [] { DialogManager::Show(DialogIndex::PopupPackChap1, PopupPackChapterParams(7)); }},
    {"PopupCombo", OpenCombo<0>},
    {"PopupCombo.1", OpenCombo<1>},
    {"PopupCombo.2", OpenCombo<2>},
    {"PopupCombo.3", OpenCombo<3>},
    {"PopupCombo.Starter", OpenCombo<4>},
    {"PopupCardHeroSale", [] { DialogManager::Show(DialogIndex::PopupCardHeroSale, PopupCardHeroSaleParams(5)); }},
    {"PopupHeroSale", OpenHeroSale},
    {"PopupSuperOffer", OpenSuperOffer},
    {"BuyStarterPackDialog", OpenDialog<DialogIndex::BuyStarterPackDialog>},
    {"BuyDiamondDialog", OpenDialog<DialogIndex::BuyDiamondDialog>},
    {"NoelPackDialog", OpenDialog<DialogIndex::NoelPackDialog>},
    {"BuyComboPack1Dialog", [] { DialogManager::Show("BuyComboPack1Dialog"); }},
    {"BuyComboPack2Dialog", [] { DialogManager::Show("BuyComboPack2Dialog"); }},
    {"BuyPoorComboPack1Dialog", [] { DialogManager::Show("BuyPoorComboPack1Dialog"); }},
    {"BuyPoorComboPack2Dialog", [] { DialogManager::Show("BuyPoorComboPack2Dialog"); }},
    {"BuyFighterPackDialog", [] { DialogManager::Show("BuyFighterPackDialog"); }}};

}  // namespace
}  // namespace gm::playtest
