/*
 * Opens a sale dialog by the pack number drawn: 0 and 1 have their own, any other number opens
 * PackCombo.
 */
#include "shell/dialogs/SaleOffer.h"

#include "core/match/MatchState.h"
#include "shell/dialogs/DialogManager.h"

namespace gm {
namespace {

DialogIndex DialogOfSalePack(int pack) {
    if (pack == 0) return DialogIndex::PopupRemoveAds;
    return pack == 1 ? DialogIndex::PopupPackMoney : DialogIndex::PackCombo;
}

}  // namespace

void ShowSaleOffer() { DialogManager::Show(DialogOfSalePack(MatchState::RandomSalePack())); }

}  // namespace gm
